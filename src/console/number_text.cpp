#include "console/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "console/text.h"

namespace gorvan {
namespace {

constexpr int kSignificantDigits = 7;

// The magnitude of a number as 0.digits x 10^point; zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;
};

Decimal FromScientific(const char* first, const char* last, bool negative) {
  Decimal decimal{negative, {}, 0};
  for (; *first != 'e'; ++first) {
    if (*first != '.') decimal.digits += *first;
  }
  std::from_chars(first + (first[1] == '+' ? 2 : 1), last, decimal.point);
  ++decimal.point;
  while (decimal.digits.ends_with('0')) decimal.digits.pop_back();
  return decimal;
}

Decimal ToDecimal(float value, int mostDigits = kSignificantDigits) {
  if (value == 0) return {};
  char text[24];
  const char* end = std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific).ptr;
  if (end - text > mostDigits + StringLength(".e+00")) {
    end = std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific, mostDigits - 1)
              .ptr;
  }
  return FromScientific(text, end, value < 0);
}

bool NeedsExponent(const Decimal& number) { return number.point > kSignificantDigits || number.point < -3; }

void AppendDecimal(std::string& text, const Decimal& number, bool withExponent) {
  const auto& [negative, digits, point] = number;
  const int count = StringLength(digits);
  if (negative) text += '-';
  if (withExponent) {
    const int exponent = std::abs(point - 1);
    text += digits.front();
    if (count > 1) text.append(1, '.').append(digits, 1);
    text.append(point > 0 ? "E+" : "E-").append(exponent < 10, '0').append(std::to_string(exponent));
  } else if (point <= 0) {
    text.append(1, '.').append(-point, '0').append(digits);
  } else if (point >= count) {
    text.append(digits).append(point - count, '0');
  } else {
    text.append(digits, 0, point).append(1, '.').append(digits, point);
  }
}

// The digits before and after the point; halves of the last place go away from zero.
struct Fixed {
  std::string whole;  // empty below 1
  std::string fraction;
};

Fixed ToFixed(const Decimal& number, int places) {
  const auto digitAt = [&](int index) {
    return index >= 0 && index < StringLength(number.digits) ? number.digits[index] : '0';
  };
  std::string digits;
  for (int i = std::min(number.point, 0); i < number.point + places; ++i) digits += digitAt(i);
  bool carry = digitAt(number.point + places) >= '5';
  for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  if (carry) digits.insert(0, 1, '1');
  const std::size_t wholeDigits = digits.size() - places;
  return {digits.substr(0, wholeDigits), digits.substr(wholeDigits)};
}

struct ScreenMask {
  bool plus = false, dollar = false, grouped = false, point = false, wholePositions = false;
  char fill = ' ';
  int places = 0;
};

std::optional<ScreenMask> ParseScreenMask(std::string_view mask) {
  const auto take = [&](std::string_view prefix) {
    const bool found = mask.starts_with(prefix);
    if (found) mask.remove_prefix(prefix.size());
    return found;
  };
  ScreenMask parsed;
  parsed.plus = take("+");
  if (mask.empty()) return std::nullopt;
  parsed.wholePositions = !mask.starts_with('.');
  if (take("**")) parsed.fill = '*';
  parsed.dollar = take(parsed.fill == '*' ? "$" : "$$");
  parsed.grouped = std::ranges::count(mask, ',') == 1;
  while (take("#") || take(",")) continue;
  parsed.point = take(".");
  while (take("#")) ++parsed.places;
  return mask.empty() ? std::optional(parsed) : std::nullopt;
}

std::string LayOut(const Decimal& number, std::string_view maskText) {
  const auto mask = ParseScreenMask(maskText);
  if (!mask) return {};
  auto [text, fraction] = ToFixed(number, mask->places);
  if (text.empty() && mask->wholePositions) text += '0';
  for (int at = StringLength(text) - 3; mask->grouped && at > 0; at -= 3) text.insert(at, 1, ',');
  if (mask->dollar) text.insert(0, 1, '$');
  if (number.negative || mask->plus) text.insert(0, 1, number.negative ? '-' : '+');
  if (mask->point) text += '.' + fraction;
  const int width = StringLength(maskText);
  if (StringLength(text) > width) return '%' + RightPart(text, width - 1);
  return std::string(width - StringLength(text), mask->fill) + text;
}

std::string Dashes(std::string_view mask) { return std::string(mask.size(), '-'); }

Decimal ToDecimal(double value) {
  if (value == 0) return {};
  char text[32];
  const char* end = std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific,
                                  std::numeric_limits<double>::digits10 - 1)
                        .ptr;
  return FromScientific(text, end, value < 0);
}

template <typename Real>
std::string ListingField(Real value, std::string_view field) {
  if (!std::isfinite(value)) return Dashes(field);
  const std::size_t point = field.find('.');
  const bool hasPoint = point != std::string_view::npos;
  const auto [whole, fraction] =
      ToFixed(ToDecimal(value), hasPoint ? static_cast<int>(field.size() - point - 1) : 0);
  const bool showsZero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
  std::string text = value < 0 && !showsZero ? "-" : "";
  const bool roomForZero = !hasPoint || text.size() < point;
  text += whole.empty() && roomForZero ? "0" : whole;
  if (hasPoint) text += '.' + fraction;
  return text.size() > field.size() ? '%' + text : PadLeft(text, StringLength(field));
}

// The length of the field with which the mask begins; 0 when it begins with an ordinary character.
std::size_t FieldLength(std::string_view mask) {
  if (mask.starts_with('\\')) {
    const std::size_t close = mask.find_first_not_of(' ', 1);
    return close != std::string_view::npos && mask[close] == '\\' ? close + 1 : 0;
  }
  const auto digitsEnd = [&](std::size_t from) {
    return std::min(mask.find_first_not_of('#', from), mask.size());
  };
  const std::size_t whole = digitsEnd(0);
  return mask.substr(whole).starts_with(".#") ? digitsEnd(whole + 1) : whole;
}

}  // namespace

std::optional<float> TakeNumber(std::string_view& text) {
  while (text.starts_with(' ') || text.starts_with('\t')) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;

  float value = 0;
  auto read = std::from_chars(text.data(), text.data() + text.size(), value);
  auto length = static_cast<std::size_t>(read.ptr - text.data());
  if (length < text.size() && (text[length] == 'D' || text[length] == 'd')) {  // a double-precision exponent
    std::string copy(text);
    copy[length] = 'E';
    read = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    length = static_cast<std::size_t>(read.ptr - copy.data());
  }
  if (read.ec != std::errc{}) return std::nullopt;
  text.remove_prefix(length);
  return negative && value != 0 ? -value : value;
}

void AppendShortest(std::string& text, float value) {
  if (value == 0 || !std::isfinite(value)) {
    text += value == 0 ? '0' : '-';
    return;
  }
  const Decimal number = ToDecimal(value);
  AppendDecimal(text, number, NeedsExponent(number));
}

std::string Shortest(float value) {
  std::string text;
  AppendShortest(text, value);
  return text;
}

std::string Shortest(float value, int width) {
  std::string text = Shortest(value);
  if (value == 0 || !std::isfinite(value)) return text;
  for (int digits = kSignificantDigits; digits > 0 && StringLength(text) > width; --digits) {
    const Decimal number = ToDecimal(value, digits);
    for (const bool withExponent : {NeedsExponent(number), true}) {
      text.clear();
      AppendDecimal(text, number, withExponent);
      if (StringLength(text) <= width) break;
    }
  }
  return text;
}

double AsTyped(float value) { return std::strtod(Shortest(value).c_str(), nullptr); }

std::string SpacedShortest(float value) { return Blanks(value < 0 ? 0 : 1) + Shortest(value); }

std::string SpacedShortest(int value) { return Blanks(value < 0 ? 0 : 1) + std::to_string(value); }

float LeadingNumber(std::string_view text, float none) { return TakeNumber(text).value_or(none); }

std::optional<float> ParseNumber(std::string_view text) {
  const auto number = TakeNumber(text);
  return text.find_first_not_of(" \t") == std::string_view::npos ? number : std::nullopt;
}

std::string FormatNumber(float value, std::string_view mask) {
  return std::isfinite(value) ? LayOut(ToDecimal(value), mask) : Dashes(mask);
}

std::string FormatNumber(int value, std::string_view mask) {
  const std::string digits = value == 0 ? "" : std::to_string(std::llabs(value));
  return LayOut({value < 0, digits, StringLength(digits)}, mask);
}

std::string ListingNumber(double value, std::string_view field) { return ListingField(value, field); }

std::string FormatListing(std::string_view mask, std::initializer_list<ListingItem> items) {
  std::string line;
  for (const ListingItem* item = items.begin(); !mask.empty();) {
    const std::string_view field = mask.substr(0, FieldLength(mask));
    if (field.empty()) {
      line += mask.front();
    } else if (item == items.end()) {
      break;
    } else {
      line +=
          field.starts_with('\\') ? Fit(item->text, StringLength(field)) : ListingField(item->number, field);
      ++item;
    }
    mask.remove_prefix(std::max<std::size_t>(field.size(), 1));
  }
  return line;
}

}  // namespace gorvan
