#include "console/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>

#include "console/text.h"

namespace gorvan {
namespace {

constexpr int kSignificantDigits = 7;

// 10^d, exact in a double and even in a float, for every d that the quick ways below take.
constexpr std::array<double, 11> kPowersOfTen = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

// A decimal number, digits x 10^exponent.
struct Decimal {
  std::uint64_t digits = 0;  // fewer than 10^15
  int exponent = 0;
  bool negative = false;
};

// From the scientific form of std::to_chars, "1.25e-05".
Decimal FromScientific(const char* first, const char* last, bool negative) {
  Decimal decimal{.negative = negative};
  const char* const exponent = std::find(first, last, 'e');
  for (const char* digit = first; digit < exponent; ++digit) {
    if (IsDigit(*digit)) decimal.digits = decimal.digits * 10 + static_cast<unsigned>(*digit - '0');
  }
  std::from_chars(exponent + (exponent[1] == '+' ? 2 : 1), last, decimal.exponent);
  const int count = std::max(static_cast<int>(exponent - first) - 1, 1);  // the digits, but the point
  decimal.exponent -= count - 1;
  return decimal;
}

// The shortest digits that read back as the value, or its first `mostDigits` where it takes more.
Decimal ToDecimal(float value, int mostDigits) {
  if (value == 0) return {};
  char text[24];
  const char* end = std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific).ptr;
  if (end - text > mostDigits + StringLength(".e+00")) {
    end = std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific, mostDigits - 1)
              .ptr;
  }
  return FromScientific(text, end, value < 0);
}

// The shortest digits that read back as the value, or its first 7 where it takes more. From 0.001 to below
// 10,000,000 they are found without std::to_chars, as the multiple of 10^-d nearest x = |value|, where d is
// the places that x has after the point at 7 digits; std::to_chars takes a float halfway between two.
//
// - x * 10^d is exact in a double, 24 bits times 5^d (d <= 9) in 21, and so is its nearest whole number.
// - Where x takes more than 7 digits, those that std::to_chars rounds it to are this multiple.
// - Where fewer read back as x, they are a multiple of 10^-d too, and so near x that no other multiple is:
//   what reads back lies within half a step of the float's last place 2^(k-23) (2^k <= x < 2^(k+1)), and
//   10^-d is more than that step: 10^-d = 10^(e-6) with 10^e <= x, and 10^(e-6) / 2^(k-23) = 8.388608 *
//   10^e / 2^k, more than 1 unless 2^k is 8.388608 * 10^e or more, which from 2^-9 to 2^22 none is; 2^-10
//   lies below 0.001, and from 2^23 on the floats are whole numbers, themselves the multiple.
Decimal ToDecimal(float value) {
  const double x = std::abs(double{value});
  if (x >= 0x1p-10 && x < 1e7) {
    // d for 2^k, the power of two below x (k * 1233 / 4096 is log10(2^k) to the whole number below, for
    // these k), or one less where x lies a decade higher.
    const int power = static_cast<int>(std::bit_cast<std::uint32_t>(value) >> 23 & 0xFF) - 127;
    int places = 6 - (power * 1233 >> 12);
    if (x * kPowersOfTen[places] >= 1e7) --places;
    const double scaled = x * kPowersOfTen[places];
    const auto below = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(below);
    if (places <= 9 && fraction != 0.5)
      return {.digits = below + (fraction > 0.5 ? 1 : 0), .exponent = -places, .negative = value < 0};
  }
  return ToDecimal(value, kSignificantDigits);
}

Decimal ToDecimal(double value) {
  if (value == 0) return {};
  char text[32];
  const char* end = std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific,
                                  std::numeric_limits<double>::digits10 - 1)
                        .ptr;
  return FromScientific(text, end, value < 0);
}

// 10^0 to 10^19: every power of ten that a whole number of 64 bits holds.
constexpr auto kUnits = [] {
  std::array<std::uint64_t, std::numeric_limits<std::uint64_t>::digits10 + 1> units{1};
  for (std::size_t i = 1; i < units.size(); ++i) units[i] = units[i - 1] * 10;
  return units;
}();

// None for 0. bit_width(whole) * 1233 / 4096 is log10 of 2^bit_width(whole) to the whole number below, the
// count or one less.
int DigitCount(std::uint64_t whole) {
  const int below = std::bit_width(whole) * 1233 >> 12;
  return below + (whole >= kUnits[below] ? 1 : 0);
}

// |number| rounded to `places` after the point, halves of the last place away from zero, as that many
// 10^-places: digits x 10^zeros.
struct Fixed {
  Fixed(const Decimal& number, int places) : places(places) {
    const int shift = number.exponent + places;
    if (shift >= 0) {
      digits = number.digits;
      zeros = shift;
    } else if (-shift < std::ssize(kUnits)) {
      const std::uint64_t unit = kUnits[-shift], rest = number.digits % unit;
      digits = number.digits / unit + (rest >= unit - rest ? 1 : 0);
    }
    count = DigitCount(digits);
  }

  // Before the point, a 0 where there is no other.
  int WholeCount() const { return std::max(count + zeros - places, 1); }

  // Writes the number backwards from `end`, with `whole` digits before the point and a `point` between
  // (none for 0), and returns where it begins.
  char* PutBackwards(char* end, int whole, char point) const {
    std::uint64_t rest = digits;
    int restZeros = zeros;
    const auto next = [&] {
      if (restZeros > 0) return --restZeros, '0';
      const auto digit = static_cast<char>('0' + rest % 10);
      rest /= 10;
      return digit;
    };
    for (int place = 0; place < places; ++place) *--end = next();
    if (point != 0) *--end = point;
    for (int place = 0; place < whole; ++place) *--end = next();
    return end;
  }

  std::uint64_t digits = 0;
  int zeros = 0;
  int places;
  int count = 0;  // of the digits, none for 0
};

// Writes a whole number's digits backwards from `end`, the last `places` of them behind a point, with 0s
// before them where it has fewer, and returns where they begin. 0 with no places writes nothing.
char* PutDigits(char* end, std::uint64_t digits, int places) {
  const auto put = [&] {
    *--end = static_cast<char>('0' + digits % 10);
    digits /= 10;
  };
  if (places > 0) {
    for (int place = 0; place < places; ++place) put();
    *--end = '.';
  }
  while (digits > 0) put();
  return end;
}

// The shortest form: with an exponent from 10^7 on and below 10^-4, or where asked.
void AppendDecimal(std::string& text, Decimal number, bool withExponent = false) {
  if (number.digits > 0) {
    for (; number.digits % 10 == 0; ++number.exponent) number.digits /= 10;
  }
  const int count = DigitCount(number.digits);
  const int power = count - 1 + number.exponent;  // of the first digit
  char line[32];                                  // a sign, 7 digits, a point and 3 zeros, or an exponent
  char* out = std::end(line);
  if (withExponent || power >= kSignificantDigits || power < -4) {
    const int exponent = std::abs(power);  // in two digits at least
    *--out = static_cast<char>('0' + exponent % 10);
    out = PutDigits(out, exponent / 10, 0);
    if (exponent < 10) *--out = '0';
    *--out = power < 0 ? '-' : '+';
    *--out = 'E';
    out = PutDigits(out, number.digits, count - 1);
  } else {
    for (int zero = 0; zero < number.exponent; ++zero) *--out = '0';
    out = PutDigits(out, number.digits, std::max(-number.exponent, 0));
  }
  if (number.negative) *--out = '-';
  text.append(out, std::end(line) - out);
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

// The sign stays, even on a number that became 0.
std::string LayOut(const Decimal& value, std::string_view maskText) {
  const auto mask = ParseScreenMask(maskText);
  if (!mask) return {};
  const Fixed number(value, mask->places);
  const bool zero = number.count + number.zeros <= mask->places;  // before the point
  const int whole = zero && !mask->wholePositions ? 0 : number.WholeCount();
  std::string text(value.negative || mask->plus ? 1 : 0, value.negative ? '-' : '+');
  if (mask->dollar) text += '$';
  const std::size_t start = text.size();
  text.resize(start + whole + (mask->point ? 1 + mask->places : 0));
  number.PutBackwards(text.data() + text.size(), whole, mask->point ? '.' : 0);
  if (mask->grouped) {
    for (int at = whole - 3; at > 0; at -= 3) text.insert(start + at, 1, ',');
  }
  const int width = StringLength(maskText);
  if (StringLength(text) > width) return '%' + RightPart(text, width - 1);
  return std::string(width - StringLength(text), mask->fill) + text;
}

std::string Dashes(std::string_view mask) { return std::string(mask.size(), '-'); }

// A number field of a listing, "###.##" with `places` >= 0 or "###" with -1, written over the `width`
// characters from `first` in the line: blanks before the number, or a "%" before a number too large for it,
// for which it makes room. Its 0 before the point goes where a minus leaves it no room. Returns the
// characters that it added.
template <typename Real>
int PutListingNumber(std::string& line, std::size_t first, int width, int places, Real value) {
  if (!std::isfinite(value)) {
    std::fill_n(line.begin() + first, width, '-');
    return 0;
  }
  const bool hasPoint = places >= 0;
  const Decimal decimal = ToDecimal(value);
  const Fixed number(decimal, std::max(places, 0));
  const bool minus = decimal.negative && number.digits > 0;
  const bool noRoom = hasPoint && number.count + number.zeros <= places && int{minus} >= width - places - 1;
  const int whole = noRoom ? 0 : number.WholeCount();
  const int length = minus + whole + (hasPoint ? 1 + places : 0);
  const int added = length > width ? length + 1 - width : 0;
  if (added > 0) line.insert(first + width, added, ' ');
  char* const begin = line.data() + first;
  char* out = number.PutBackwards(begin + width + added, whole, hasPoint ? '.' : 0);
  if (minus) *--out = '-';
  std::fill(begin, out, ' ');
  if (added > 0) *begin = '%';
  return added;
}

int PlacesOf(std::string_view field) {
  const std::size_t point = field.find('.');
  return point == std::string_view::npos ? -1 : static_cast<int>(field.size() - point - 1);
}

// What std::from_chars reads from `first` on, with a double-precision exponent, "1D2", as "1E2"; `at` goes
// behind it. False for a number that a float cannot hold.
bool ReadByFromChars(const char* first, const char* last, const char*& at, float& value) {
  auto read = std::from_chars(first, last, value);
  if (read.ptr != last && (*read.ptr == 'D' || *read.ptr == 'd')) {
    std::string copy(first, last);
    copy[read.ptr - first] = 'E';
    read = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    read.ptr = first + (read.ptr - copy.data());
  }
  at = read.ptr;
  return read.ec == std::errc{};
}

}  // namespace

// One pass over the number's bytes. A plain decimal ("49.52", "7", "5." or ".5") of up to 15 digits and 10
// after the point is read as what std::from_chars reads there, found without it; one with an exponent, or
// with more digits, is read by std::from_chars.
//
// The plain decimal's digits w < 10^15 and 10^places are exact in a double, their quotient q rounded to the
// nearest double once, and then to a float. The floats and the halves between them (m = M * 2^k, M < 2^25)
// are doubles, so the first rounding crosses none of them, and it lands on a half only where q is one: else,
// for k + places >= 0, q - m is a whole multiple of 10^-places = q / w, and otherwise a whole multiple of
// 2^k / 5^places = m / (M * 5^places); either is more than m * 2^-53, where a half would lie within half a
// double's unit.
std::optional<float> TakeNumber(std::string_view& text) {
  constexpr int kMostDigits = 15;
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at != end && (*at == ' ' || *at == '\t')) ++at;
  const bool negative = at != end && *at == '-';
  if (at != end && (negative || *at == '+')) ++at;
  const char* const number = at;

  std::uint64_t whole = 0;
  const auto takeDigits = [&] {
    const char* const first = at;
    for (; at != end && IsDigit(*at); ++at) whole = whole * 10 + static_cast<unsigned>(*at - '0');
    return at - first;
  };
  std::ptrdiff_t digits = takeDigits(), places = 0;
  if (at != end && *at == '.') {
    ++at;
    places = takeDigits();
    digits += places;
  }
  text = {number, end};  // what is left where no number stands: all behind the sign
  if (digits == 0) return std::nullopt;

  const bool exponent = at != end && (*at == 'e' || *at == 'E' || *at == 'd' || *at == 'D');
  float value = 0;
  if (!exponent && digits <= kMostDigits && places < std::ssize(kPowersOfTen)) {
    value = static_cast<float>(static_cast<double>(whole) / kPowersOfTen[places]);
  } else if (!ReadByFromChars(number, end, at, value)) {
    return std::nullopt;
  }
  text = {at, end};
  return negative && value != 0 ? -value : value;
}

void AppendShortest(std::string& text, float value) {
  if (value == 0 || !std::isfinite(value)) {
    text += value == 0 ? '0' : '-';
    return;
  }
  AppendDecimal(text, ToDecimal(value));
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
    for (const bool withExponent : {false, true}) {
      text.clear();
      AppendDecimal(text, number, withExponent);
      if (StringLength(text) <= width) break;
    }
  }
  return text;
}

double AsTyped(float value) { return std::strtod(Shortest(value).c_str(), nullptr); }

std::string SpacedShortest(float value) { return Blanks(value < 0 ? 0 : 1) + Shortest(value); }

std::string SpacedShortest(int value) {
  char text[16] = " ";
  return {text, std::to_chars(text + (value < 0 ? 0 : 1), std::end(text), value).ptr};
}

float LeadingNumber(std::string_view text, float none) { return TakeNumber(text).value_or(none); }

std::optional<float> ParseNumber(std::string_view text) {
  const auto number = TakeNumber(text);
  return text.find_first_not_of(" \t") == std::string_view::npos ? number : std::nullopt;
}

std::string FormatNumber(float value, std::string_view mask) {
  return std::isfinite(value) ? LayOut(ToDecimal(value), mask) : Dashes(mask);
}

std::string FormatNumber(int value, std::string_view mask) {
  const auto magnitude = static_cast<std::uint64_t>(std::abs(std::int64_t{value}));
  return LayOut({.digits = magnitude, .negative = value < 0}, mask);
}

std::string ListingNumber(double value, std::string_view field) {
  std::string text(field.size(), ' ');
  PutListingNumber(text, 0, StringLength(field), PlacesOf(field), value);
  return text;
}

ListingMask::ListingMask(std::string_view mask) : line_(mask) {
  const auto digitsEnd = [&](std::size_t from) {
    return std::min(mask.find_first_not_of('#', from), mask.size());
  };
  for (std::size_t at = 0; at < mask.size();) {
    std::size_t end = at;
    if (mask[at] == '\\') {
      const std::size_t close = mask.find_first_not_of(' ', at + 1);
      if (close != std::string_view::npos && mask[close] == '\\') end = close + 1;
    } else {
      end = digitsEnd(at);
      if (mask.substr(end).starts_with(".#")) end = digitsEnd(end + 1);
    }
    if (end == at) {
      ++at;
      continue;
    }
    const std::string_view field = mask.substr(at, end - at);
    const bool text = field.starts_with('\\');
    fields_.push_back(
        {.begin = at, .width = StringLength(field), .text = text, .places = text ? 0 : PlacesOf(field)});
    if (!text) PutListingNumber(line_, at, fields_.back().width, fields_.back().places, 0.0F);
    at = end;
  }
}

void ListingMask::AppendTo(std::string& line, std::initializer_list<ListingItem> items) const {
  const std::size_t filled = std::min(items.size(), fields_.size());
  std::size_t start = line.size();  // of the mask, behind the numbers too large for their fields
  line.append(line_, 0, filled < fields_.size() ? fields_[filled].begin : line_.size());
  const ListingItem* item = items.begin();
  for (const Field& field : std::span(fields_).first(filled)) {
    const std::size_t first = start + field.begin;
    if (field.text) {
      const std::string_view text = item->text.substr(0, field.width);
      std::fill(std::copy(text.begin(), text.end(), line.begin() + first), line.begin() + first + field.width,
                ' ');
    } else if (item->number != 0) {
      start += PutListingNumber(line, first, field.width, field.places, item->number);
    }
    ++item;
  }
}

std::string FormatListing(std::string_view mask, std::initializer_list<ListingItem> items) {
  std::string line;
  ListingMask(mask).AppendTo(line, items);
  return line;
}

}  // namespace gorvan
