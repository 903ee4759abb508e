// What the text of one cell of an analysis holds. Every reader of analyses asks this, and nothing else, so
// that a value is a number, not determined or damaged alike in a data file, an import and a table.
#pragma once

#include <string>
#include <string_view>

namespace gorvan {

struct CellValue {
  enum class Kind {
    Number,         // "49.5", "-.5", "1.2E-3", "1D2", "12.5(3)", "12.5+-.3": the number and nothing else
    NotDetermined,  // "", "n.d.", "b.d.l.", "NA", "tr", "-", "<0.5", ">1000": no digit, or a limit
    Damaged,        // "5O.21", "1.2.3", "1e", "56.42%", "49,5", "###", "1e39", "inf", "1e-50": a number meant
  };

  Kind kind = Kind::NotDetermined;
  float number = 0;  // of a Number; 0 otherwise

  bool IsNumber() const { return kind == Kind::Number; }
  bool IsDamaged() const { return kind == Kind::Damaged; }
};

// Blanks and tabs around the text do not count. A number must lie within the range of a float: one that
// would overflow, or become 0 as it underflows, is damaged.
CellValue ReadCell(std::string_view text);

// For a message about a damaged cell: the text in quotes, and why it is not a number.
// "\"49,5\" has a comma. Numbers must have a decimal point."
std::string WhyDamaged(std::string_view text);

}  // namespace gorvan
