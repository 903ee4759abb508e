// The element table, talmex.dat: what tables and worksheets need to know about the variables.
#pragma once

#include <array>
#include <string>

#include "console/item_reader.h"
#include "core/data/shared_data.h"

namespace gorvan {

inline constexpr char kElementTableFile[] = "talmex.dat";
inline constexpr int kMostDecimals = 6;

struct ElementTable {
  // Of the oxides that are variables 1 to 12; element 0 holds nothing.
  std::array<float, 13> molecularWeights{};
  std::array<float, 13> molarVolumes{};
  std::array<std::string, 8> printMasks;  // by their number of decimals
  DecimalPlaces decimalPlaces{};
};

// Throws FileError.
ElementTable ReadElementTable(ItemReader& reader);

}  // namespace gorvan
