#include "console/cell_value.h"

#include <algorithm>
#include <optional>

#include "console/number_text.h"
#include "platform/codepage.h"

namespace gorvan {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Whether a text begins as a number does, with a sign, a point or a digit: where it cannot be read as one,
// a float cannot hold it.
bool BeginsAsNumber(std::string_view text) {
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  if (text.starts_with('.')) text.remove_prefix(1);
  return !text.empty() && IsDigit(text.front());
}

bool IsPlainNumber(std::string_view text) { return ParseNumber(text).has_value(); }

// The uncertainty after a number, as in "12.5(3)", "12.5 +-.3", "12.5+/-0.3" or "12.5 ±0.3".
bool IsUncertainty(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('(') && text.ends_with(')'))
    return IsPlainNumber(Trimmed(text.substr(1, text.size() - 2)));
  for (const std::string_view plusMinus : {"+-", "+/-", "\xF1"}) {
    if (text.starts_with(plusMinus)) {
      text = Trimmed(text.substr(plusMinus.size()));
      return !text.starts_with('-') && !text.starts_with('+') && IsPlainNumber(text);
    }
  }
  return false;
}

std::string SignlessUpper(std::string_view text) {
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  return Upper(text);
}

// "n.d.", "NA", "bdl" and any other word without a digit are not determined, but for what a program writes
// for a number that it could not hold, or could not work out.
bool IsBeyondRangeWord(std::string_view text) {
  const std::string upper = SignlessUpper(text);
  return upper == "INF" || upper == "INFINITY";
}

bool IsNotANumberWord(std::string_view text) { return SignlessUpper(text) == "NAN"; }

// What a text is that does not begin with a number.
CellValue::Kind KindOfNoNumber(std::string_view text) {
  using Kind = CellValue::Kind;
  text = Trimmed(text);
  if (BeginsAsNumber(text)) return Kind::Damaged;
  if (text.starts_with('<') || text.starts_with('>')) return Kind::NotDetermined;
  if (text.starts_with('#') || IsBeyondRangeWord(text) || IsNotANumberWord(text) ||
      std::ranges::any_of(text, IsDigit))
    return Kind::Damaged;
  return Kind::NotDetermined;
}

}  // namespace

CellValue ReadCell(std::string_view text) {
  using Kind = CellValue::Kind;
  // TakeNumber passes the blanks before the number, and IsUncertainty those around what follows it.
  std::string_view rest = text;
  if (const std::optional<float> number = TakeNumber(rest)) {
    return std::ranges::all_of(rest, IsBlank) || IsUncertainty(rest) ? CellValue{Kind::Number, *number}
                                                                     : CellValue{Kind::Damaged};
  }
  return {KindOfNoNumber(text)};
}

std::string WhyDamaged(std::string_view text) {
  text = Trimmed(text);
  std::string quoted(1, '"');
  for (const char c : text.substr(0, 20)) quoted += c == '"' ? '\'' : c;
  quoted += '"';

  std::string_view rest = text;
  const bool number = TakeNumber(rest).has_value();
  if ((!number && BeginsAsNumber(text)) || IsBeyondRangeWord(text))
    return quoted + " is beyond the numbers that can be stored.";
  if (number && rest.size() > 1 && rest[0] == ',' && IsDigit(rest[1]))
    return quoted + " has a comma. Numbers must have a decimal point.";
  return quoted + " is not a number.";
}

}  // namespace gorvan
