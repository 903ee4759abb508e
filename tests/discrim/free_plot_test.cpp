/*
 * Checks the values behind the XY plots, and the plots themselves. The first tests call the value
 * functions directly and compare them with numbers worked by hand. The others share a fixture with
 * two samples and play a script into XYPlotMenu; a script mixes keys with checks of the screen, so
 * its order is that of the menu's questions. Where a plot is saved, the PIC file is decoded again
 * and its polygons are counted or located.
 */
#include <cmath>
#include <map>

#include "discrim/derived_variables.h"
#include "discrim/free_plot_values.h"
#include "discrim/xy_plot_menu.h"
#include "support/pic_decoder.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using namespace discrim;
using namespace var;
using testing::ElementsAre;
using testing::NanSensitiveFloatEq;

TEST(DerivedVariables, AgreeWithHandCalculation) {
  // Puts a single sample through the derived variables and keys the results by name. A name that
  // is not in the map reads as 0 through operator[], so a misspelt one fails the checks below.
  const auto derive = [](std::initializer_list<std::pair<int, double>> values) {
    DataSet data;
    AddSample(data, "", values);
    std::map<std::string, float> derived;
    for (const DerivedVariable& variable : DerivedVariables())
      derived[variable.name] = variable.of(data.analysisValues[0]);
    return derived;
  };
  // A mole each of diopside, anorthite, forsterite and quartz.
  auto derived = derive({{SiO2, 6 * 60.09}, {Al2O3, 101.96}, {MgO, 3 * 40.32}, {CaO, 2 * 56.08}});
  // Equal moles of four minerals make 25 % each. The oxides are their sums: SiO2 2+2+1+1 = 6,
  // Al2O3 1, MgO 1+2 = 3 and CaO 1+1 = 2.
  for (const char* component : {"CMS2", "CAS2", "M2S", "S"})
    EXPECT_NEAR(derived[component], 25, 1e-3) << component;
  EXPECT_NEAR(derived["Density"], 695.62 / (6 * 26.77 + 37.8 + 3 * 11.15 + 2 * 16.05), 1e-4);

  // Fe2O3 counts as about 0.8998 of its weight in FeO, so the iron is 0.8998 + 4.1002 = 5 and the
  // ratio 5 / (5 + 15) = 0.25. Sm, Eu and Gd are 10, 5 and 10 times 0.231, 0.087 and 0.306, so Eu
  // is half of its neighbours.
  derived = derive({{MnO, 0.2}, {Fe2O3, 1}, {FeO, 4.10019}, {MgO, 15}, {Sm, 2.31}, {Eu, 0.435}, {Gd, 3.06}});
  EXPECT_EQ(derived["Mn  (ppm)"], 1549);
  EXPECT_NEAR(derived["Fe/(Fe+Mg)"], 0.25, 1e-6);
  EXPECT_NEAR(derived["Eu / Eu*"], 0.5, 1e-6);

  // All but two are ratios, and have no value without their divisor.
  for (const auto& [name, value] : derive({}))
    EXPECT_TRUE(name == "Alk" || name == "Mn  (ppm)" ? value == 0 : std::isnan(value)) << name;
  EXPECT_TRUE(std::isnan(derive({{Sm, -1}, {Eu, 1}, {Gd, 1}})["Eu / Eu*"]));
}

TEST(FreePlotValues, FactorsAndJointsChangeValuesAndTitlesAlike) {
  // MgO is 0 in the first sample and 2 in the second, so each case shows a zero and an ordinary
  // value side by side; Rb is 50 in both.
  const PlotColumns columns = {{"MgO", "  (wt %)", [](int i) { return 2.0F * static_cast<float>(i); }},
                               {"Rb", "  (ppm)", [](int) { return 50.0F; }}};
  const auto expect = [](const Series& series, const char* title, float first, float second) {
    EXPECT_EQ(series.label + series.units, title);
    // NaN equals nothing, itself included, so the first value needs a matcher that accepts it. The
    // second is compared exactly.
    EXPECT_THAT(series.values, ElementsAre(NanSensitiveFloatEq(first), second));
  };
  const Series magnesia = SeriesOf(columns, {0}, 2), rubidium = SeriesOf(columns, {1, 100, true}, 2);
  expect(rubidium, "Rb/100  (ppm)", 0.5, 0.5);
  // A negative factor turns the column over: 5 / MgO is 5 / 2 = 2.5, and for an MgO of 0 there is
  // no value.
  expect(SeriesOf(columns, {0, -5}, 2), "1/MgO*5  (wt %)", NAN, 2.5);
  expect(Join(rubidium, Joint::Ratio, magnesia), "Rb/100/MgO", NAN, 0.25);
  expect(Join(magnesia, Joint::Ratio, {"eNd", "", {-4, -4}}), "MgO/eNd", 0, -0.5);
  // Units survive a sum only if both parts have the same: ppm and wt % drop out here, while
  // MgO+MgO below keeps its wt %.
  expect(Join(rubidium, Joint::Sum, magnesia), "Rb/100+MgO", 0.5, 2.5);
  expect(Join(magnesia, Joint::Sum, magnesia), "MgO+MgO  (wt %)", 0, 4);
}

TEST(FreePlotValues, TheOfferedEndsHoldEveryValue) {
  // Each case gives the extent of the values, whether whole numbers are tried first, and the two
  // ends expected. That flag gives 0 to 2 for 0.004 to 0.7, where tenths would do without it. A
  // single value of 0.5 still gets an axis with a length, 0.4 to 0.6.
  const std::tuple<Extent, bool, float, float> cases[] = {
      {{12.3F, 47.8F}, true, 12, 48},    {{12.3F, 47.8F}, false, 12, 48},
      {{0.004F, 0.7F}, true, 0, 2},      {{0.2F, 0.7F}, false, 0.1F, 0.8F},
      {{-12.3F, -3.2F}, true, -14, -2},  {{40000.5F, 3e9F}, true, 40000, 3.00001e9F},
      {{6, 1340}, true, 5, 1341},        {{-90, -40}, false, -91, -39},
      {{0, 2970}, true, 0, 2971},        {{0.7031F, 0.7082F}, false, 0.703F, 0.709F},
      {{0.5F, 0.5F}, false, 0.4F, 0.6F}, {{2e-5F, 1.1e-4F}, false, 1e-5F, 1.2e-4F},
  };
  for (const auto& [values, wholeFirst, low, high] : cases) {
    EXPECT_EQ(OfferedLinearEnds(values, wholeFirst).low, low);
    EXPECT_EQ(OfferedLinearEnds(values, wholeFirst).high, high);
  }
}

class Wennet : public SuiteTest {
 protected:
  Wennet() {
    AddSample(shared.data, "A", {{SiO2, 50}, {TiO2, 2}, {Cr, 1000}, {d13C, -25}});
    AddSample(shared.data, "B", {{SiO2, 70}, {TiO2, 1}, {Cr, 20}, {d13C, -5}});
  }

  // The factor question is answered even when there is no factor, or the next step of the script
  // would land in it.
  static Step Variable(const std::string& axis, const char* name, const char* factor = "") {
    return {Choose(axis + " element"), Choose(name), Fill(factor)};
  }
};

TEST_F(Wennet, PlotsARatioAgainstALogarithm) {
  Run(XYPlotMenu, {Variable("X", "SiO2", "/10"),
                   Variable("Y", "Cr"),
                   Choose("Set Plot Type"),
                   Type("93"),
                   SeesAt(7, 60, "SiO2 / 10"),
                   Choose("Display plot"),
                   Sees("Wennet Main Menu"),
                   Variable("Z", "TiO2"),
                   Choose("Display plot"),
                   Type("ny"),
                   Sees("Lowest  X-value: 2.5"),
                   Fill("10"),
                   Fill("0"),
                   Key::Enter,
                   SeesAt(14, 44, "1 "),
                   Fill("10"),
                   Key::Enter,
                   Sees("X label: SiO2/10/TiO2 "),
                   Sees("Y max:   10000"),
                   Sees("X step:  1 "),
                   Type("y"),
                   Fill("Ratio"),
                   Times(4, Key::Enter),
                   Times(4, Key::Enter),
                   Key::Enter,
                   Type("ynps"),
                   SaveAs("W")});
  const PicPicture picture = DecodePic(ReadFile("W.PIC"));
  // Sample A has X = 50 / 10 / 2 = 2.5 on an axis from 0 to 10, a quarter of 2300. Its Cr of 1000
  // is two of the three decades from 10 to 10000, and two thirds of 1771 is 1180.
  EXPECT_EQ(picture.polygons.at(0).Middle(), (Point{600 + 575, 270 + 1180}));
  EXPECT_NO_THROW(picture.Find("Ratio"));
  EXPECT_NO_THROW(picture.Find("Cr  (ppm)"));
}

TEST_F(Wennet, PlotsNegativeDeltasAndSaysWhenAnAxisHasNoValues) {
  // The first "y" asks for a logarithmic X axis, on which the negative d13C values have no place,
  // and no sample has any MgO. The second attempt is linear on both axes and gives Y the ends 40
  // and 80.
  Run(XYPlotMenu, {Variable("X", "d13C"), Variable("Y", "MgO"), Choose("Display plot"), Type("yn"),
                   Sees("X Axis:  No d13C  "), Key::Enter, Sees("Y Axis:  No MgO  (wt %)"), Key::Enter,
                   Variable("Y", "SiO2"), Choose("Display plot"), Type("nn"), Times(3, Key::Enter),
                   Fill("40"), Fill("80"), Key::Enter, Type("nyy"), Sees("A:  X:-25.00  Y:50.00")});
}

TEST_F(Wennet, DrawsWhatWasMeasuredAndTheUndeterminedOnlyOnRequest) {
  AddSample(shared.data, "no deltas", {{SiO2, 60}, {TiO2, 1}});
  AddSample(shared.data, "no TiO2", {{SiO2, 55}, {d13C, 4}, {d18O, -4}});
  AddSample(shared.data, "whole", {{SiO2, 65}, {TiO2, 1}, {d13C, 2}});
  // Draws the whole plot anew and returns the symbols in the saved file. The bool serves as a
  // repeat count, so the option is chosen once or not at all. The file is removed so that the next
  // call saves under a free name again.
  const auto drawn = [&](const char* type, const char* z, bool onAxes) {
    Run(XYPlotMenu, {Variable("X", "d13C"), Variable("Y", "SiO2"), Variable("Z", z), Choose("Set Plot Type"),
                     Type(type), Times(onAxes, Choose("Plot symbols that")), Choose("Display plot"),
                     Type("nn"), Times(6, Key::Enter), Type("nynps"), SaveAs("W")});
    const auto polygons = DecodePic(ReadFile("W.PIC")).polygons;
    RemoveFile("W.PIC");
    return polygons;
  };
  // Type 1 does not need Z: the sample without TiO2 is drawn and only the one without d13C is left
  // out. On request that one comes back, third in the order of the samples.
  EXPECT_EQ(drawn("1", "TiO2", false).size(), 4U);
  const auto asked = drawn("1", "TiO2", true);
  ASSERT_EQ(asked.size(), 5U);
  EXPECT_EQ(asked[2].Middle().x, 600);              // on the frame, not where a d13C of 0 would be
  EXPECT_EQ(drawn("3", "TiO2", false).size(), 3U);  // d13C / TiO2
  EXPECT_EQ(drawn("3", "TiO2", true).size(), 4U);
  EXPECT_EQ(drawn("6", "d18O", false).size(), 4U);  // 4 - 4 is a measured 0
}

// A factor that is no plain number beeps and waits to be corrected: "*1,5" was taken for *1.
TEST_F(Wennet, PlotsATriangleWithoutFurtherQuestions) {
  // The refused "*1,5" leaves the question open, so the next Fill corrects it. Sample A then has
  // Cr 1000 * .1 = 100 and TiO2 2 * 25 = 50, as a bare number multiplies.
  Run(XYPlotMenu, {Variable("X", "SiO2"), Variable("Y", "Cr", "*1,5"), Fill("*.1"),
                   Variable("Z", "TiO2", "25"), Choose("Set Plot Type"), Type("2"), Choose("Display plot"),
                   Type("y"), Sees("\nCr*.1\n"), Type("y"), Sees("X:50.00 Y:100.00 Z:50.00")});
  EXPECT_EQ(host->tunes.size(), 1U);
}

}  // namespace
}  // namespace gorvan::test
