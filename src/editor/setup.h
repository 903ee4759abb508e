// The setup: which columns the grid shows and which ratios the table prints. And its file (.SET).
#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "console/item_reader.h"
#include "core/data/shared_data.h"

namespace gorvan::editor {

inline constexpr int kMostRatios = 10;

// As the top of a ratio: the reciprocal of the bottom.
inline constexpr char kReciprocal[] = "1";

struct Ratio {
  std::string top;
  std::string bottom;
  int decimals = 0;

  std::string Label() const { return top + '/' + bottom; }
};

// The numbers 1 to 108.
std::vector<int> AllVariables();

struct Setup {
  std::vector<int> maskList = AllVariables();  // the variable of each column
  std::array<int, 4> reserved{};               // stored as they were read
  std::vector<Ratio> ratios{};
};

// Changes the decimal places of the variables that the file lists. Throws FileError, and then changes none.
Setup ReadSetup(ItemReader& reader, DecimalPlaces& decimalPlaces);

void WriteSetup(std::ostream& out, const Setup& setup, const DecimalPlaces& decimalPlaces);

// What a variable starts with in a newly created mask.
int BuiltInDecimals(int variable);

}  // namespace gorvan::editor
