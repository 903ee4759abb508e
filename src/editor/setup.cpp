/*
 * Reads and writes the set-up file and supplies the defaults of a mask. Both directions keep one
 * order: the column count, a variable and its decimals for each column, four reserved integers,
 * the ratio count, and two texts with decimals for each ratio. Changing one side alone would make
 * saved files unreadable.
 */
#include "editor/setup.h"

#include <cstdint>
#include <limits>
#include <numeric>
#include <ostream>

#include "console/text.h"
#include "core/data/element_table.h"

namespace gorvan::editor {

std::vector<int> AllVariables() {
  std::vector<int> variables(kVariableCount);
  std::iota(variables.begin(), variables.end(), 1);
  return variables;
}

Setup ReadSetup(ItemReader& reader, DecimalPlaces& decimalPlaces) {
  using Reserved = std::numeric_limits<std::int16_t>;
  Setup setup;
  DecimalPlaces decimals = decimalPlaces;
  setup.maskList.resize(reader.Integer(0, kVariableCount));
  for (int& variable : setup.maskList) {
    variable = reader.Integer(1, kVariableCount);
    decimals[variable] = reader.Integer(0, kMostDecimals);
  }
  for (int& number : setup.reserved) number = reader.Integer(Reserved::min(), Reserved::max());
  setup.ratios.resize(reader.Integer(0, kMostRatios));
  for (Ratio& ratio : setup.ratios) {
    ratio.top = TrimBoth(reader.Text());
    ratio.bottom = TrimBoth(reader.Text());
    ratio.decimals = reader.Integer(0, kMostDecimals);
  }
  // Handed over only behind the last read, since any read before it can throw.
  decimalPlaces = decimals;
  return setup;
}

void WriteSetup(std::ostream& out, const Setup& setup, const DecimalPlaces& decimalPlaces) {
  WriteCount(out, setup.maskList.size());
  for (const int variable : setup.maskList) out << variable << ',' << decimalPlaces[variable] << kLineEnd;
  const auto [a, b, c, d] = setup.reserved;
  out << a << ',' << b << ',' << c << ',' << d << kLineEnd;
  WriteCount(out, setup.ratios.size());
  for (const Ratio& ratio : setup.ratios)
    out << QuotedText(ratio.top) << ',' << QuotedText(ratio.bottom) << ',' << ratio.decimals << kLineEnd;
}

int BuiltInDecimals(int variable) {
  constexpr std::string_view kDigits =
      "222222222222220000000022222222222111111111100200202212"
      "000222222222222222222222222442466266662666666666666666";
  static_assert(kDigits.size() == kVariableCount);
  // Variables count from 1 and the digits from 0, so variable 1 takes the digit at index 0 and
  // variable 108 the last.
  return kDigits[variable - 1] - '0';
}

}  // namespace gorvan::editor
