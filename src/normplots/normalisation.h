// Normalising compositions, and the arithmetic of dividing samples by them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/data/analysis.h"

namespace gorvan::normplots {

inline constexpr int kMostNormEntries = 35;
inline constexpr int kNormNameLength = 6;

struct NormEntry {
  std::string name;  // of at most six characters
  int columnIndex;   // the variable
  float norm;        // above 0

  bool operator==(const NormEntry&) const = default;
};

// The elements stand in the order in which they are plotted.
struct Normalisation {
  std::string name{};
  std::vector<NormEntry> entries{};

  bool operator==(const Normalisation&) const = default;
};

// The sample's value over the norm for each entry; 0 where it has none. Ti and K that were not determined
// themselves are taken from their oxides.
std::vector<float> Normalise(const Analysis& a, std::span<const NormEntry> entries);

}  // namespace gorvan::normplots
