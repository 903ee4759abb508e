/*
 * Counts samples in ranges of a variable and checks the table, the bar graph on the screen and the
 * saved PIC file. One test calls the range functions directly; the others run FrequencyMenu on
 * eight silica values. Their scripts follow the menu's order: choose an element, determine the
 * ranges, then plot what was counted. Expected counts and heights follow from those eight values.
 */
#include "discrim/frequency.h"

#include "discrim/frequency_menu.h"
#include "support/pic_decoder.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using namespace discrim;

// The 101 values from 0.10 to 1.10 go into 100 ranges of 0.01. Each value sits on a lower bound,
// so a bound that crept upwards by rounding would push its value into the range before. The last
// range also takes its upper end, and so holds both 1.09 and 1.10.
TEST(FrequencyRanges, AutomaticOnesNeitherDriftNorLoseTheHighestSample) {
  std::vector<float> values;
  for (int i = 10; i <= 110; ++i) values.push_back(static_cast<float>(i) / 100);
  std::vector<FrequencyRange> ranges = AutomaticRanges(0.1F, 1.1F, 100);
  CountInRanges(ranges, values);
  for (const FrequencyRange& range : ranges)
    EXPECT_EQ(range.count, &range == &ranges.back() ? 2 : 1) << range.low;
}

class Drulle : public SuiteTest {
 protected:
  // In ranges of 5 from 40 to 60 these give the counts 1, 0, 2 and 5, which the tests below rely
  // on.
  Drulle() {
    for (const double silica : {40, 50, 50, 55, 55, 55, 58, 60})
      AddSample(shared.data, "S", {{var::SiO2, silica}});
  }

  // Enter takes the first element of the list, SiO2, and "n" declines the logarithm.
  const Step silica = {Choose("Choose an Element"), Key::Enter, Type("n"), Choose("Determine")};
};

TEST_F(Drulle, BarsAreMeasuredAgainstTheAxisAsLabelled) {
  // No ranges at all, the 0, is refused and asked again. In the plot the Y axis is made to begin
  // at 1 and ends at the highest count, 5, so a count of 2 stands (2 - 1) / (5 - 1) = a quarter of
  // the way up, not two fifths.
  Run(FrequencyMenu, {silica,
                      Choose("Automatic"),
                      Sees("Minimum value 40   Maximum value 60"),
                      Key::Enter,
                      Key::Enter,
                      Fill("0"),
                      Fill("4"),
                      SeesAt(8, 3, " 3         50        55        2"),
                      SeesAt(9, 3, " 4         55        60        5"),
                      Key::Enter,
                      Choose("Choose an Element"),
                      Key::Down,
                      Key::Enter,
                      Key::Enter,  // another element does not rename what was counted
                      Choose("Plot the Graph"),
                      Fill("1"),
                      Key::Enter,
                      Fill("1"),
                      Type("nMine"),
                      Key::Enter,
                      Sees("\nSiO2  (wt %)\n"),
                      Sees("No. of Samples:  8"),
                      Do([&] {
                        // The box is 50 to 589 by 84 to 451, and a count of 2 a quarter of its height.
                        EXPECT_EQ(machine.video.Pixel({380, 84 + 90}), shared.display.fillColour);
                        // A quarter of the 367 pixels is just under 92, so 90 is still inside the
                        // bar and 94 above it.
                        EXPECT_EQ(machine.video.Pixel({380, 84 + 94}), 0);
                      }),
                      Type("ps"),
                      SaveAs("H")});
  const PicPicture picture = DecodePic(ReadFile("H.PIC"));
  // Three lines are stored for a bar and its top comes last, so tops are found by stepping back
  // from the end of the file in threes.
  const auto topOfBar = [&](std::size_t fromLast) {
    return picture.lines[picture.lines.size() - 1 - 3 * fromLast].points;
  };
  EXPECT_THAT(topOfBar(0), testing::ElementsAre(Point{2900, 2041}, Point{2325, 2041}));
  // The frame is 2300 wide, 575 for each of four bars, and 1771 high, of which a quarter is cut to
  // 442.
  EXPECT_THAT(topOfBar(1), testing::ElementsAre(Point{2325, 270 + 442}, Point{1750, 270 + 442}));
  EXPECT_EQ(picture.Find("       2").at.y, 270 + 442 - 45);
  EXPECT_EQ(picture.Find("Mine").at, (Point{500, 2131}));
}

TEST_F(Drulle, SpecificRangesAreHalfOpenAndMayBeGivenInPercent) {
  // The ends 60 and 55 are put in order, and the empty range 5 to 5 is asked again. From 55 to 60
  // there are four samples, as 60 itself is outside; below 51 there are three. Of eight samples
  // that is 50 % and 37.5 %, shown as 38.
  Run(FrequencyMenu, {silica, Choose("Specific"), Fill("60"), Fill("55"), Fill("5"), Fill("5"), Fill("0"),
                      Fill("51"), Key::Enter, Key::Enter, SeesAt(6, 3, " 1         55        60        4"),
                      SeesAt(7, 3, " 2         0         51        3"), Type("p"), Choose("Plot the Graph"),
                      Sees("Lowest  Y-value: 38"), Sees("Highest Y-value: 50")});
}

TEST_F(Drulle, ABoundOfZeroIsZeroAndNoNumberRunsIntoTheNext) {
  // Only the first sample has K2O, and the logarithm of 1 is 0. It has to fall in the range that
  // begins at 0, although -.6 + 3 * .2 need not be exactly 0 in floating point.
  shared.data.analysisValues[0][var::K2O] = 1;
  shared.data.analysisValues[0][var::Os] = 5.678912e-5F;
  // From 2E-5 to 1.1E-4 in seven ranges the width is 1.2857E-5, so the third runs from 4.571E-5 to
  // 5.857E-5 and holds the first sample.
  shared.data.analysisValues[1][var::Os] = 1.1e-4F;
  const auto element = [](const char* name, const char* log) {
    return Step{Choose("Choose an Element"), Choose(name), Type(log), Choose("Determine")};
  };
  Run(FrequencyMenu, {element("K2O", "y"),
                      Choose("Automatic"),
                      Fill("-.6"),
                      Fill("1"),
                      Fill("8"),
                      SeesAt(8, 3, " 3        -.2        0         0"),
                      SeesAt(9, 3, " 4         0         .2        1"),
                      Key::Enter,
                      Choose("Determine"),
                      Choose("Specific"),
                      Fill("-99"),
                      Fill("99"),
                      Key::Enter,
                      Key::Enter,
                      SeesAt(6, 3, " 1        -99        99        1"),
                      Key::Enter,  // the others have no logarithm
                      element("Os", "n"),
                      Choose("Automatic"),
                      Fill("2E-5"),
                      Key::Enter,
                      Fill("7"),
                      SeesAt(8, 3, " 3         4.571E-05 5.857E-05 1"),
                      Key::Enter,
                      Choose("Determine"),
                      Choose("Exit"),
                      Do([&] { shared.data.analysisValues[1][var::Os] = 0; }),
                      Choose("Determine"),
                      Choose("Automatic"),
                      Key::Enter,
                      SeesAt(7, 16, "5.6789E-05")});
}

TEST_F(Drulle, NarrowRangesAreLabelledWithTheirBounds) {
  // Four ranges over 0.06 are 0.015 wide, so labels need three decimals to tell the bounds apart.
  Run(FrequencyMenu,
      {silica, Choose("Automatic"), Fill("50"), Fill("50.06"), Fill("4"), Key::Enter,
       Choose("Plot the Graph"), Key::Enter, Fill("5"), Fill("1"), Type("y"), Sees("\n50.015\n")});
}

TEST_F(Drulle, TheYAxisIsNumberedLikeAnyOther) {
  Run(FrequencyMenu, {silica, Choose("Automatic"), Times(2, Key::Enter), Fill("4"), Key::Enter,
                      Choose("Plot the Graph"), Key::Enter, Fill("17"), Fill("5"), Type("y"), Sees("\n15\n"),
                      Sees("\n17\n"), Type("ps"), SaveAs("H")});
  const PicPicture picture = DecodePic(ReadFile("H.PIC"));
  // The axis runs from 0 to 17 in steps of 5. 15 / 17 of 1771 is cut to 1562, and the end is
  // numbered although no step falls on it. A label sits 45 below the height that it names.
  EXPECT_EQ(picture.Find("      15").at.y, 270 + 1562 - 45);
  EXPECT_EQ(picture.Find("      17").at.y, 2041 - 45);
}

TEST_F(Drulle, AHundredRangesScrollAndAreAllShown) {
  // The hundredth range closes the entry by itself. A screen lists 30 ranges in two columns of 15
  // rows, so range 31 opens the second screen and range 100 is the tenth row of the fourth.
  Run(FrequencyMenu,
      {silica, Choose("Specific"), Times(99, {Fill("1"), Fill("2")}), SeesAt(24, 3, "Range 100"), Fill("1"),
       Fill("99"), SeesAt(20, 40, " 30 "), Key::Enter, SeesAt(6, 3, " 31 "), Key::Enter, Key::Enter,
       SeesAt(15, 3, " 100       1         99        8"), Sees("Value or Percent")});
}

TEST_F(Drulle, EndsThatWillNotDoCanBeLeft) {
  // No sample has TiO2, so there are no ends to offer, and accepting them as they are leads back
  // to the question. Esc has to lead out of it, step by step, until the menu returns.
  const Ending ending =
      Run(FrequencyMenu,
          {Choose("Choose an Element"), Choose("TiO2"), Type("y"), Choose("Determine"), Choose("Automatic"),
           Key::Enter, Key::Enter, Sees("Begin Range"), Key::Esc, Key::Esc, Choose("Plot"), Key::Esc});
  EXPECT_TRUE(ending.returned);
}

}  // namespace
}  // namespace gorvan::test
