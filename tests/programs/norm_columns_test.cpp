// What the two norm programs store, GVCV plots.
#include "normplots/column_plot_menu.h"
#include "normplots/mesonorm_menu.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

class NormColumns : public SuiteTest {
 protected:
  // A tenth of this rock is albite and the rest quartz, give or take the rounding of a norm's factors.
  NormColumns() {
    DataSet data;
    AddSample(data, "ARKOSE", {{var::SiO2, 96.874}, {var::Al2O3, 1.944}, {var::Na2O, 1.182}});
    WriteDataFile("A.ROC", data);
    LoadDataFile("A.ROC");
  }

  void ExpectAlbiteAndQuartzIn(const char* file) {
    const Step axis = {Fill("0"), Fill("100"), Key::Enter};
    Run(normplots::GenericPlotMain,
        {Choose("Get a Data File"), Open(file), Choose("X element"), Choose("Ab"), Key::Enter,
         Choose("Y element"), Choose("Q"), Key::Enter, Choose("Display plot"), Type("nn"), axis, axis,
         Sees("Parameters for graph"), Type("nyy"),
         Do([] { EXPECT_THAT(ScreenText(), testing::ContainsRegex("ARKOSE:  X:10.0.  Y:(89.9|90.0)")); })});
  }
};

TEST_F(NormColumns, OfOstrelPlotInGvcv) {
  Run(Program::Cipw, {Key::Enter, Key::Enter, Key::Enter, Key::Enter});
  ExpectAlbiteAndQuartzIn("A.CPW");
}

TEST_F(NormColumns, OfCalundPlotInGvcv) {
  Run(normplots::MesonormMain, {Sees("store norm data"), Type("yn"), Sees("Mesonorm Module")});
  ExpectAlbiteAndQuartzIn("A.MSO");
}

}  // namespace
}  // namespace gorvan::test
