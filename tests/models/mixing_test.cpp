/*
 * Drives the mixing module with scripted keys and checks what it shows on screen, prints, lists in
 * a file and draws as a picture. Run plays the steps in order, and a Sees among them is a check
 * made at that very point, so moving a step changes what is tested. The fixture's enterModel puts
 * in one model whose mixtures are easy to work out, and tests that need other numbers type their
 * own in the same order. Samples are placed in shared.data before Run. Name matching and the
 * arithmetic of MixedVariable are also tested without the menus.
 */
#include <cmath>

#include "models/mixing_menu.h"
#include "models/mixing_model.h"
#include "platform/codepage.h"
#include "platform/hosts/terminal_picture.h"
#include "support/pic_decoder.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using models::MixedVariable;
using models::MixingMain;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The prompts take these texts in the order they come, so one too many or too few shifts all later
// answers to the wrong prompt.
Step FillAll(std::initializer_list<const char*> texts) {
  Steps steps;
  for (const char* text : texts) steps.push_back(Fill(text));
  return steps;
}

// Mantle has 87Sr/86Sr 0.703, 100 ppm Sr, 2 ppm La and 2 ppm Yb; crust 0.719, 300, 54 and 6. Half of each
// gives 0.715, 200, 28 and 4.
class Mixing : public SuiteTest {
 protected:
  // The Y ratio is named before the X ratio. Each end member then takes four values: ratio and
  // amount for Y, then ratio and amount for X. La is not typed but follows from La/Yb times Yb, 1
  // x 2 = 2 in the mantle and 9 x 6 = 54 in the crust.
  const Step enterModel = {Key::Space,
                           Choose("Change end members"),
                           FillAll({"Mantle", "Crust", "87sr/86sr", "la/yb", ".703", "100", "1", "2", ".719",
                                    "300", "9", "6", "", "", "", ""}),
                           Type("n"),
                           Choose("Change mixing interval"),
                           FillAll({"100", "0", "0", "100", "4"})};
};

TEST_F(Mixing, NamesAreMatchedToTheVariables) {
  // A name without a slash gets the denominator 1. An unknown or empty part is kept, and one such
  // part on either side of the slash is enough to make InSamples false.
  const struct {
    const char *typed, *name, *denominator;
    bool inSamples;
  } cases[] = {{"zr", "zr", "1", true},
               {"FeO*", "FeO", "1", true},  // no iron option has made it the total
               {"la/yb", "La/Yb", "Yb", true},
               {"206pb/204pb", "206Pb/204Pb", "Pb", true},
               {"3He/4He", "3He/4He", "4He", true},
               {"Zr/1", "Zr/1", "1", true},
               {"La/Qq", "La/Qq", "Qq", false},
               {"La/", "La/", "", false},
               {"Qq/Yb", "Qq/Yb", "Yb", false}};
  for (const auto& c : cases) {
    const auto mixed = models::MatchMixedVariable(shared.variableNames, c.typed);
    EXPECT_EQ(mixed.quantity.name, c.name);
    EXPECT_EQ(mixed.denominator.name, c.denominator);
    EXPECT_EQ(mixed.InSamples(), c.inSamples) << c.typed;
  }
}

TEST_F(Mixing, TheListingHoldsTheMixturesAndGoesToAFileWithoutAPrinter) {
  // The isotope ratio is weighted by the amount of Sr and not by the fractions alone: (0.703 x 100
  // + 0.719 x 300) / 400 = 0.715.
  Run(MixingMain, {enterModel, Choose("Print the data"), Type("p "), Key::Enter, Sees("0.715000")});
  // With no printer port the same menu choice asks for a file name, and the listing goes to
  // MIX.PRN.
  shared.config.printerPortName = ConfigRecord::kNoPrinter;
  Run(MixingMain, {enterModel, Choose("Print the data"), Type("p"), SaveAs("MIX")});
  const std::string listing = ReadFile("MIX.PRN");
  EXPECT_THAT(listing, StartsWith("Data as input\r\n"));
  EXPECT_THAT(listing,
              HasSubstr("   0.500        0.715000      200.000000        7.000000        4.000000  \r\n"));
  EXPECT_THAT(
      listing,
      EndsWith("   1.000        0.719000      300.000000        9.000000        6.000000  \r\n\f\r\n"));
  // The paper holds the first run's output alone, which is the file's text after a form feed and
  // blank lines. The second run must add nothing to it.
  EXPECT_EQ(Printed(), "\f\r\n\n\r\n" + listing);
}

// The box is 600 to 2900 by 270 to 2041. La/Yb 7 lies at 3/4 of 1 to 9, and at 0.8451 of 1 to 10 in
// logarithms.
TEST_F(Mixing, TheCurveJoinsTheEndMembersThroughASampleMixedOfThem) {
  // These are the values of the half and half mixture, so the sample must fall on the curve's
  // middle mark. Symbol 6 is drawn as a polygon and can be found among those of the decoded
  // picture.
  AddSample(shared.data, "HALF", {{var::Sr87_86, 0.715}, {var::Sr, 200}, {var::La, 28}, {var::Yb, 4}})
      .symbol = 6;
  Run(MixingMain, {enterModel, Choose("Display the graph"), Type("nynps"), SaveAs("LIN"),  //
                   Choose("Display the graph"), Type("y"), Times(6, Key::Enter), FillAll({"0", "1", ""}),
                   Type("ynynps"), SaveAs("LOG")});
  // On both plots 0.715 lies at 3/4 of the height from 0.703 to 0.719, and 3/4 of 1771 is 1328.
  // Across, 3/4 of 2300 is 1725 and 0.8451 of 2300 is 1943, fractions dropped.
  for (const auto& [file, x] : {std::pair("LIN.PIC", 600 + 1725), {"LOG.PIC", 600 + 1943}}) {
    const PicPicture picture = DecodePic(ReadFile(file));
    ASSERT_EQ(picture.polygons.size(), 4);  // the marks at 0, 50 and 100 percent, and the sample
    const Point half{x, 270 + 1328};
    EXPECT_EQ(picture.polygons[1].Middle(), half);
    EXPECT_EQ(picture.polygons[3].Middle(), half);
    // The curve is expected to be the last line of the picture, so drawing another line after it
    // would break these checks.
    const std::vector<Point>& curve = picture.lines.back().points;
    EXPECT_THAT(curve, Contains(half));
    EXPECT_EQ(curve.front(), (Point{600, 270}));
    // Only the height is checked at the crust's end: La/Yb 9 reaches the right edge of an axis
    // from 1 to 9, but not that of the logarithmic one ending at 10.
    EXPECT_EQ(curve.back().y, 2041);
    for (const auto& [name, end] : {std::pair("Mantle", curve.front()), {"Crust", curve.back()}}) {
      const Point at = picture.Find(name).at;
      EXPECT_LT(std::hypot(at.x - end.x, at.y - end.y), 250) << name;
      EXPECT_TRUE(at.x > 600 && at.x < 2900 && at.y > 270 + 90 && at.y < 2041) << name << " is in the frame";
    }
  }
}

TEST(MixedVariable, ASampleThatLacksEitherPartHasNoValue) {
  // With 0 for what is missing, plain division would give infinity for 28 / 0 and a believable 0
  // for 0 / 4. NaN marks both as having nothing to plot.
  const MixedVariable laOverYb{.quantity = {"La", var::La, {0, 0, 1}},
                               .denominator = {"Yb", var::Yb, {0, 0, 1}}};
  // A quantity without a denominator keeps the same rule. Neither sample has eNd, and 0 would be a
  // meaningful value of it.
  const MixedVariable epsilon{.quantity = {"eNd", var::eNd, {0, 0, 1}}, .denominator = {}};
  DataSet data;
  AddSample(data, "no Yb", {{var::La, 28}});
  AddSample(data, "no La", {{var::Yb, 4}});
  for (const Analysis& sample : data.analysisValues) {
    EXPECT_TRUE(std::isnan(laOverYb.Of(sample)));
    EXPECT_TRUE(std::isnan(epsilon.Of(sample)));
  }
}

TEST_F(Mixing, EscKeepsAValueAndEnterChangesItAndTheResults) {
  // Esc drops the typed 9 and 0.703 stays, then 150 replaces the mantle's 100 ppm of Sr and the
  // Enters keep the rest.
  Run(MixingMain,
      {enterModel, Choose("Change variable values"), Type("9"), Key::Esc, Fill("150"), Times(10, Key::Enter),
       Type("n"), Choose("Show parameters"), SeesAt(9, 21, "     0.70300"), SeesAt(10, 21, "   150.00000"),
       Key::Space, Choose("Print the data"), Type("p"), Key::Enter});
  // With the 100 ppm of before, r would be 1, so this shows that the listing uses the changed
  // value.
  EXPECT_THAT(Printed(), HasSubstr(" r =    1.50000"));  // 150 x 6 / (300 x 2)
}

// The curve runs from the top left corner of the frame to the bottom right one, where a slanting line and the
// frame leave a name of one letter no other row: it stays in its own, beside the curve, in a terminal.
TEST_F(Mixing, BothEndMembersAreNamedInATerminal) {
  // Filled by the Do step while the plot is up, and examined after Run. A cell whose character the
  // code page lacks becomes *, so frame and curve both read as stars.
  std::vector<std::string> rows;
  Run(MixingMain, {Key::Space, Choose("Change end members"),
                   FillAll({"A", "B", "87Sr/86Sr", "143Nd/144Nd", ".7025", "120", ".5132", "8", ".715", "400",
                            ".5121", "30", "", "", "", ""}),
                   Type("n"), Choose("Change mixing interval"), FillAll({"0", "100", "100"}),
                   Choose("Display the graph"), Type("ny"), Sees("Dump plot"), Do([&] {
                     for (const auto& cells : PictureForTerminal(machine.video, 24, 80).rows) {
                       std::string& row = rows.emplace_back();
                       for (const TerminalCell& cell : cells) row += FromUnicode(cell.ch).value_or('*');
                     }
                   })});
  ASSERT_EQ(rows.size(), 24U);
  // The pattern must fit the whole row. B, high in 87Sr/86Sr and low in 143Nd/144Nd, stands at the
  // top to the right of the curve; A stands at the bottom to the left of it.
  EXPECT_THAT(rows[2], testing::MatchesRegex(" +\\* \\*+B +\\* +"));
  EXPECT_THAT(rows[19], testing::MatchesRegex(" +\\* +A\\*+ +\\* +"));
}

TEST_F(Mixing, AnEndMemberOutsideTheAxesHasNoName) {
  // A Y axis that begins at 0.705 cuts off the mantle at 0.703 and keeps the crust at 0.719.
  Run(MixingMain, {enterModel, Choose("Display the graph"), Type("y"), Key::Enter, Fill(".705"),
                   Times(7, Key::Enter), Type("nny"), Sees("Crust"), SeesNo("Mantle")});
}

// 60 and 20 of a total of 80 are 75 and 25 percent.
TEST_F(Mixing, SamplesThatWereLoadedRawAreRecalculated) {
  shared.config.anhydrousOption = true;
  AddSample(shared.data, "WET", {{var::SiO2, 60}, {var::Al2O3, 20}});
  // Plain oxides have no denominator, so each end member takes two values. Both 60 and 20 as
  // loaded and 75 and 25 as recalculated lie between the end members, so only the values read out
  // tell them apart.
  Run(MixingMain, {Key::Space, Choose("Change end members"),
                   FillAll({"A", "B", "SiO2", "Al2O3", "50", "10", "80", "30", "", ""}), Type("n"),
                   Choose("Change mixing interval"), Times(3, Key::Enter), Choose("Display the graph"),
                   Type("nyy"), Sees("X:25.00  Y:75.00")});
}

TEST_F(Mixing, TheLongestNamesWaitForTheirEnterAndBecomeTheLabels) {
  // The axes are looked at once under the old names, so that labels left over from that visit
  // would show up after the change.
  const Step lookAtAxes = Choose("Display the graph");
  // Both new names have 11 characters. If a full field ended by itself, the Enter meant for it
  // would answer the next prompt and the Sees steps would fail.
  Run(MixingMain, {enterModel, lookAtAxes, Type("n"), Key::Esc, Choose("Change end members"),
                   FillAll({"A", "B", "143Nd/144Nd"}), Sees("Enter name of X axis"), Fill("Al2O3/Fe2O3"),
                   Fill(".5131"), Sees("Enter value for Nd"), Times(11, Key::Enter), Type("n"), lookAtAxes,
                   Sees("Y label: 143Nd/144Nd"), Sees("X label: Al2O3/Fe2O3")});
}

TEST_F(Mixing, WhatIsMissingUnknownOrUndefinedIsSaid) {
  LoadDataFile();
  // La/Qq is refused and the prompt stays open for Zr. The values are then passed over with Enter,
  // and the listing has to show dashes where a quantity is undefined and still go on to its last
  // row.
  Run(MixingMain, {Key::Space,
                   Choose("Display the graph"),
                   Sees("not entered the end members"),
                   Key::Space,  //
                   Choose("Change end members"),
                   FillAll({"A", "B", "La/Qq"}),
                   Sees("\"Qq\" is not the name"),
                   Key::Space,
                   Fill("Zr"),
                   Times(9, Key::Enter),
                   Type("n"),  //
                   Choose("Run calculations"),
                   Sees("not entered the mixing interval"),
                   Key::Space,
                   Choose("Change mixing interval"),
                   FillAll({"0", "100", "250"}),  //
                   Choose("Display the graph"),
                   Type("ny"),
                   Sees("Dump plot"),
                   Type("c"),  //
                   Choose("Print the data"),
                   Type("f"),
                   SaveAs("MIX"),
                   Sees("   0.010   -------------        0.000000"),
                   Times(4, Key::Space),
                   Sees("   1.000 ")});
}

}  // namespace
}  // namespace gorvan::test
