#include "console/cell_value.h"

#include <algorithm>
#include <charconv>

namespace gorvan {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

struct Leading {
  enum class Kind { None, Number, OutOfRange } kind = Kind::None;
  float value = 0;
};

// Reads the number with which a text begins, a sign, digits with at most one point and an exponent in E or D,
// and removes it. One that a float cannot hold, as it is too large or would become 0, is out of range.
Leading TakeLeading(std::string_view& text) {
  std::string_view rest = text;
  const bool negative = rest.starts_with('-');
  if (negative || rest.starts_with('+')) rest.remove_prefix(1);
  if (rest.empty() || !(IsDigit(rest.front()) || rest.front() == '.')) return {};

  float value = 0;
  auto read = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  auto length = static_cast<std::size_t>(read.ptr - rest.data());
  if (length < rest.size() && (rest[length] == 'D' || rest[length] == 'd')) {  // a double-precision exponent
    std::string copy(rest);
    copy[length] = 'E';
    read = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    length = static_cast<std::size_t>(read.ptr - copy.data());
  }
  if (read.ec == std::errc::invalid_argument) return {};
  text = rest.substr(length);
  if (read.ec != std::errc{}) return {Leading::Kind::OutOfRange};
  return {Leading::Kind::Number, value == 0 ? 0.0F : negative ? -value : value};
}

bool IsPlainNumber(std::string_view text) {
  return TakeLeading(text).kind == Leading::Kind::Number && text.empty();
}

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

// "n.d.", "NA", "bdl" and any other word without a digit, but for what a program writes for a number that it
// could not hold.
bool IsBeyondRangeWord(std::string_view text) {
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  std::string upper(text);
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return upper == "INF" || upper == "INFINITY";
}

}  // namespace

CellValue ReadCell(std::string_view text) {
  using Kind = CellValue::Kind;
  text = Trimmed(text);
  std::string_view rest = text;
  switch (const Leading leading = TakeLeading(rest); leading.kind) {
    case Leading::Kind::Number:
      if (rest.empty() || IsUncertainty(rest)) return {Kind::Number, leading.value};
      return {Kind::Damaged};
    case Leading::Kind::OutOfRange: return {Kind::Damaged};
    case Leading::Kind::None: break;
  }
  if (text.starts_with('<') || text.starts_with('>')) return {Kind::NotDetermined};
  if (text.starts_with('#') || IsBeyondRangeWord(text) || std::ranges::any_of(text, IsDigit))
    return {Kind::Damaged};
  return {Kind::NotDetermined};
}

std::string WhyDamaged(std::string_view text) {
  text = Trimmed(text);
  std::string quoted(1, '"');
  for (const char c : text.substr(0, 20)) quoted += c == '"' ? '\'' : c;
  quoted += '"';

  std::string_view rest = text;
  const Leading leading = TakeLeading(rest);
  if (leading.kind == Leading::Kind::OutOfRange || IsBeyondRangeWord(text))
    return quoted + " is beyond the numbers that can be stored.";
  if (leading.kind == Leading::Kind::Number && rest.size() > 1 && rest[0] == ',' && IsDigit(rest[1]))
    return quoted + " has a comma. Numbers must have a decimal point.";
  return quoted + " is not a number.";
}

}  // namespace gorvan
