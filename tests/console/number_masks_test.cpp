// The number fields of screens, listings and files against a formatter written as plainly as can be, on the
// masks that the suite uses and on many values of every kind. GORVAN_NUMBERS sets how many.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "console/number_text.h"
#include "support/suite_test.h"

namespace gorvan {
namespace {

// A number as the digits that stand for it, digits x 10^exponent, with no zero at either end.
struct Digits {
  bool negative = false;
  std::string digits;  // "" for zero
  int exponent = 0;    // of the last digit
};

// From text like "-1.2345e+07".
Digits FromText(const std::string& text) {
  Digits result;
  result.negative = text[0] == '-';
  const std::size_t e = text.find('e');
  int scientific = std::atoi(text.c_str() + e + 1);
  for (const char c : text.substr(0, e)) {
    if (c >= '0' && c <= '9') result.digits += c;
  }
  while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
  while (!result.digits.empty() && result.digits.front() == '0') {
    result.digits.erase(0, 1);
    --scientific;
  }
  result.exponent = scientific - (static_cast<int>(result.digits.size()) - 1);
  if (result.digits.empty()) return {};
  return result;
}

// A float stands for the shortest digits that read back as it, or for its first 7 where that takes more.
Digits DigitsOf(float value) {
  char text[64];
  *std::to_chars(text, text + 63, value, std::chars_format::scientific).ptr = 0;
  Digits shortest = FromText(text);
  if (shortest.digits.size() <= 7) return shortest;
  std::snprintf(text, sizeof text, "%.6e", value);
  return FromText(text);
}

// A double, for its first 15.
Digits DigitsOf(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.14e", value);
  return FromText(text);
}

// The number rounded to `places` after the point, halves away from zero, as a whole number of those places.
std::string Scaled(const Digits& number, int places) {
  if (number.digits.empty()) return "0";
  const int shift = number.exponent + places;
  if (shift >= 0) return number.digits + std::string(shift, '0');
  if (-shift > 18) return "0";
  const std::uint64_t unit = static_cast<std::uint64_t>(std::pow(10.0, -shift) + 0.5);
  const std::uint64_t whole = std::stoull(number.digits);
  return std::to_string(whole / unit + (whole % unit * 2 >= unit ? 1 : 0));
}

// Its digits before and after the point: "0" for the whole part below 1.
std::pair<std::string, std::string> Fixed(const Digits& number, int places) {
  std::string scaled = Scaled(number, places);
  if (static_cast<int>(scaled.size()) < places + 1) scaled.insert(0, places + 1 - scaled.size(), '0');
  return {scaled.substr(0, scaled.size() - places), scaled.substr(scaled.size() - places)};
}

template <typename Real>
std::string PlainListingNumber(Real value, const std::string& field) {
  if (!std::isfinite(value)) return std::string(field.size(), '-');
  const std::size_t point = field.find('.');
  const int places = point == std::string::npos ? 0 : static_cast<int>(field.size() - point - 1);
  auto [whole, fraction] = Fixed(DigitsOf(value), places);
  const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
  const std::string sign = value < 0 && !zero ? "-" : "";
  if (whole == "0" && point != std::string::npos && sign.size() >= point) whole = "";
  std::string text = sign + whole;
  if (point != std::string::npos) text += "." + fraction;
  if (text.size() > field.size()) return "%" + text;
  return std::string(field.size() - text.size(), ' ') + text;
}

// A screen mask, described by hand.
struct ScreenMask {
  const char* mask;
  int places = 0;
  bool point = false, grouped = false, plus = false, dollar = false, zero = true;
  char fill = ' ';
};

std::string PlainScreenNumber(const Digits& number, const ScreenMask& mask) {
  auto [whole, fraction] = Fixed(number, mask.places);
  if (whole == "0" && !mask.zero) whole = "";
  if (mask.grouped) {
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
  }
  std::string text = number.negative ? "-" : mask.plus ? "+" : "";
  if (mask.dollar) text += "$";
  text += whole;
  if (mask.point) text += "." + fraction;
  const std::size_t width = std::string(mask.mask).size();
  if (text.size() > width) return "%" + text.substr(text.size() - (width - 1));
  return std::string(width - text.size(), mask.fill) + text;
}

std::string PlainScreenNumber(float value, const ScreenMask& mask) {
  if (!std::isfinite(value)) return std::string(std::string(mask.mask).size(), '-');
  return PlainScreenNumber(value == 0 ? Digits{} : DigitsOf(value), mask);
}

std::string PlainScreenNumber(int value, const ScreenMask& mask) {
  Digits number{.negative = value < 0, .digits = value == 0 ? "" : std::to_string(std::llabs(value))};
  for (; number.digits.ends_with('0'); ++number.exponent) number.digits.pop_back();
  return PlainScreenNumber(number, mask);
}

std::string PlainShortest(float value) {
  if (!std::isfinite(value)) return "-";
  if (value == 0) return "0";
  const auto [negative, digits, exponent] = DigitsOf(value);
  const int size = static_cast<int>(digits.size());
  const int first = exponent + size - 1;  // the exponent of the first digit
  std::string text = negative ? "-" : "";
  if (first >= 7 || first < -4) {
    char power[16];
    std::snprintf(power, sizeof power, "E%c%02d", first < 0 ? '-' : '+', std::abs(first));
    text += digits.substr(0, 1);
    if (size > 1) text += "." + digits.substr(1);
    return text + power;
  }
  if (first < 0) return text + "." + std::string(-first - 1, '0') + digits;
  if (size <= first + 1) return text + digits + std::string(first + 1 - size, '0');
  return text + digits.substr(0, first + 1) + "." + digits.substr(first + 1);
}

// A listing line, its fields read from the mask one character after another.
struct ListingValue {
  std::string text;
  float number = 0;
};

std::string PlainListing(const std::string& mask, const std::vector<ListingValue>& items) {
  std::string line;
  std::size_t next = 0;
  for (std::size_t i = 0; i < mask.size();) {
    std::size_t end = i;
    bool text = false;
    if (mask[i] == '\\') {
      end = i + 1;
      while (end < mask.size() && mask[end] == ' ') ++end;
      text = end < mask.size() && mask[end] == '\\';
      end = text ? end + 1 : i;
    } else {
      while (end < mask.size() && mask[end] == '#') ++end;
      if (end + 1 < mask.size() && mask[end] == '.' && mask[end + 1] == '#') {
        ++end;
        while (end < mask.size() && mask[end] == '#') ++end;
      }
    }
    if (end == i) {
      line += mask[i++];
      continue;
    }
    if (next == items.size()) break;
    const std::string field = mask.substr(i, end - i);
    if (text) {
      std::string item = items[next].text.substr(0, field.size());
      line += item + std::string(field.size() - item.size(), ' ');
    } else {
      line += PlainListingNumber(items[next].number, field);
    }
    ++next;
    i = end;
  }
  return line;
}

// Every kind of float: any bit pattern, short decimals, halves of a last place, the edges of the fields.
class Values {
 public:
  explicit Values(unsigned seed) : random_(seed) {}

  float Next() {
    switch (Pick(9)) {
      case 0: return std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
      case 1: return Decimal(std::to_string(Pick(10'000'000)), Pick(24) - 14);
      case 2: return Decimal(std::to_string(Pick(100'000)) + "5", -Pick(9) - 1);  // a half
      case 3: return Decimal(std::string(Pick(12), '9') + std::string(Pick(8), '9') + "5", -Pick(9) - 1);
      case 4: return Decimal(std::to_string(Pick(1'000)) + std::string(Pick(6), '9') + "4", -Pick(8) - 1);
      case 5:
        return static_cast<float>(Pick(1 << 20)) +
               static_cast<float>(Pick(16)) / 16;  // halves of the 7th digit
      case 6: return std::uniform_real_distribution<float>(-1, 1)(random_) * std::pow(10.0F, Pick(16) - 8);
      case 7: return static_cast<float>(Pick(200'000)) - 100'000;
      default: {
        constexpr float kEdges[] = {0, -0.0F, INFINITY, -INFINITY, NAN, 1e-45F, 3.4028235e38F, 0.5F, -0.5F};
        return kEdges[Pick(std::size(kEdges))];
      }
    }
  }

  double NextDouble() {
    switch (Pick(3)) {
      case 0: return std::bit_cast<double>(static_cast<std::uint64_t>(random_()) << 32 | random_());
      case 1:
        return std::strtod((std::to_string(Pick(100'000'000)) + "5e" + std::to_string(-Pick(12))).c_str(),
                           nullptr);
      default: return Next();
    }
  }

  int NextInt() {
    return Pick(2) ? static_cast<int>(random_()) : static_cast<int>(Pick(2'000'000)) - 1'000'000;
  }

  int Pick(std::size_t n) { return static_cast<int>(random_() % n); }

 private:
  float Decimal(const std::string& digits, int exponent) {
    const float value = std::strtof((digits + "e" + std::to_string(exponent)).c_str(), nullptr);
    return Pick(2) ? -value : value;
  }

  std::mt19937 random_;
};

// A tenth as many under the sanitizers, which take ten times as long.
#ifdef __SANITIZE_ADDRESS__
constexpr int kUsualCount = 100'000;
#else
constexpr int kUsualCount = 1'000'000;
#endif
const int kCount = test::Setting("GORVAN_NUMBERS", kUsualCount);

// The number fields of the listings and files, and the print masks of the element table.
const std::vector<std::string> kListingFields = {
    "##",          "###",         "###.##",       "###.###",       "####.####",   "####.#####",
    "#####.###",   "#####.####",  "######.#####", "######.######", "#.##",        ".##",
    "###########", "#########.#", "########.##",  "#######.###",   "######.####", "#####.#####",
    "####.######", "###.#######", "###.######"};

TEST(NumberMasks, ListingNumbersAreWhatThePlainFormatterWrites) {
  Values values(1);
  for (int i = 0; i < kCount; ++i) {
    const std::string& field = kListingFields[i % kListingFields.size()];
    const float value = values.Next();
    ASSERT_EQ(FormatListing(field, {value}), PlainListingNumber(value, field)) << field << " " << value;
    const double precise = values.NextDouble();
    ASSERT_EQ(ListingNumber(precise, field), PlainListingNumber(precise, field)) << field << " " << precise;
  }
}

// The floats next to a decimal x: the nearest and `steps` on either side.
std::vector<float> Around(double x, int steps) {
  std::vector<float> floats;
  float below = static_cast<float>(x), above = below;
  floats.push_back(below);
  for (int i = 0; i < steps; ++i) {
    floats.push_back(below = std::nextafter(below, -INFINITY));
    floats.push_back(above = std::nextafter(above, INFINITY));
  }
  return floats;
}

// Where a field's rounding is a close call: next to the halves of its last place, and next to the points
// where the binary value stops deciding it (a millionth of the scaled value from a half).
TEST(NumberMasks, ListingNumbersNextToAHalfAreWhatThePlainFormatterWrites) {
  Values values(5);
  for (const std::string& field : kListingFields) {
    const std::size_t point = field.find('.');
    const int places = point == std::string::npos ? 0 : static_cast<int>(field.size() - point - 1);
    for (int i = 0; i < kCount / 500; ++i) {
      const double half = values.Pick(1 << values.Pick(21)) + 0.5;
      for (const double scaled : {half, half * (1 + 1e-6), half * (1 - 1e-6), half * (1 + 5e-7)}) {
        for (float value : Around(scaled / std::pow(10.0, places), 3)) {
          if (values.Pick(2)) value = -value;
          ASSERT_EQ(FormatListing(field, {value}), PlainListingNumber(value, field)) << field << " " << value;
        }
      }
    }
  }
}

// Floats that lie exactly halfway between two numbers of 7 digits, with each count of places after the
// point: M / 2^(d + 1) * 10^d = M * 5^d / 2 for an odd M.
std::vector<float> HalvesOfTheSeventhDigit(Values& values) {
  std::vector<float> floats;
  for (int places = 0; places <= 10; ++places) {
    const double unit = std::pow(5.0, places) / 2;
    const int first = static_cast<int>(std::ceil(1e6 / unit)), last = static_cast<int>(std::ceil(1e7 / unit));
    for (int i = 0; i < 20; ++i) {
      const int odd = (first + values.Pick(last - first)) | 1;
      if (odd * unit < 1e7) floats.push_back(std::ldexp(static_cast<float>(odd), -(places + 1)));
    }
  }
  return floats;
}

TEST(NumberMasks, ListingNumbersOnHalvesOfTheSeventhDigitAreWhatThePlainFormatterWrites) {
  Values values(8);
  for (const float half : HalvesOfTheSeventhDigit(values)) {
    for (const std::string& field : kListingFields) {
      for (const float value : {half, -half})
        ASSERT_EQ(FormatListing(field, {value}), PlainListingNumber(value, field)) << field << " " << value;
    }
  }
}

// Next to short decimals, to the halves of the 7th digit, on them and on the powers of two and of ten,
// where a float's neighbours do not lie evenly around it or its digits change in number.
TEST(NumberMasks, TheShortestFormOfCloseCallsIsWhatThePlainFormatterWrites) {
  std::vector<float> floats;
  for (int power = -30; power <= 30; ++power) floats.push_back(std::ldexp(1.0F, power));
  for (int power = -6; power <= 9; ++power) {
    for (const float value : Around(std::pow(10.0, power), 3)) floats.insert(floats.end(), {value, -value});
  }
  Values values(6);
  for (const float value : HalvesOfTheSeventhDigit(values)) floats.insert(floats.end(), {value, -value});
  for (int i = 0; i < kCount / 10; ++i) {
    const double unit = std::pow(10.0, values.Pick(17) - 11);
    const double shortDecimal = values.Pick(1 << values.Pick(24)) * unit;
    const double half = (values.Pick(9'000'000) + 1'000'000.5) * unit;
    for (const double x : {shortDecimal, half}) {
      for (const float value : Around(x, 2)) floats.push_back(values.Pick(2) ? -value : value);
    }
  }
  for (const float value : floats) ASSERT_EQ(Shortest(value), PlainShortest(value)) << value;
}

TEST(NumberMasks, TheShortestFormIsWhatThePlainFormatterWrites) {
  Values values(2);
  std::string line = "1,";
  for (int i = 0; i < kCount; ++i) {
    const float value = values.Next();
    const std::string plain = PlainShortest(value);
    ASSERT_EQ(Shortest(value), plain) << value;
    line.resize(2);
    AppendShortest(line, value);
    ASSERT_EQ(line, "1," + plain);
  }
}

TEST(NumberMasks, ScreenNumbersAreWhatThePlainFormatterWrites) {
  const ScreenMask masks[] = {
      {"##"},
      {"###"},
      {"##########"},
      {"##.##", 2, true},
      {"###.###", 3, true},
      {"#.#####", 5, true},
      {"#####.####", 4, true},
      {"#####.#####", 5, true},
      {"#######.##", 2, true},
      {"########.#", 1, true},
      {"######.###", 3, true},
      {"####.#####", 5, true},
      {"###.######", 6, true},
      {"#########,", 0, false, true},
      {"##########,", 0, false, true},
      {"#,###.##", 2, true, true},
      {".##", 2, true, false, false, false, false},
      {"+##.#", 1, true, false, true},
      {"$$###", 0, false, false, false, true},
      {"**##.##", 2, true, false, false, false, true, '*'},
      {"+**$#,###", 0, false, true, true, true, true, '*'},
  };
  Values values(3);
  for (int i = 0; i < kCount; ++i) {
    const ScreenMask& mask = masks[i % std::size(masks)];
    const float value = values.Next();
    ASSERT_EQ(FormatNumber(value, mask.mask), PlainScreenNumber(value, mask)) << mask.mask << " " << value;
    const int whole = values.NextInt();
    ASSERT_EQ(FormatNumber(whole, mask.mask), PlainScreenNumber(whole, mask)) << mask.mask << " " << whole;
  }
}

// What TakeNumber reads, by std::from_chars alone.
std::optional<float> PlainTakeNumber(std::string_view& text) {
  while (text.starts_with(' ') || text.starts_with('\t')) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;
  std::string copy(text);
  float value = 0;
  auto read = std::from_chars(copy.data(), copy.data() + copy.size(), value);
  const std::size_t end = read.ptr - copy.data();
  if (end < copy.size() && (copy[end] == 'D' || copy[end] == 'd')) {
    copy[end] = 'E';
    read = std::from_chars(copy.data(), copy.data() + copy.size(), value);
  }
  if (read.ec != std::errc{}) return std::nullopt;
  text.remove_prefix(read.ptr - copy.data());
  return negative && value != 0 ? -value : value;
}

// The half between two floats, and the decimals a unit of their last place on either side of it: where digits
// read by the tens would round twice, once to a double and then to a float.
std::string HalfwayText(Values& values) {
  const float below = std::ldexp(static_cast<float>(values.Pick(1 << 23) + (1 << 23)), values.Pick(34) - 36);
  const double half = (static_cast<double>(below) + std::nextafter(below, INFINITY)) / 2;
  const int places = values.Pick(12);
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", places, half + (values.Pick(3) - 1) * std::pow(10.0, -places));
  return text;
}

// Texts that begin as a number, or nearly: digits around a point, with or without an exponent or what a
// cell may hold behind a number.
std::string NumberText(Values& values) {
  const char* starts[] = {"", "", "", "-", "+", " ", "\t-", "--", "+-", "x"};
  const char* ends[] = {"",    "",     "",     "",     "e5", "E-3", "D2",   "d+07", "e",    "E+", ".3",
                        ".",   "x",    ",5",   "(3)",  " 7", "%",   "+-.3", "e40",  "e-50", "-1", "0x1p3",
                        "e38", "e-38", "e-45", "e-46", "D",  "d-3", " ",    "\t,",  ", 1"};
  std::string text = starts[values.Pick(std::size(starts))];
  if (values.Pick(4) == 0) text += std::string(values.Pick(4), '0');
  std::string digits;
  for (int n = values.Pick(values.Pick(8) == 0 ? 60 : 19); n > 0; --n)
    digits += static_cast<char>('0' + values.Pick(10));
  if (values.Pick(5) > 0) digits.insert(values.Pick(digits.size() + 1), ".");
  if (values.Pick(8) == 0) digits = Shortest(values.Next());
  if (values.Pick(8) == 0) digits = HalfwayText(values);
  return text + digits + ends[values.Pick(std::size(ends))];
}

TEST(NumberMasks, NumbersAreReadAsStdFromCharsReadsThem) {
  Values values(7);
  for (int i = 0; i < kCount; ++i) {
    const std::string text = NumberText(values);
    std::string_view rest = text, plainRest = text;
    const std::optional<float> number = TakeNumber(rest), plain = PlainTakeNumber(plainRest);
    ASSERT_EQ(number.has_value(), plain.has_value()) << text;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(number.value_or(0)),
              std::bit_cast<std::uint32_t>(plain.value_or(0)))
        << text;
    ASSERT_EQ(rest, plainRest) << text;
  }
}

// With up to eight items, as a caller writes them.
std::string Listing(const ListingMask& mask, const std::vector<ListingItem>& items) {
  std::string line = "> ";
  const auto at = [&](std::size_t i) { return items[i]; };
  switch (items.size()) {
    case 0: mask.AppendTo(line, {}); break;
    case 1: mask.AppendTo(line, {at(0)}); break;
    case 2: mask.AppendTo(line, {at(0), at(1)}); break;
    case 3: mask.AppendTo(line, {at(0), at(1), at(2)}); break;
    case 4: mask.AppendTo(line, {at(0), at(1), at(2), at(3)}); break;
    case 5: mask.AppendTo(line, {at(0), at(1), at(2), at(3), at(4)}); break;
    case 6: mask.AppendTo(line, {at(0), at(1), at(2), at(3), at(4), at(5)}); break;
    case 7: mask.AppendTo(line, {at(0), at(1), at(2), at(3), at(4), at(5), at(6)}); break;
    default: mask.AppendTo(line, {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)}); break;
  }
  return line;
}

TEST(NumberMasks, ListingLinesAreWhatThePlainFormatterWrites) {
  const std::string masks[] = {
      R"(  \   \  ###.##  ###.##  )",
      R"(\\  \          \ ###.##  \              \ ###.##)",
      "Ol  ###.## Qtz ###.##  Di  ###.## Pl  ###.##  Qtz ###.## Qtz ###.##  Cpx ###.##",
      "###.##, ###.##",
      ",###.##",
      R"(\   \  ###.##   \ \  ###.##)",
      "Total  ###.##",
      R"(\        \#####.####    #####.####)",
      "       ##        ##   ",
      R"(## - \           \ : ##)",
      R"(## - \     \  )",
      R"(## - \                  \: ##)",
      "    ###    ",
      "  #####.###",
      R"(       \  \)",
      "### (SEQ)",
      R"(  \      \)",
      " ####.####",
      R"(The first mineral to disappear would be \        \ at F = ###.##%)",
      " Degree of melting: ###.## %",
      R"(  \  \      #####.####      #####.####     #####.####)",
      R"(  \  \  #####.####         \  \  #####.####)",
      "Calculated source composition at ###.##% partial melting",
      R"(\        \      #####.###)",
      "Degree of melting too large. It will be set to ###.##%",
      R"(   \            \    ###.##%)",
      R"(    \        \      ###.##%)",
      R"(               \        \     ###.##%)",
      "F = ##.#%. .## #.# \\ \\\\ ## \\",
  };
  const char* names[] = {"", "Ol", "Olivine", "Clinopyroxene and more", "La", "Plagioclase"};
  Values values(4);
  for (int i = 0; i < kCount / 10; ++i) {
    const std::string& mask = masks[i % std::size(masks)];
    std::vector<ListingValue> plain;
    plain.reserve(8);  // the items point into it
    std::vector<ListingItem> items;
    for (int n = values.Pick(9); n > 0; --n) {
      if (values.Pick(2)) {
        plain.push_back({names[values.Pick(std::size(names))]});
        items.emplace_back(plain.back().text);
      } else {
        plain.push_back({"", values.Next()});
        items.emplace_back(plain.back().number);
      }
    }
    ASSERT_EQ(Listing(ListingMask(mask), items), "> " + PlainListing(mask, plain)) << mask;
  }
}

}  // namespace
}  // namespace gorvan
