#include "console/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <type_traits>

#include "console/text.h"

namespace gorvan {
namespace {

constexpr int kSignificantDigits = 7;

// The magnitude of a number as 0.d1d2... x 10^point; zero has no digits.
struct Decimal {
  bool negative = false;
  std::array<char, 24> digits{};
  int count = 0;
  int point = 0;

  // The digit worth 10^(point - 1 - index): "0" before the first and after the last.
  char At(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }
};

// From the scientific form of std::to_chars, "1.25e-05".
Decimal FromScientific(const char* first, const char* last, bool negative) {
  Decimal decimal{.negative = negative};
  const char* exponent = std::find(first, last, 'e');
  decimal.digits[0] = *first;
  if (exponent - first > 2) std::copy(first + 2, exponent, decimal.digits.begin() + 1);
  decimal.count = std::max(static_cast<int>(exponent - first - 1), 1);
  for (const char* digit = exponent + 2; digit < last; ++digit)
    decimal.point = decimal.point * 10 + *digit - '0';
  decimal.point = (exponent[1] == '-' ? -decimal.point : decimal.point) + 1;
  while (decimal.digits[decimal.count - 1] == '0') --decimal.count;
  return decimal;
}

// The shortest digits that read back as the value, or its first `mostDigits` where it takes more.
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

Decimal ToDecimal(double value) {
  if (value == 0) return {};
  char text[32];
  const char* end = std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific,
                                  std::numeric_limits<double>::digits10 - 1)
                        .ptr;
  return FromScientific(text, end, value < 0);
}

// 10^d, exact in a double and even in a float, for every d that the quick ways below take.
constexpr std::array<double, 11> kPowersOfTen = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

// The whole number w read with `places` digits after the point: 4952 and 2 are 49.52.
Decimal FromWhole(bool negative, std::uint64_t whole, int places) {
  Decimal decimal{.negative = negative};
  if (whole == 0) return decimal;
  char* const first = decimal.digits.data();
  decimal.count = static_cast<int>(std::to_chars(first, first + decimal.digits.size(), whole).ptr - first);
  decimal.point = decimal.count - places;
  while (decimal.digits[decimal.count - 1] == '0') --decimal.count;
  return decimal;
}

// ToDecimal(value) for a float from 0.0001 to below 10,000,000, found without std::to_chars; nothing for one
// outside, or where the float lies exactly halfway between two candidates of 7 digits.
//
// With x = |value|, the candidates of d are the multiples of 10^-d. The shortest digits that read back as x
// are the candidate nearest x among those of the least d that read back (std::to_chars picks the nearest of
// the shortest; a candidate of a larger d that ends in 0 was one of d - 1). Up to d7, where x * 10^d7 reaches
// 10^6, candidates have at most 7 digits; where none up to d7 reads back, ToDecimal takes the 7 digits that
// std::to_chars rounds x to, the candidate of d7 nearest x.
// - x * 10^d is exact, 24 bits times 5^d in 24, so the whole number nearest it is the candidate nearest x.
// - Where x lies halfway between two candidates of d, below 10^6 * 10^-d, neither reads back: both lie
//   0.5 * 10^-d > x * 2^-24 from it.
// - Where any candidate of d reads back, the nearest does: what reads back as x lies within half the distance
//   to either neighbour, which is the same on both sides but at a power of two; for the 37 powers of two in
//   the range the tests show it.
// - j * 10^-d reads back exactly where float(double(j) / 10^d) == x: j < 2^24 and 10^d are floats, and their
//   quotient rounded to a double (53 bits, at least 2 * 24 + 2) and then to a float is the quotient rounded
//   to a float.
std::optional<Decimal> ShortDecimal(float value) {
  const float magnitude = std::abs(value);
  const double x = magnitude;
  if (!(x >= 1e-4 && x < 1e7)) return std::nullopt;
  for (int d = 0;; ++d) {
    const double scaled = x * kPowersOfTen[d];
    const auto below = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(below);
    if (fraction == 0.5 && scaled >= 1e6) return std::nullopt;
    const std::uint64_t nearest = below + (fraction > 0.5 ? 1 : 0);
    const bool readsBack = static_cast<float>(static_cast<double>(nearest) / kPowersOfTen[d]) == magnitude;
    if (readsBack || scaled >= 1e6) return FromWhole(value < 0, nearest, d);
  }
}

// Rounded(ToDecimal(value), places), where the float's own binary value decides it; nothing where it might
// not, or where `places` is more than 10.
//
// Rounded rounds D, the decimal that the float stands for, and not x = |value| itself. For a normal x and
// s = x * 10^places:
// - s is exact in a double: 24 bits of x times 5^places in 24.
// - D lies within x * 0.5e-6 of x: the shortest digits within half the float's last place, at most x * 2^-24;
//   the first 7 within half a unit in the 7th digit, at most x * 0.5e-6.
// - So D * 10^places lies within s * 0.5e-6 of s. Where s lies farther than that from m + 0.5, the half
//   nearest it, both lie strictly between the same two halves and round to the whole number nearest s,
//   whatever the rule for halves.
// The test asks twice that distance, which covers the rounding of its own arithmetic; it refuses every
// s from 10^6 on, where a field shows digits that D does not have.
std::optional<Decimal> RoundedExactly(float value, int places) {
  const double x = std::abs(double{value});
  if (places > 10 || !(x == 0 || x >= std::numeric_limits<float>::min())) return std::nullopt;
  const double scaled = x * kPowersOfTen[places];
  if (!(scaled < 1e6)) return std::nullopt;
  const auto below = static_cast<std::uint64_t>(scaled);
  const double fraction = scaled - static_cast<double>(below);
  if (std::abs(fraction - 0.5) <= scaled * 1e-6) return std::nullopt;
  return FromWhole(value < 0, below + (fraction > 0.5 ? 1 : 0), places);
}

// Rounded to `places` after the point, halves of the last place away from zero. The sign stays, even on a
// number that became 0.
Decimal Rounded(Decimal number, int places) {
  const int kept = number.point + places;
  if (kept >= number.count) return number;
  const bool up = kept >= 0 && number.digits[kept] >= '5';
  number.count = std::max(kept, 0);
  if (!up) return number.count > 0 ? number : Decimal{.negative = number.negative};
  while (number.count > 0 && number.digits[number.count - 1] == '9') --number.count;
  if (number.count == 0) {
    number.digits[0] = '1';
    number.count = 1;
    ++number.point;
  } else {
    ++number.digits[number.count - 1];
  }
  return number;
}

// Writes the digits from `first` to before `end`, and returns where the next character goes.
char* PutDigits(char* out, const Decimal& number, int first, int end) {
  for (int index = first; index < end; ++index) *out++ = number.At(index);
  return out;
}

// Makes room for `count` more characters at the end of the text, and returns where they go.
char* Extend(std::string& text, int count) {
  const std::size_t size = text.size();
  text.resize(size + count);
  return text.data() + size;
}

bool NeedsExponent(const Decimal& number) { return number.point > kSignificantDigits || number.point < -3; }

void AppendDecimal(std::string& text, const Decimal& number, bool withExponent) {
  char line[48];  // a sign, 7 digits, a point and 3 zeros, or an exponent
  char* out = line;
  const int point = number.point;
  if (number.negative) *out++ = '-';
  if (withExponent) {
    *out++ = number.digits[0];
    if (number.count > 1) *out++ = '.';
    out = PutDigits(out, number, 1, number.count);
    const int exponent = std::abs(point - 1);
    *out++ = 'E';
    *out++ = point > 0 ? '+' : '-';
    if (exponent < 10) *out++ = '0';
    out = std::to_chars(out, std::end(line), exponent).ptr;
  } else {
    out = PutDigits(out, number, 0, point);
    if (number.count > point) *out++ = '.';
    out = PutDigits(out, number, point, number.count);
  }
  text.append(line, out - line);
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

std::string LayOut(const Decimal& value, std::string_view maskText) {
  const auto mask = ParseScreenMask(maskText);
  if (!mask) return {};
  const Decimal number = Rounded(value, mask->places);
  const int whole = std::max(number.point, 0);
  std::string text;
  if (number.negative || mask->plus) text += number.negative ? '-' : '+';
  if (mask->dollar) text += '$';
  if (whole == 0 && mask->wholePositions) text += '0';
  for (int index = 0; index < whole; ++index) {
    if (mask->grouped && index > 0 && (whole - index) % 3 == 0) text += ',';
    text += number.At(index);
  }
  if (mask->point) {
    text += '.';
    PutDigits(Extend(text, mask->places), number, number.point, number.point + mask->places);
  }
  const int width = StringLength(maskText);
  if (StringLength(text) > width) return '%' + RightPart(text, width - 1);
  return std::string(width - StringLength(text), mask->fill) + text;
}

std::string Dashes(std::string_view mask) { return std::string(mask.size(), '-'); }

// A number field of a listing, "###.##" with `places` >= 0 or "###" with -1: blanks before the number, or a
// "%" before a number too large for it.
template <typename Real>
void AppendListingNumber(std::string& line, Real value, int width, int places) {
  if (!std::isfinite(value)) return void(line.append(width, '-'));
  const bool hasPoint = places >= 0;
  std::optional<Decimal> quick;
  if constexpr (std::is_same_v<Real, float>) quick = RoundedExactly(value, std::max(places, 0));
  const Decimal number = quick ? *quick : Rounded(ToDecimal(value), std::max(places, 0));
  const bool minus = number.negative && number.count > 0;
  const int whole = std::max(number.point, 0);
  const bool zero = whole == 0 && (!hasPoint || int{minus} < width - places - 1);
  const int length = minus + zero + whole + (hasPoint ? 1 + places : 0);
  char* out = Extend(line, length > width ? length + 1 : width);
  out = length > width ? std::fill_n(out, 1, '%') : std::fill_n(out, width - length, ' ');
  if (minus) *out++ = '-';
  if (zero) *out++ = '0';
  out = PutDigits(out, number, 0, whole);
  if (hasPoint) {
    *out++ = '.';
    PutDigits(out, number, number.point, number.point + places);
  }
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
  const std::optional<Decimal> quick = ShortDecimal(value);
  const Decimal number = quick ? *quick : ToDecimal(value);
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
  return LayOut(FromWhole(value < 0, static_cast<std::uint64_t>(std::abs(std::int64_t{value})), 0), mask);
}

std::string ListingNumber(double value, std::string_view field) {
  std::string text;
  AppendListingNumber(text, value, StringLength(field), PlacesOf(field));
  return text;
}

ListingMask::ListingMask(std::string_view mask) : mask_(mask) {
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
    at = end;
  }
}

void ListingMask::AppendTo(std::string& line, std::initializer_list<ListingItem> items) const {
  std::size_t written = 0;
  const ListingItem* item = items.begin();
  for (const Field& field : fields_) {
    if (field.begin > written) line.append(mask_, written, field.begin - written);
    if (item == items.end()) return;
    if (field.text) {
      const std::string_view text = item->text.substr(0, field.width);
      line.append(text).append(field.width - text.size(), ' ');
    } else {
      AppendListingNumber(line, item->number, field.width, field.places);
    }
    written = field.begin + field.width;
    ++item;
  }
  if (written < mask_.size()) line.append(mask_, written);
}

std::string FormatListing(std::string_view mask, std::initializer_list<ListingItem> items) {
  std::string line;
  ListingMask(mask).AppendTo(line, items);
  return line;
}

}  // namespace gorvan
