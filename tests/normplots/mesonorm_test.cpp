/*
 * Checks CalculateMesonorm by mass balance and against norms worked by hand, then the module
 * around it with its stored norms, its listing and its Q-A-P plot. The balance rests on one rule:
 * the norm adds up to the oxides from SiO2 to CO2, whichever branch the calculation takes. The
 * menu tests fill shared.data before they start MesonormMain.
 */
#include <random>
#include <set>

#include "core/data/data_file.h"
#include "normplots/mesonorm_calculation.h"
#include "normplots/mesonorm_menu.h"
#include "support/suite_test.h"

namespace gorvan::normplots {
namespace {

using namespace test;

using Calund = SuiteTest;

TEST_F(Calund, TheMineralsOfRealRocksAddUpToTheirOxides) {
  const DataSet rocks = ReadDataFile("C:\\EXAMPLE.ROC");
  for (int i = 0; i < rocks.sampleCount(); ++i) {
    const Analysis& a = rocks.analysisValues[i];
    // Rocks below 55 percent SiO2 are left out, and the random analyses of the next test start at
    // the same limit.
    if (a[var::SiO2] < 55) continue;
    EXPECT_NEAR(CalculateMesonorm(a).Sum(), a.Sum(var::SiO2, var::CO2), 0.1) << rocks.sampleHeaders[i].name;
  }
}

TEST_F(Calund, EveryBranchConservesMass) {
  constexpr float kLeast[] = {55, 0, 12, 0, 0.5, 0, 0.1, 1, 2, 0, 0, 0, 0};  // SiO2 to CO2
  constexpr float kMost[] = {78, 1, 18, 4, 5, 0.2, 7, 6, 5, 6, 0.4, 2, 0.3};
  std::mt19937 random(1);
  std::set<std::array<bool, 3>> branches;
  for (int trial = 0; trial < 5000; ++trial) {
    Analysis a;
    // Variables are numbered from 1 and the arrays from 0, hence i + 1. The fixed seed repeats the
    // same trials in each run.
    for (int i = 0; i < var::CO2; ++i) a[i + 1] = std::uniform_real_distribution(kLeast[i], kMost[i])(random);
    const Mesonorm norm = CalculateMesonorm(a);
    ASSERT_NEAR(norm.Sum(), a.Sum(var::SiO2, var::CO2), 0.15) << "trial " << trial;
    // This is the alumina left after albite and orthoclase; anorthite binds 0.55 CaO to 1 of it.
    // From 11.08 Al2O3 and 1 K2O, 10 is left, enough for 5.5 CaO.
    const float alumina = a[var::Al2O3] - 1.65F * a[var::Na2O] - 1.08F * a[var::K2O];
    branches.insert({norm.hematite > 0, a[var::CaO] > 0.55F * alumina + 1, norm.orthoclase > 0});
  }
  // Three yes or no conditions make 2 x 2 x 2 cases. Fewer would mean that the ranges no longer
  // reach some branch.
  EXPECT_EQ(branches.size(), 8U);
}

TEST_F(Calund, AgreesWithNormsWorkedByHand) {
  // Lime-rich with potash to spare: 1 CaO is left for hornblende, which takes 2.87 MgO.
  AddSample(shared.data, "",
            {{var::SiO2, 60}, {var::Al2O3, 11.08}, {var::MgO, 3.87}, {var::CaO, 6.5}, {var::K2O, 1}});
  // Water comes out negative because biotite and hornblende hold water that the analysis does not
  // supply. With it the six add up to 82.46, against 82.45 of oxides.
  Mesonorm norm = CalculateMesonorm(shared.data.analysisValues.back());
  EXPECT_THAT(
      (std::array{norm.quartz, norm.hornblende, norm.biotite, norm.orthoclase, norm.anorthite, norm.water}),
      testing::Pointwise(testing::FloatNear(0.001), {39.01, 14.51, 3.45, 3.61, 22.34, -0.46}));

  // Lime-poor and short of potash: biotite takes 2.5413 MgO and leaves 1.
  AddSample(shared.data, "",
            {{var::SiO2, 60}, {var::Al2O3, 11.08}, {var::MgO, 3.5413}, {var::CaO, 1}, {var::K2O, 1}});
  norm = CalculateMesonorm(shared.data.analysisValues.back());
  EXPECT_THAT(
      (std::array{norm.quartz, norm.hornblende, norm.biotite, norm.corundum, norm.anorthite, norm.water}),
      testing::Pointwise(testing::FloatNear(0.001), {52.91, 5.05, 8.865, 8.81, 1.51, -0.494}));
}

TEST_F(Calund, StoresAndListsBesideTheDataFile) {
  SampleHeader& header =
      AddSample(shared.data, "S-1", {{var::SiO2, 10}, {var::Al2O3, 5}, {var::Na2O, 1}, {var::LOI, 2}});
  header.symbol = 2;
  header.colour = 14;
  // The dot in the folder's name must not be taken for the start of the extension.
  std::filesystem::create_directory(HostPath("D:\\V1.0"));
  shared.data.dataFileName = "D:\\V1.0\\GR.ROC";
  EXPECT_TRUE(Run(MesonormMain, {Key::Esc, Sees("store norm data"), Key::Enter, Sees("ASCII listing"),
                                 Type("y"), Key::Enter, SeesAt(4, 4, "Mesonorm Module"), Key::Esc})
                  .returned);
  // Albite takes 1.65 of the 5 Al2O3 and leaves 3.35 as C. Q, C and Ab make the 16.00 of SU3,
  // which leaves out the LOI that the listing's total of 18.00 includes.
  EXPECT_EQ(
      ReadFile("D:\\V1.0\\GR.MSO"),
      "1,18\r\n"
      R"("Sample","RockType", "Symbol","Colour","Q","C","Mt","Cc","Ab","Bi","Hm","Ap","Or","Hb","Il","R",)"
      "\"An\",\"SU3\"\r\n"
      R"("S-1                 ", "                    ",  2, 14,  4.18,  3.35,  0.00,  0.00,  8.47,)"
      "  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00, 16.00\r\n");
  const std::string listing = ReadFile("D:\\V1.0\\GR.MES");
  EXPECT_THAT(listing, testing::StartsWith("S-1                 \r\nSiO2    10.00   Q      4.18\r\n"));
  EXPECT_THAT(listing, testing::EndsWith("LOI      2.00   SU3   16.00\r\nTotal   18.00\r\n"));
}

TEST_F(Calund, NegativeQuartzIsPlottedOnlyAsATrace) {
  // Too little silica for its alkalis gives FOIDITE negative quartz. DUNITE has no alumina,
  // alkalis or lime to make feldspar and stays out whatever the answer.
  AddSample(shared.data, "FOIDITE", {{var::SiO2, 40}, {var::Al2O3, 20}, {var::Na2O, 8}, {var::K2O, 4}})
      .nameFlag = true;
  AddSample(shared.data, "DUNITE", {{var::SiO2, 40}, {var::MgO, 50}}).nameFlag = true;
  const auto plot = [](const char* answer) -> Step {
    return {Choose("Q-A-P plot"), Sees("Plot values <= 0 as .001"), Type(answer), Type("y"), Sees("10*")};
  };
  Run(MesonormMain, {Key::Enter, Sees("no data file"), Key::Space, Key::Enter, plot("n"), SeesNo("FOIDITE"),
                     Key::Enter, plot("y"), Sees("FOIDITE"), SeesNo("DUNITE")});
}

}  // namespace
}  // namespace gorvan::normplots
