/*
 * Checks the plots of samples divided by a set of norm values and drawn on a logarithmic axis, and
 * the menu in which such a set is designed, edited, loaded and saved. Tests play keys through
 * NormPlotMain and look at pixels, at the decoded picture file or at the picture reduced to a
 * terminal of 24 by 80. Samples have to be picked before a plot, and loading a data file drops the
 * pick. The later tests follow a customized set and check when the user is asked before it is
 * lost, and what is rescued when the run is cut off.
 */
#include <sstream>

#include "normplots/normalisation_files.h"
#include "normplots/spider_menu.h"
#include "platform/codepage.h"
#include "platform/hosts/terminal_picture.h"
#include "support/pic_decoder.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using normplots::NormPlotMain;
using testing::HasSubstr;
using testing::Not;

constexpr int kFilledBox = 6, kLightRed = 12;

class Spider : public SuiteTest {
 protected:
  // EMPTY has no values and takes index 0, so the basalt is at index 1. Mistaking a place in a
  // list of picked samples for a sample's index would therefore show.
  Spider() {
    AddSample(shared.data, "EMPTY");
    SampleHeader& basalt = AddSample(shared.data, "BHVO-2", {{var::La, 15.2}, {var::Yb, 2.01}});
    basalt.symbol = kFilledBox;
    basalt.colour = kLightRed;
  }

  // Down goes past EMPTY to the basalt and Enter picks it. A script that plots the basalt needs
  // this step first.
  const Step pickBasalt = {Choose("Pick Samples"), Key::Down, Key::Enter, Key::Esc, Key::Esc};
  const Step reeOverChondrite = {Choose("REE's Plot Display"), Type("1")};
};

// La: log(15.2 / 0.237) = 1.8071, on an axis from 10 to 100, in the first of 15 slots.
// The box is 75 to 589 by 70 to 409 on the screen, and 600 to 2900 by 270 to 1861 in the file.
TEST_F(Spider, AValueLandsAtItsHeightOnTheScreenAndInTheFile) {
  // Two opposite corners of the filled box, 3 pixels from its centre, must have the sample's
  // colour. Heights count upward from 70, and 0.8071 of 339 is 274.
  const auto symbolIsThere = [&] {
    for (const int d : {-3, 3}) EXPECT_EQ(machine.video.Pixel({75 + 34 + d, 70 + 274 + d}), kLightRed);
  };
  // Enter accepts the proposed limits, the upper one first. The pixels are checked in a Do step
  // because the plot has to be on the screen at that moment.
  Run(NormPlotMain, {pickBasalt, reeOverChondrite, SeesAt(4, 50, "100 "), Key::Enter, SeesAt(6, 50, "10 "),
                     Key::Enter, Sees("Norm: SUN"), Do(symbolIsThere), Type("ps"), SaveAs("REE")});
  const PicPicture picture = DecodePic(ReadFile("REE.PIC"));
  ASSERT_EQ(picture.polygons.size(), 3);  // La, Yb and the legend
  // The first symbol stands one slot in from the left edge, 2300 / 15 = 153, and 0.8071 of the
  // height of 1591 is 1284.
  EXPECT_EQ(picture.polygons[0].Middle(), (Point{600 + 153, 270 + 1284}));
  EXPECT_EQ(picture.Find("     100").at, (Point{360, 1861}));
  EXPECT_EQ(picture.Find("La").at, (Point{600 + 153 - 30, 225}));
}

TEST_F(Spider, AValueJustBeyondALimitIsNotDrawnOnTheFrame) {
  // This lies so little above the limit of 100 that it would round to the frame's own row of
  // pixels, so the value must be compared and not its position. A symbol centred on the frame
  // would colour the pixel 3 above it.
  shared.data.analysisValues[1][var::La] = 23.72F;  // 100.08 times chondrite
  const auto noSymbol = [&] { EXPECT_NE(machine.video.Pixel({75 + 34 + 3, 409 + 3}), kLightRed); };
  Run(NormPlotMain, {pickBasalt, reeOverChondrite, Fill("100"), Fill("1"), Sees("Norm: SUN"), Do(noSymbol)});
}

TEST_F(Spider, LongNamesStayOnTheCanvas) {
  shared.data = {};
  for (const char letter : std::string("ABCDEFGHIJ"))
    AddSample(shared.data, std::string(20, letter), {{var::La, 9}});
  Run(NormPlotMain, {Choose("Pick Samples"), Key::Ins, Key::Esc, Key::Esc, reeOverChondrite, Key::Enter,
                     Key::Enter, Type("ps"), SaveAs("REE")});
  const PicPicture picture = DecodePic(ReadFile("REE.PIC"));
  // At 60 units a character, a full name of 20 takes 1200 and may start no farther right than
  // 2000. D below C shows that the legend begins a new row after three names.
  for (const auto& text : picture.texts) EXPECT_LE(text.at.x + 60 * std::ssize(text.text), 3200) << text.text;
  EXPECT_LT(picture.Find(std::string(20, 'D')).at.y, picture.Find(std::string(20, 'C')).at.y);
}

TEST_F(Spider, ASmallTerminalShowsAll35NamesAndTheLegendClearOfTheFrame) {
  LoadDataFile();
  std::vector<std::string> rows;
  // Copies the plot as a small terminal would show it at that moment, one string to a row. A cell
  // whose character the code page lacks becomes *, which is how lines and symbols appear.
  const Step look = Do([&] {
    for (const auto& cells : PictureForTerminal(machine.video, 24, 80).rows) {
      std::string& row = rows.emplace_back();
      for (const TerminalCell& cell : cells) row += FromUnicode(cell.ch).value_or('*');
    }
  });
  Run(NormPlotMain, {Choose("Pick Samples"), Times(3, Key::Down), Key::Enter, Key::Down, Key::Enter, Key::Esc,
                     Key::Esc, Choose("Extended"), Type("2"), Key::Enter, Key::Enter, look});
  ASSERT_EQ(rows.size(), 24U);
  EXPECT_THAT(rows[2], testing::ContainsRegex("BIR-1.+BHVO-2"));
  // An unbroken run of 60 stars is the lower edge of the frame, with no name written into it.
  EXPECT_THAT(rows[20], HasSubstr(std::string(60, '*')));
  // The names go to the two rows in turn, Cs above, Tl below, Rb above and so on, 18 and 17 of
  // them. With spaces between them they would not fit in one row of 80.
  EXPECT_THAT(rows[21], testing::MatchesRegex(
                            " +Cs +Rb +W +U +Ta +La +Pb +Mo +P +Sm +Hf +Sn +Ti +Tb +Li +Ho +Tm +Lu +"));
  EXPECT_THAT(rows[22],
              testing::MatchesRegex(" +Tl +Ba +Th +Nb +K +Ce +Pr +Sr +Nd +Zr +Eu +Sb +Gd +Dy +Y +Er +Yb +"));
}

// A name of full length stays apart from the rock type in the list. In a small terminal both rows of the
// legend fall in one row of characters: the upper one goes above it, not into the captions' row nor onto the
// frame, and a name with no room is cut, never written over its neighbour.
TEST_F(Spider, LongNamesKeepApartInTheListAndInTheLegendsRows) {
  shared.data = {};
  for (const char letter : std::string("ABCDEFGHIJ")) {
    // A capital followed by 19 small letters lets the patterns below tell where a name starts and
    // whether it is whole.
    AddSample(shared.data, letter + std::string(19, static_cast<char>(std::tolower(letter))), {{var::La, 9}})
        .rockType = "basalt";
  }
  std::vector<std::string> rows;
  const Step look = Do([&] {
    for (const auto& cells : PictureForTerminal(machine.video, 24, 80).rows) {
      std::string& row = rows.emplace_back();
      for (const TerminalCell& cell : cells) row += FromUnicode(cell.ch).value_or('*');
    }
  });
  Run(NormPlotMain, {Choose("Pick Samples"), Sees("Aaaaaaaaaaaaaaaaaaaa basalt      "), Key::Ins, Key::Esc,
                     Key::Esc, reeOverChondrite, Key::Enter, Key::Enter, look});
  ASSERT_EQ(rows.size(), 24U);
  EXPECT_THAT(rows[0], testing::MatchesRegex(" +Norm: SUN"));
  EXPECT_THAT(rows[1], testing::MatchesRegex(" +\\*+Aa{19} *\\*+ *Bb{19} *\\*+ *Cc{19} *"));
  // Only F, the last in its row, may be cut and end in a point. The others must keep all 20
  // letters.
  EXPECT_THAT(rows[2], testing::MatchesRegex(" +\\*+Dd{19} *\\*+ *Ee{19} *\\*+ *Ff+\\.? *"));
  EXPECT_THAT(rows[3], testing::MatchesRegex(" +100 \\*+ *"));
}

TEST_F(Spider, LimitsAreSwappedRefusedAndLabelledWithTheirOwnValues) {
  // The fills come in pairs of limits. A limit of -1 has no logarithm, 5 and 5 leave the axis no
  // length, and .00001 with 2.5 is taken the other way round. 3E38 and 1E-37 each fit in a float,
  // but their quotient does not.
  Run(NormPlotMain,
      {pickBasalt, reeOverChondrite, Fill("-1"), Fill("5"), Fill("5"), Fill("5"), Fill(".00001"), Fill("2.5"),
       Sees("\n.0001\n"), Sees("\n1E-05\n"), Sees("\n2.5\n"), Type("c"),  //
       reeOverChondrite, Fill("3E38"), Fill("1E-37"), Sees("Norm: SUN")});
}

TEST_F(Spider, TheSelectionOutlivesAnEmptyPickButNotItsSamples) {
  // OTHER.ROC holds the same two samples, so it is the loading that ends the selection and not a
  // difference in the data. The message about no data shows that EMPTY is still picked after a
  // visit in which nothing was marked.
  WriteDataFile("OTHER.ROC", shared.data);
  Run(NormPlotMain, {Choose("Pick Samples"), Key::Enter, Key::Esc, Key::Esc, Choose("Pick Samples"), Key::Esc,
                     Key::Esc, reeOverChondrite, Sees("No Data Found!"), Key::Space,  //
                     Choose("Get a Data File"), Open("OTHER.ROC"), Key::Esc, Choose("Extended"),
                     Sees("You have not chosen any samples yet!")});
}

TEST_F(Spider, SymbolsGoToThePickedSampleAndOnlyMissingTiAndKAreFilled) {
  // The list offers the picked sample alone, so its first entry is the basalt, and the new symbol
  // and colour must arrive at index 1 and not at 0.
  Run(NormPlotMain, {pickBasalt, Choose("Change Plot Symbols"), SeesNo("EMPTY"), Key::Enter,
                     Choose("Asterisk"), Choose("Yellow"), Key::Esc, Key::Esc});
  ASSERT_EQ(shared.data.sampleCount(), 2);
  EXPECT_EQ(shared.data.sampleHeaders[1].symbol, 11);
  EXPECT_EQ(shared.data.sampleHeaders[1].colour, 14);

  Analysis a;
  a[var::TiO2] = 1.2F, a[var::K2O] = 1, a[var::K] = 5;
  const normplots::NormEntry entries[] = {{"Ti", var::Ti, 2}, {"K", var::K, 2}};
  // Ti is missing and comes from its oxide, 1.2 x 5995 = 7194, which divided by 2 gives 3597. K
  // has a value, so 5 / 2 = 2.5 and K2O is not used.
  EXPECT_THAT(normplots::Normalise(a, entries), testing::ElementsAre(testing::FloatEq(3597), 2.5));
}

TEST_F(Spider, LeavesNoCalculatedValuesAmongTheMeasuredOnes) {
  Analysis& basalt = shared.data.analysisValues[1];
  // Here Ti and K are missing while their oxides are present, the case in which a plot fills them
  // in. The filled values must not reach shared.data, where they would pass for analyses.
  basalt[var::TiO2] = basalt[var::K2O] = 1, basalt[var::Ti] = basalt[var::K] = 0;
  const std::vector<Analysis> measured = shared.data.analysisValues;
  Run(NormPlotMain, {pickBasalt, Key::Esc});
  EXPECT_EQ(shared.data.analysisValues, measured);
}

TEST_F(Spider, ADesignIsEditedStoredAndSurvivesADamagedFile) {
  WriteFile("BAD.NRM", "1\n\"x\"\n\"La\"\n60\n0\n");
  Run(NormPlotMain, {Choose("Design/Get"),
                     Choose("Design the plot"),
                     Fill("la"),
                     Fill("-3.5"),
                     Fill("qq"),
                     Sees("Element not allowed!"),
                     Key::Space,
                     Fill("Ce"),
                     Fill("2"),
                     Fill("Yb"),
                     Fill(".17"),
                     Key::Enter,
                     Fill("Mine"),  //
                     Choose("Edit the design"),
                     Key::Down,
                     Key::Del,
                     Type("y"),
                     Key::Enter,
                     Fill("0"),
                     Sees("A norm value must not be 0."),
                     Key::Space,
                     Fill("0.5"),
                     Key::Esc,  //
                     Choose("Get a customized"),
                     Sees("has not been saved"),
                     Type("y"),
                     Open("BAD.NRM"),
                     Sees("line 5"),
                     Key::Space,
                     Choose("Save the design"),
                     SaveAs("MINE")});
  EXPECT_EQ(ReadFile("MINE.NRM"), "2\r\n\"Mine           \"\r\n\"La\",\"Yb\"\r\n60,72\r\n3.5,.5\r\n");
}

TEST_F(Spider, NormalisationFilesAreChecked) {
  // The lines hold the count, the title, the names, the numbers of the variables and the norm
  // values, in that order. A damaged text must end in a FileError that gives the line.
  const auto read = [&](const std::string& text) {
    std::istringstream in(text);
    ItemReader reader(in, "X.NRM");
    return normplots::ReadNormalisation(reader, shared.variableNames);
  };
  // Each with the line that is wrong. A name must be that of the variable whose number stands below it.
  const std::pair<const char*, int> damaged[] = {{"36\nx\n", 1},
                                                 {"1\nx\nLa\n0\n1\n", 4},
                                                 {"1\nx\nLa\n109\n1\n", 4},
                                                 {"1\nx\nLa\n60\n-1\n", 5},
                                                 {"2\nx\nLa,Ce\n60,61\n1\n", 5},
                                                 {"2\nx\nLa,Ce\n1,2\n.237,.612\n", 4},
                                                 {"2\nx\nLa,Ce\n61,60\n.237,.612\n", 4},
                                                 {"1\nx\nTi\n2\n1\n", 4}};
  for (const auto& [text, line] : damaged) {
    try {
      read(text);
      // Reached only when a damaged text was accepted.
      ADD_FAILURE() << text;
    } catch (const FileError& error) {
      EXPECT_EQ(error.line(), line) << text << error.what();
    }
  }
  EXPECT_EQ(read("2\nx\nla,87Sr/86Sr\n60,86\n1,1\n").entries.size(), 2);  // a cut name is still the name
  ItemReader example("C:\\MANTLE95.NRM");
  for (const auto& entry : normplots::ReadNormalisation(example, shared.variableNames).entries)
    EXPECT_EQ(shared.variableNames[entry.columnIndex], entry.name);
}

// A set that no file holds as it stands is not replaced, nor left behind, without a question, and the
// screen names the file that holds the set, or none.
TEST_F(Spider, UnsavedCustomizedPlotsAreNotThrownAway) {
  const Step designLa = {Choose("Design the plot"), Fill("La"), Fill(".237"), Key::Enter, Fill("Mine")};
  WriteFile("MANTLE95.NRM", ReadFile("C:\\MANTLE95.NRM"));
  const Step getMantle = {Choose("Get a customized"), Open("MANTLE95")};
  // The screen row that names the set's file. Blanks there mean that no file holds the set as it
  // stands.
  const int fileRow = 23;
  // Answering n keeps the set, as .23700 in the editor shows, and y lets it go. The design named
  // Empty has no elements and so nothing to lose, which is why designLa can follow it without a
  // question.
  Run(NormPlotMain, {Choose("Design/Get"),
                     getMantle,
                     SeesAt(fileRow, 4, "D:\\MANTLE95.NRM"),
                     designLa,  // no question: the file still holds what it replaces
                     SeesAt(fileRow, 4, "      "),
                     Choose("Get a customized"),
                     Sees("has not been saved"),
                     Type("n"),
                     SeesAt(fileRow, 4, "      "),
                     Choose("Edit the design"),
                     Sees(".23700"),
                     Key::Esc,
                     Choose("Save the design"),
                     SaveAs("MINE"),
                     SeesAt(fileRow, 4, "D:\\MINE.NRM"),
                     Key::Esc,  // the set and its file outlive the menu
                     Choose("Design/Get"),
                     SeesAt(fileRow, 4, "D:\\MINE.NRM"),
                     Choose("Edit the design"),
                     Key::Enter,
                     Fill("0.3"),
                     Key::Esc,
                     Choose("Design the plot"),
                     Sees("has not been saved"),
                     Type("y"),
                     Key::Esc,
                     Fill("Empty"),
                     SeesNo("MINE.NRM"),  //
                     designLa,
                     Key::Esc,
                     Key::Esc,
                     Sees("has not been saved"),
                     Type("n"),
                     Sees("REE's Plot Module"),
                     Key::Esc,
                     Type("y")});
  // The change to 0.3 was given up with the y and never saved, so the file still has .237.
  EXPECT_EQ(ReadFile("MINE.NRM"), "1\r\n\"Mine           \"\r\n\"La\"\r\n60\r\n.237\r\n");
}

// Whether the run ends after a design, in the middle of one or while a stored set is edited, what no file
// holds is rescued, and nothing else.
TEST_F(Spider, AnUnsavedCustomizedPlotIsRescuedWhenTheRunIsEnded) {
  WriteFile("TWO.NRM", "2\r\n\"Two\"\r\n\"La\",\"Ce\"\r\n60,61\r\n.237,.612\r\n");
  const Step editTwo = {Choose("Get a customized"), Open("TWO"), Choose("Edit the design")};
  // The second case is cut off before the title is asked for, so its title is empty. The last one
  // types the value that was already there, which leaves the set equal to TWO.NRM and nothing to
  // rescue.
  const std::pair<Step, std::string> cases[] = {
      {{Choose("Design the plot"), Fill("Yb"), Fill(".17"), Key::Enter, Fill("Lost")},
       "1\r\n\"Lost           \"\r\n\"Yb\"\r\n72\r\n.17\r\n"},
      {{Choose("Design the plot"), Fill("Yb"), Fill(".17"), Fill("Lu"), Fill(".025")},
       "2\r\n\"\"\r\n\"Yb\",\"Lu\"\r\n72,73\r\n.17,.025\r\n"},
      {{editTwo, Key::Enter, Fill("9.99")}, "2\r\n\"Two\"\r\n\"La\",\"Ce\"\r\n60,61\r\n9.99,.612\r\n"},
      {{editTwo, Key::Del, Type("y")}, "1\r\n\"Two\"\r\n\"Ce\"\r\n61\r\n.612\r\n"},
      {{editTwo, Key::Enter, Fill(".237")}, ""},
  };
  for (const auto& [steps, rescued] : cases) {
    const Ending ending = Run(NormPlotMain, {Choose("Design/Get"), steps, CloseWindow()});
    if (rescued.empty()) {
      EXPECT_THAT(ending.message, Not(HasSubstr("RESCUE"))) << ending.message;
      continue;
    }
    // Without the file there is nothing to compare, so this case stops here and the remaining ones
    // still run.
    if (ending.message.find("C:\\RESCUE1.NRM") == std::string::npos) {
      ADD_FAILURE() << "nothing rescued of\n" << rescued;
      continue;
    }
    EXPECT_EQ(ReadFile("C:\\RESCUE1.NRM"), rescued);
    // Removed so that a later case cannot pass on the file of this one.
    RemoveFile("C:\\RESCUE1.NRM");
  }
}

// Samples changed since they were read are rescued as well, and the user is told of both files.
TEST_F(Spider, ACustomizedPlotAndChangedSamplesAreBothRescued) {
  LoadDataFile();
  // Marks the samples as changed without going through an editor. As loaded they would still match
  // their file, and only the plot would need rescuing.
  shared.data.origin.Note(Edits::Samples);
  const Ending ending =
      Run(Program::Launcher, {Choose("Veddo"), Choose("Design/Get"), Choose("Design the plot"), Fill("Yb"),
                              Fill(".17"), CloseWindow()});
  EXPECT_THAT(ending.message, HasSubstr("C:\\RESCUE1.NRM"));
  EXPECT_THAT(ending.message, HasSubstr("C:\\RESCUE1.ROC"));
}

TEST_F(Spider, ADamagedOrMissingTableEndsTheProgram) {
  // The table is read at the start, so a script without any steps is enough to meet the error.
  RemoveFile("C:\\veddo.dat");
  EXPECT_THAT(Run(NormPlotMain, {}).message, HasSubstr("veddo.dat is missing!"));
  WriteFile("C:\\veddo.dat", "heading\n23\n");
  const Ending ending = Run(NormPlotMain, {});
  EXPECT_EQ(ending.exitCode, 3);
  // The heading is accepted, and the message has to name the line at which reading failed.
  EXPECT_THAT(ending.message, HasSubstr("line 2"));
}

}  // namespace
}  // namespace gorvan::test
