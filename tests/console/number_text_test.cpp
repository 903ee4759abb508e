/*
 * Checks the conversions between numbers and text, and the rounding functions, on tables of
 * hand-picked edge cases with their exact results.
 */
#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "console/rounding.h"

namespace gorvan {
namespace {

// Plain notation runs from .0001 to 9999999, and an exponent is used outside it. At most seven
// digits are written: 0.99999994 needs eight, so it is rounded to .9999999.
TEST(NumberText, ShortestForm) {
  const std::pair<float, const char*> cases[] = {
      {0, "0"},
      {-0.0F, "0"},
      {0.5F, ".5"},
      {-12.25F, "-12.25"},
      {1200, "1200"},
      {0.0001F, ".0001"},
      {0.00001F, "1E-05"},
      {9999999, "9999999"},
      {1e7F, "1E+07"},
      {-2.5e-20F, "-2.5E-20"},
      {1 / 3.0F, ".3333333"},
      {0.703125F, ".703125"},
      {99.999996F, "99.99999"},
      {0.99999994F, ".9999999"},
      {NAN, "-"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Shortest(value), text);
  EXPECT_EQ(SpacedShortest(3.85F) + SpacedShortest(-2), " 3.85-2");
}

// Digits are dropped by rounding, which can change the notation: 9.9999E-05 needs ten places, and
// cut to three digits for a width of 8 it becomes 1.00E-04, written as .0001.
TEST(NumberText, ANumberTooLongForItsPlaceLosesDigitsButNotItsSize) {
  const std::tuple<float, int, const char*> cases[] = {
      {5.678912e-5F, 10, "5.6789E-05"},
      {-5.678912e12F, 9, "-5.68E+12"},
      {0.0001234567F, 10, ".000123457"},
      {9.9999e-5F, 8, ".0001"},
      {12.25F, 5, "12.25"},
      {1234567, 5, "1E+06"},
      {99.96F, 3, "100"},
  };
  for (const auto& [value, width, text] : cases) EXPECT_EQ(Shortest(value, width), text);
}

TEST(NumberText, ReadsTheNumberAtTheStart) {
  const std::pair<const char*, float> cases[] = {
      {" 25 ", 25}, {"+.5x", 0.5F}, {"-1.5E-3", -0.0015F}, {"1D2", 100}, {"1,5", 1}, {"3e", 3},
      {"5.", 5},    {".", 0},       {"n.d.", 0},           {"<0.1", 0},  {"nan", 0}, {"inf", 0},
      {"1e99", 0},  {"--1", 0},     {"0x10", 0},
  };
  // LeadingNumber gives 0 both for a zero and for text it cannot read, while ParseNumber tells
  // them apart and accepts nothing but blanks around the number.
  for (const auto& [text, value] : cases) EXPECT_EQ(LeadingNumber(text), value) << text;
  EXPECT_EQ(ParseNumber(" -2 "), -2);
  for (const char* text : {"", "2x", "1e99", "-"}) EXPECT_FALSE(ParseNumber(text)) << text;
}

struct Masked {
  const char* mask;
  float value;
  const char* text;
};

// A number too wide keeps its last digits behind a percent sign: 99.5 in ## rounds to 100 and
// leaves %0. Halves are judged on the decimal digits, so 2.675F gives 2.68 although its binary
// value lies just below. A malformed mask gives an empty text.
TEST(NumberText, ScreenMasksKeepTheirWidth) {
  const Masked cases[] = {
      {"###", 1234, "%34"},
      {"###.##", 3.14159F, "  3.14"},
      {"###.##", 12, " 12.00"},
      {"###.##", -0.5F, " -0.50"},
      {"#,###", 1234, "1,234"},
      {".##", 0.125F, ".13"},
      {"##", 99.5F, "%0"},
      {"**##.##", -12.5F, "*-12.50"},
      {"###.##", 1.5e-3F, "  0.00"},
      {"#.##", 0.005F, "0.01"},
      {"#.##", 2.675F, "2.68"},
      {"+$$##", 5, "  +$5"},
      {"#########", 2.5e7F, " 25000000"},
      {"##-", 1, ""},
      {"+", 1, ""},
      {"##.#", INFINITY, "----"},
  };
  for (const auto& [mask, value, text] : cases) EXPECT_EQ(FormatNumber(value, mask), text) << mask;
  // Passed as an int, because a float would round 99,999,999 to 100,000,000.
  EXPECT_EQ(FormatNumber(99'999'999, "#########,"), "99,999,999");
}

// Unlike a screen mask, a listing field grows rather than lose digits, so 999.995 in ###.## takes
// eight characters. Output stops at the first field that has no item left.
TEST(NumberText, ListingMasksWriteEveryNumberWhole) {
  const Masked cases[] = {
      {"###.##", 999.995F, "%1000.00"},
      {"###.##", -100, "%-100.00"},
      {"#.##", -0.5F, "-.50"},
      {"##.##", 0.5F, " 0.50"},
      {"##.##", -0.001F, " 0.00"},
      {"F = ##.#%.", 2.25F, "F =  2.3%."},
      {"##.#", NAN, "----"},
      {"## of ##", 3, " 3 of "},
  };
  for (const auto& [mask, value, text] : cases) EXPECT_EQ(FormatListing(mask, {value}), text) << mask;
  // The backslashes count towards the width, so each text field here is four characters wide.
  EXPECT_EQ(FormatListing(R"(\  \|\  \|##)", {"Olivine", "La", 7}), "Oliv|La  | 7");
}

// Nearest takes halves to the even neighbour, HalfAway takes them away from zero, and WholePart
// rounds down, even below zero.
TEST(Rounding, IsSafeForEveryValue) {
  EXPECT_EQ(Nearest(2.5), 2);
  EXPECT_EQ(HalfAway(-2.5), -3);
  EXPECT_EQ(WholePart(-0.5), -1);
  EXPECT_EQ(Nearest(NAN), 0);
  EXPECT_GT(Nearest(INFINITY), 32767);
}

}  // namespace
}  // namespace gorvan
