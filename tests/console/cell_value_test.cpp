/*
 * Checks how ReadCell sorts the text of a table cell into a number, a value that was not
 * determined, or damage, and what WhyDamaged says about the last. Fixed lists cover the spellings
 * of each kind. Two further tests write floats as text and read them back, the second with stray
 * characters put in and with strtof as the judge. A typing error must end as damage, not as a
 * different number.
 */
#include "console/cell_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <regex>
#include <string>

namespace gorvan {
namespace {

using Kind = CellValue::Kind;

TEST(CellValue, NumbersAreReadWhole) {
  // An uncertainty after the number is read over, whether in brackets or after a plus-minus; \xF1
  // is that sign in code page 437. D marks an exponent as in Fortran, so 1D2 is 100.
  const std::pair<const char*, float> cases[] = {
      {"49.5", 49.5F},
      {" 25 ", 25},
      {"\t-3\t", -3},
      {"+.5", 0.5F},
      {"-0", 0},
      {"5.", 5},
      {"1e5", 1e5F},
      {"-1.5E-3", -0.0015F},
      {"1D2", 100},
      {"2.5d-1", 0.25F},
      {"12.5(3)", 12.5F},
      {"12.5 (0.3)", 12.5F},
      {"12.5+-.3", 12.5F},
      {"12.5 +/- 0.3", 12.5F},
      {"12.5\xF1.3", 12.5F},
      {"3e38", 3e38F},
      {"1E-38", 1e-38F},
      {"0", 0},
  };
  for (const auto& [text, number] : cases) {
    const CellValue cell = ReadCell(text);
    EXPECT_EQ(cell.kind, Kind::Number) << text;
    EXPECT_EQ(cell.number, number) << text;
    // -0 must come in as plain zero. The comparison above cannot tell, since -0 equals 0, so the
    // sign bit is looked at.
    EXPECT_FALSE(std::signbit(cell.number) && cell.number == 0) << text;
  }
}

TEST(CellValue, WordsWithoutDigitsAndLimitsAreNotDetermined) {
  // A limit counts as not determined whatever follows its sign, so <0,5 belongs here although 49,5
  // with its comma is damaged.
  for (const char* text :
       {"",  "   ", "n.d.", "N.D.", "nd",    "n/a",  "NA",    "b.d.l.", "bdl",  "BD",    "tr",  "Tr.",
        "-", "--",  ".",    "?",    "trace", "<0.5", "< 0.5", "<.1",    "<LOD", ">1000", "<0,5"}) {
    const CellValue cell = ReadCell(text);
    EXPECT_EQ(cell.kind, Kind::NotDetermined) << '"' << text << '"';
    EXPECT_EQ(cell.number, 0) << text;
  }
}

TEST(CellValue, WhatMeantANumberAndIsNoneIsDamaged) {
  // Too small is refused like too large: as a float 1e-50 would become 0 and pass for a measured
  // zero. The words inf and nan have no digits but are still damaged, not undetermined.
  const std::pair<const char*, const char*> cases[] = {
      {"5O.21", "is not a number."},
      {"15O", "is not a number."},
      {"1.2.3", "is not a number."},
      {"49.1.2", "is not a number."},
      {".5.", "is not a number."},
      {"1e", "is not a number."},
      {"1d", "is not a number."},
      {"56.42a", "is not a number."},
      {"56.42%", "is not a number."},
      {"12 ppm", "is not a number."},
      {"12-", "is not a number."},
      {"5-3", "is not a number."},
      {"-.-5", "is not a number."},
      {"+-3", "is not a number."},
      {"--1", "is not a number."},
      {"0x10", "is not a number."},
      {"1 250", "is not a number."},
      {"O5", "is not a number."},
      {"12.5(", "is not a number."},
      {"12.5(x)", "is not a number."},
      {"12.5+-", "is not a number."},
      {"###", "is not a number."},
      {"49,5", "has a comma. Numbers must have a decimal point."},
      {"1,250", "has a comma. Numbers must have a decimal point."},
      {"1e39", "is beyond the numbers that can be stored."},
      {"-1e39", "is beyond the numbers that can be stored."},
      {"1e999", "is beyond the numbers that can be stored."},
      {"1e-50", "is beyond the numbers that can be stored."},
      {"inf", "is beyond the numbers that can be stored."},
      {"-Infinity", "is beyond the numbers that can be stored."},
      {"nan", "is not a number."},
      {"-NaN", "is not a number."},
  };
  for (const auto& [text, why] : cases) {
    EXPECT_EQ(ReadCell(text).kind, Kind::Damaged) << text;
    EXPECT_EQ(WhyDamaged(text), '"' + std::string(text) + "\" " + why);
  }
  EXPECT_EQ(ReadCell(std::string(49, '9')).kind, Kind::Damaged);
  // The message quotes just the first 20 characters, so a long cell cannot fill the line.
  EXPECT_EQ(WhyDamaged(std::string(49, '9')),
            '"' + std::string(20, '9') + "\" is beyond the numbers that can be stored.");
}

// Every float, written with all its digits, reads back as itself.
TEST(CellValue, WrittenFloatsReadBack) {
  for (const float value : {FLT_MIN, -FLT_MIN, FLT_MAX, -FLT_MAX, 1e-7F, 0.1F, 123456.7F, 16777216.0F}) {
    char text[40];
    // Nine significant digits are enough to tell any two floats apart.
    std::snprintf(text, sizeof text, "%.9g", value);
    const CellValue cell = ReadCell(text);
    EXPECT_EQ(cell.kind, Kind::Number) << text;
    EXPECT_EQ(cell.number, value) << text;
  }
}

// Numbers written as programs write them, each also with one character more. A plain number, as a pattern
// that knows nothing of the reader finds it and strtof reads it, comes in as just that number, and everything
// else is damaged: no typing error passes for another number.
TEST(CellValue, EveryTextWithDigitsIsItsOwnNumberOrDamaged) {
  const std::regex plain(R"( *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eEdD][+-]?[0-9]+)? *)");
  std::mt19937 random(7);
  const char* const formats[] = {"%g", "%.9g", "%e", "%.3f", "%.0f", "%E", "%.2e"};
  const std::string inserts = "0123456789O.,%a+-eEdD ";
  int numbers = 0;
  for (int i = 0; i < 20000; ++i) {
    // A fraction from 0 to 1 times a power of two from -130 to 129 reaches past both ends of the
    // normal floats. What overflows to infinity is skipped below.
    const float value =
        std::ldexp(static_cast<float>(random() % 100000) / 99999, static_cast<int>(random() % 260) - 130) *
        (random() % 2 ? 1 : -1);
    if (!std::isfinite(value)) continue;
    // The longest text is %.3f of a number near 3.4e38: sign, 39 digits, point and 3 decimals make
    // 44 characters.
    char written[64];
    std::snprintf(written, sizeof written, formats[random() % std::size(formats)], value);
    std::string text = written;
    // One text in four stays as written; the others get a character at a random place, the end
    // included.
    if (random() % 4 != 0) text.insert(random() % (text.size() + 1), 1, inserts[random() % inserts.size()]);

    const CellValue cell = ReadCell(text);
    if (std::regex_match(text, plain)) {
      std::string e = text;
      // strtof does not know D as an exponent.
      std::ranges::replace(e, 'd', 'e');
      std::ranges::replace(e, 'D', 'e');
      // strtof sets errno on failure but does not clear it on success.
      errno = 0;
      const float expected = std::strtof(e.c_str(), nullptr);
      // ERANGE can also come with a tiny result that is still not zero, and that counts as held.
      // Infinity and zero with ERANGE do not, and such texts go on to the check for damage.
      const bool holds = errno == 0 || (errno == ERANGE && std::isfinite(expected) && expected != 0);
      if (holds) {
        ++numbers;
        ASSERT_EQ(cell.kind, Kind::Number) << text;
        ASSERT_EQ(cell.number, expected) << text;
        continue;
      }
    }
    ASSERT_EQ(cell.kind, Kind::Damaged) << text;
  }
  // Makes sure that the branch for numbers was really used, and that not nearly all texts went to
  // the check for damage.
  EXPECT_GT(numbers, 5000);
}

}  // namespace
}  // namespace gorvan
