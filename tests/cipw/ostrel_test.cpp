/*
 * Drives the whole CIPW module through scripted keys and screens and checks the files, printed
 * pages and plots that it leaves. The fixture prepares two samples, of which the second, ROUND,
 * has a norm that can be worked out by hand. Visit runs CipwEntry with a list of steps, and Result
 * then reads a file named after the data file. The tests cover the stored files, the listing, the
 * corners of the projections, failing output, loading from the menu and a damaged mineral table.
 */
#include "cipw/cipw.h"
#include "cipw/norm.h"
#include "cipw/projection_plots.h"
#include "console/dos.h"
#include "support/pic_decoder.h"
#include "support/suite_test.h"

namespace gorvan::cipw {
namespace {

using namespace test;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// A count of zero or less gives an empty text.
std::string Repeated(int count, const std::string& text) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

class Ostrel : public SuiteTest {
 protected:
  // In sixteenths of a mole the rock has 16 SiO2, 2 Al2O3, 5 MgO, 2 CaO and 1 Na2O. By hand that is a unit
  // each of albite, anorthite and diopside, 4 of hypersthene and 2 of quartz.
  Ostrel() {
    // A sample without silica gets no norm, so it shows how the outputs treat one. The tests that
    // change an analysis use index 1, which is ROUND.
    AddSample(shared.data, "NO SILICA", {{var::CaO, 56}}).symbol = 1;
    SampleHeader& rock = AddSample(shared.data, "ROUND",
                                   {{var::SiO2, 60.0843},
                                    {var::Al2O3, 101.9613 / 8},
                                    {var::MgO, 40.3044 * 5 / 16},
                                    {var::CaO, 56.0774 / 8},
                                    {var::Na2O, 61.9789 / 16}});
    rock.rockType = "andesite";
    rock.symbol = 3;
    rock.colour = 12;
    // The folder has a dot in its name, so a new extension must replace the one of the file, not
    // cut the path at V1.0.
    std::filesystem::create_directory(HostPath("D:\\V1.0"));
    shared.data.dataFileName = "D:\\V1.0\\BAS.ROC";
  }

  Ending Visit(const Steps& steps) {
    return Run([&] { CipwEntry(shared); }, steps);
  }

  std::string Result(const std::string& extension) { return ReadFile("D:\\V1.0\\BAS" + extension); }

  // As the last step it shows that the module got as far as its menu.
  const Step menu = SeesAt(4, 4, "CIPW Norm Module");
};

TEST_F(Ostrel, StoresThreeFilesBesideTheDataFile) {
  EXPECT_TRUE(Visit({Sees("store norm data on disk? ([y]/n)"), Key::Enter, Key::Esc,
                     Sees("listing of the CIPW norm? (y/[n])"), Key::Enter, menu,
                     SeesAt(4, 45, "Set the FeO/(FeO + Fe2O3) ratio!"), Key::Esc})
                  .returned);
  const auto zeros = [](int count) { return Repeated(count, "  0.00, "); };
  // After the name come 42 weights and then 41 mole percents, ten to a line. Albite is 1/16 x
  // 524.45 = 32.78. The mole percents count formulas: 2 quartz, 2 albite, 1 anorthite, 1 diopside
  // and 2 hypersthene make 8, so one of them is 12.5. The sample without silica has no block here.
  EXPECT_EQ(Result(".NOR"), "ROUND\r\n  7.51, " + zeros(3) + " 32.78,  17.39, " + zeros(3) +
                                "  0.00\r\n" +                                                          //
                                zeros(5) + " 13.53,   0.00,  25.10,   0.00,   0.00\r\n" +               //
                                zeros(9) + "  0.00\r\n" + zeros(9) + " 96.31\r\n  0.00,   0.00\r\n" +   //
                                " 25.00, " + zeros(3) + " 25.00,  12.50, " + zeros(3) + "  0.00\r\n" +  //
                                zeros(5) + " 12.50,   0.00,  25.00,   0.00,   0.00\r\n" +               //
                                zeros(9) + "  0.00\r\n" + zeros(9) + "100.00\r\n  0.00\r\n");
  // Numbers stand without a leading zero or padding, unlike those in the .NOR file.
  EXPECT_EQ(Result(".PRO"),
            "ROUND\r\n37.5,87.5,25,12.5,50\r\n.1875,.0625,.125,.25\r\n.625,.4,.3,.2,.1,0,0\r\n.125,.0625,."
            "125,.5\r\n");
  // Two samples and 44 columns: four for name, rock type, symbol and colour, then 40 weights that
  // end with the total.
  EXPECT_THAT(Result(".CPW"), StartsWith("2,44\r\n"
                                         R"("Sample","RockType", "Symbol","Colour","Q","C","Z","Or",)"));
  // The forty zeros end the row of the sample without silica, which keeps its place in this table.
  EXPECT_THAT(Result(".CPW"), EndsWith(Repeated(40, ",  0.00") + "\r\n" +
                                       R"("ROUND               ", "andesite            ",  3, 12,  7.51)" +
                                       Repeated(3, ",  0.00") + ", 32.78, 17.39" + Repeated(9, ",  0.00") +
                                       ", 13.53,  0.00, 25.10" + Repeated(21, ",  0.00") + ", 96.31\r\n"));
  // Enter took the default answer, no listing.
  EXPECT_FALSE(FileExists("D:\\V1.0\\BAS.CIP"));
}

TEST_F(Ostrel, ListsToThePrinterOrWithoutOneToAFile) {
  // Esc at the question about storing declines it, so no .NOR file may appear below.
  Visit({Key::Esc, Type("y"), Sees("(p/[f])"), Type("p"), Sees("*** Turn on your printer ***"), Key::Space,
         menu});
  const std::string page = Printed();
  EXPECT_THAT(page,
              StartsWith("\r\n\r\n"
                         "                   CIPW Norm   from file: D:\\V1.0\\BAS.ROC\r\n"
                         "                             sample: ROUND               \r\n\r\n"
                         "  Oxide    WT %   Mole%           Mineral   WT %           Formula  Mole%\r\n\r\n"
                         "  SiO2    60.08   61.54  Q   Quartz         7.51  SiO2              25.00\r\n"));
  EXPECT_THAT(page,
              HasSubstr("  P2O5     0.00    0.00  Th  Thenardite     0.00  Na2SO4             0.00\r\n"
                        "  Cr2O3    0.00    0.00  Nc  Na carbonate   0.00  Na2CO3             0.00\r\n"
                        "                         Ac  Acmite         0.00  NaFeSi2O6          0.00\r\n"));
  // The percents follow from the numbers in the .PRO file: for Green 25, 87.5 and 37.5 add up to
  // 150, which gives 16.67, 58.33 and 25.00.
  EXPECT_THAT(
      page,
      EndsWith("To  Total         96.31                   100.00\r\n\r\n"
               "                               Projection Data\r\n"
               "       Green                Walker                  Groves           Elthon\r\n"
               "param  %   param  %    param  %   param  %    param  %   param  %    param  %\r\n"
               "Ol   16.67 Qtz  57.14  Di   14.29 Pl   50.00  Qtz  57.14 Qtz  44.44  Cpx   9.09\r\n"
               "Qtz  58.33 Ol   28.57  Ol   28.57 Ol   33.33  Ol   28.57 Ol   22.22  Ol   18.18\r\n"
               "Jd+  25.00 Di   14.29  Sil  57.14 Di   16.67  Cpx  14.29 Pl   33.33  Sil  72.73\r\n\f\r\n"));
  EXPECT_FALSE(FileExists("D:\\V1.0\\BAS.NOR"));

  // With no printer port the answer p leads to a file, which must match the printed page byte for
  // byte.
  shared.config.printerPortName = ConfigRecord::kNoPrinter;
  Visit({Type("nyp"), menu});
  EXPECT_EQ(Result(".CIP"), page);
}

// As the silica that a rock lacks has its row, so what finds no partner has its line, outside the total.
TEST_F(Ostrel, TheListingSaysWhatNoMineralCouldTake) {
  // Cleared first, so that none of the oxides of ROUND is left to bind the phosphorus or the
  // chlorine.
  shared.data.analysisValues[1] = {};
  for (const auto& [variable, value] :
       {std::pair{var::SiO2, 72.0}, {var::CaO, 0.5}, {var::P2O5, 0.7}, {var::Na2O, 1.0}, {var::Cl, 2e4}})
    shared.data.analysisValues[1][variable] = static_cast<float>(value);
  Visit({Type("y"), Type("y"), Type("f"), menu});
  EXPECT_THAT(Result(".CIP"),
              HasSubstr("100.00\r\n"
                        "                             Left out       0.32  P2O5, for want of CaO\r\n"
                        "                             Left out       0.86  Cl, for want of Na2O\r\n"
                        "\r\n                               Projection Data\r\n"));
  // The lines for what is left out belong to the listing alone. The .NOR file keeps its 11 lines,
  // a name and twice five of numbers, and the .CPW file its 4: the counts, the headings and two
  // samples.
  EXPECT_EQ(std::ranges::count(Result(".NOR"), '\n'), 11);
  EXPECT_EQ(std::ranges::count(Result(".CPW"), '\n'), 4);
}

TEST_F(Ostrel, EachProjectionHasItsCorners) {
  ItemReader reader(shared.homeDir + kNormTableFile);
  const Norm norm = CalculateNorm(shared.data.analysisValues[1], ReadNormTables(reader));
  // Left, top and right corner for each plot, in the order of ProjectionPlots. A new plot needs
  // its entry here at the same place, because k simply counts along.
  const Ternary expected[] = {{87.5, 25, 37.5}, {25, 12.5, 50}, {.125, .0625, .25}, {.125, .1875, .0625},
                              {.2, .1, .4},     {.2, .3, .4},   {.125, .0625, .5},  {25, 12.5, 0}};
  for (int k = 0; const ProjectionPlot& projection : ProjectionPlots()) {
    const auto near = [](float value) { return testing::FloatNear(value, 1e-4F); };
    const auto [left, top, right] = expected[k++];
    EXPECT_THAT(projection.corners(norm.projections), testing::FieldsAre(near(left), near(top), near(right)))
        << projection.menuText;
  }
}

TEST_F(Ostrel, FailedOutputLeavesOlderResultsAndThePlots) {
  WriteFile("D:\\V1.0\\BAS.NOR", "older");
  // A folder in the place of the file makes writing the .CPW fail. The three results stand or fall
  // together: the older .NOR must survive and no .PRO may be left.
  std::filesystem::create_directory(HostPath("D:\\V1.0\\BAS.CPW"));
  UnplugPrinter();
  shared.data.analysisValues[1][var::K2O] = 1;
  shared.data.sampleHeaders[1].nameFlag = true;
  Visit({Key::Enter, Sees("BAS.CPW"), Key::Space, Type("yp "), Sees("The printer does not answer."),
         Key::Space, Choose("Anorthosite"), Key::Enter, Fill("Typed"), Sees("Typed"), Sees("D: Trondhjemite"),
         Sees("ROUND"), Key::Enter, Type("ps"), SaveAs("FSP"), menu});
  EXPECT_EQ(Result(".NOR"), "older");
  EXPECT_FALSE(FileExists("D:\\V1.0\\BAS.PRO"));
  const PicPicture picture = DecodePic(ReadFile("FSP.PIC"));
  // Find throws when the picture lacks the text, so not throwing is the check.
  EXPECT_NO_THROW(picture.Find("Albite - Anorth - Ortho"));
  EXPECT_NO_THROW(picture.Find("E"));
}

TEST_F(Ostrel, ReadsAFileFromItsMenu) {
  // The exchange writes the samples to disk and leaves the shared data empty, so the module opens
  // with its menu instead of the questions about a norm.
  WriteDataFile("NEW.ROC", std::exchange(shared.data, {}));
  shared.config.ironOption = 3.85F;
  Visit({menu, SeesNo("ratio!"), Choose("Get a Data File"), Open("NEW.ROC"), Type("yn"), menu});
  // The results take their name from the file just opened, and the quartz is that of ROUND as
  // before.
  EXPECT_THAT(ReadFile("NEW.NOR"), StartsWith("ROUND\r\n  7.51"));
}

TEST_F(Ostrel, EndsWithoutASoundTable) {
  const std::string path = shared.homeDir + kNormTableFile;
  const std::string table = ReadFile(path);
  // Changes the first match in a copy of the table. If the text is not found, replace throws, so
  // the test cannot go on with an undamaged table.
  const auto damaged = [&](const std::string& from, const std::string& to) {
    return std::string(table).replace(table.find(from), from.size(), to);
  };
  // A table cut short, a word in place of a number, and a number that is well formed but wrong.
  for (const std::string& text :
       {table.substr(0, 500), damaged("60.0843", "sixty"), damaged(",11,", ",12,")}) {
    WriteFile(path, text);
    // No steps are given: the module must end before it waits for a key.
    const Ending ending = Visit({});
    EXPECT_EQ(ending.exitCode, 3);
    EXPECT_THAT(ending.message, HasSubstr("ostrel.dat, line "));
  }
  RemoveFile(path);
  // A missing file has a message of its own, without a line number.
  EXPECT_EQ(Visit({}).message, path + " is missing.");
}

}  // namespace
}  // namespace gorvan::cipw
