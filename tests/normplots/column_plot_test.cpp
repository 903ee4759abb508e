/*
 * Checks the column files, which hold named columns of numbers beside optional sample headings,
 * and the generic plot module that loads them. One test writes a file and reads it back. The
 * others write small files by hand, play keys through GenericPlotMain and look at the screen or
 * the decoded picture. The choice of X and Y refers to the columns of the loaded file, so the
 * scripts load a file before choosing.
 */
#include <sstream>

#include "core/data/column_file.h"
#include "normplots/column_plot_menu.h"
#include "support/pic_decoder.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using Gvcv = SuiteTest;
using testing::ElementsAre;

TEST(ColumnFile, IsWrittenInItsLayoutAndReadsBack) {
  std::stringstream file;
  WriteColumnHeading(file, 1, std::vector<std::string>{"Q", "Or"});
  WriteColumnRow(file, {.name = "G-2", .rockType = "granite, pink", .symbol = 4, .colour = 12},
                 std::vector{-1.5F, 1234.5F});
  // The 6 counts the four sample columns as well as Q and Or. Names are padded to 20 characters
  // and quoted, which keeps the comma in the rock type from splitting it. A number too wide for
  // its six places is written in full behind a %, as 1234.50 needs seven.
  EXPECT_EQ(file.str(),
            "1,6\r\n\"Sample\",\"RockType\", \"Symbol\",\"Colour\",\"Q\",\"Or\"\r\n"
            "\"G-2                 \", \"granite, pink       \",  4, 12, -1.50,%1234.50\r\n");
  ItemReader reader(file, "T");
  const ColumnTable table = ReadColumnFile(reader);
  EXPECT_THAT(table.headers, ElementsAre(SampleHeader{
                                 .name = "G-2", .rockType = "granite, pink", .symbol = 4, .colour = 12}));
  // Values are held by column, so this is two columns of one row. Both numbers are exact in binary
  // and need no tolerance.
  EXPECT_THAT(table.values, ElementsAre(ElementsAre(-1.5F), ElementsAre(1234.5F)));
}

TEST_F(Gvcv, KeepsWhatIsLoadedWhenAFileIsRefused) {
  LoadDataFile();
  // The first sample runs over two lines: after the trailing comma its y of 4 and z of 9 follow on
  // the next, which Y:4.00 confirms further down. The second sample has no z.
  WriteFile("GOOD.CSV", "2,4\nx,sample name,y,z\n1,one,\n4,9\n3,two,6,\n");
  const Step load = {Choose("Get a Data File"), Open("GOOD.CSV")};
  Steps refusals;
  const std::pair<const char*, const char*> cases[] = {
      {"", "no samples"},
      {"2,2\nSample,x\na,1\n", "ends too soon"},
      {"1,2\nSample,x\na,1\nb,2\n", "more than"},
      {"2,2\nSample,x\na,1,5\nb\n", "line 3"},
      {"2,2\nSample,x\na\nb,2\n", "too many or too few"},
      {"1,1\nSample\na\n", "no column of numbers"},
      {"-1,2\n", "not a whole number"},
  };
  for (const auto& [contents, message] : cases) {
    // The step runs after this loop has ended, so the lambda keeps its own copy of the pointer.
    // BAD.CSV is rewritten just before each load because all cases share the name.
    refusals.push_back({Do([this, text = contents] { WriteFile("BAD.CSV", text); }),
                        Choose("Get a Data File"), Open("BAD.CSV"), Sees(message), Key::Enter});
  }
  const Ending ending = Run(normplots::GenericPlotMain, {SeesNo("EXAMPLE"),
                                                         load,
                                                         Choose("X element"),
                                                         SeesAt(3, 3, "Extra Miscellaneous"),
                                                         SeesNo("<<<"),
                                                         Key::Enter,
                                                         Fill("/2"),
                                                         Choose("Y element"),
                                                         Choose("y"),
                                                         Key::Enter,
                                                         refusals,
                                                         Sees("GOOD.CSV"),
                                                         Choose("Change Plot Symbols"),
                                                         SeesNo("Save header data"),
                                                         Key::Esc,
                                                         Choose("Display plot"),
                                                         Type("nn"),
                                                         Fill("0"),
                                                         Fill("9"),
                                                         Key::Enter,
                                                         Fill("0"),
                                                         Fill("9"),
                                                         Key::Enter,
                                                         Sees("Parameters for graph"),
                                                         Type("nyy"),
                                                         Sees("one:  X:2.00  Y:4.00"),
                                                         Key::Esc,
                                                         Key::Esc,
                                                         Choose("Get a Data File"),
                                                         Key::Esc});
  EXPECT_TRUE(ending.returned);
  // The samples that LoadDataFile read are gone when the module ends.
  EXPECT_EQ(shared.data.sampleCount(), 0);
}

TEST_F(Gvcv, DrawsZerosAndBothExtremesButNoCellThatIsNoNumber) {
  // The cells n.d. and the empty one are no numbers, so their rows are not drawn, while an x of 0
  // is. The Symbol column gives 6, which is drawn as a polygon.
  WriteFile("A.CSV", "5,3\nx,y,Symbol\n-3,.2,6\n0,.5,6\n4,.7,6\nn.d.,.4,6\n,.3,6\n");
  Run(normplots::GenericPlotMain, {Choose("Get"), Open("A.CSV"), Choose("X element"), Key::Enter, Key::Enter,
                                   Choose("Y element"), Choose("y"), Key::Enter, Choose("Display plot"),
                                   Type("nn"), Times(6, Key::Enter), Type("nynps"), SaveAs("A")});
  // For the first point x = -3 is 1/9 of the way along its axis, 2300 / 9 = 255, and y = .2 is 1/7
  // of the way up, 1771 / 7 = 253.
  std::vector<Point> drawn;
  for (const auto& symbol : DecodePic(ReadFile("A.PIC")).polygons) drawn.push_back(symbol.Middle());
  // The axes are -4 to 5 and .1 to .8.
  EXPECT_THAT(drawn, ElementsAre(Point{600 + 255, 270 + 253}, Point{600 + 1022, 270 + 1012},
                                 Point{600 + 2044, 270 + 1518}));
}

TEST_F(Gvcv, AChoiceDoesNotOutliveItsColumnAndADataFileIsNotTaken) {
  WriteFile("WIDE.CSV", "1,2\nx,y\n1,2\n");
  WriteFile("NARROW.CSV", "1,1\nx\n1\n");
  WriteFile("A.ROC", "");
  // NARROW.CSV has no y, so the place that showed the choice must turn blank. A column number kept
  // from WIDE.CSV would point past its single column.
  const Ending ending =
      Run(normplots::GenericPlotMain,
          {Choose("Get"), Open("WIDE.CSV"), Choose("X element"), Choose("y"), Key::Enter, SeesAt(7, 60, "y"),
           Choose("Get"), Open("NARROW.CSV"), SeesAt(7, 60, " "), Choose("Get"), Open("A.ROC")});
  EXPECT_TRUE(ending.returned);
}

}  // namespace
}  // namespace gorvan::test
