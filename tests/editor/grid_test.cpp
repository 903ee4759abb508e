/*
 * Drives the editor's grid by keyboard and checks what it shows, what it holds and what it stores.
 * Scripts start from the file that the fixture has loaded, or from "Enter data", and run until the
 * script ends. The shared data set is what the grid changes, so most results are read there
 * afterwards; files are read back where storing itself is tested. Samples stand from screen row 3,
 * the pending entry on row 23 and the current cell on row 24.
 */
#include "editor_test.h"

namespace gorvan::test {
namespace {

using namespace var;
using Grid = EditorTest;

// The new column goes in at the cursor, in front of the one inserted before it. The name may also
// be a variable's number.
Step InsertColumn(std::string_view name) { return {AltKey('I'), Type(name), Key::Enter}; }
// Each press hides one column, so as many presses as there are variables are enough, whatever the
// grid shows.
Step HideAllColumns() { return Times(kVariableCount, AltKey('H')); }

TEST_F(Grid, ANewFileIsEnteredSavedAndReadBackUnchanged) {
  Visit({Choose("Enter data"),
         Key::Space,  //
         Type(" N-1 "),
         Key::Enter,
         Type("Skye"),
         Key::Tab,
         Type("twenty characters ok"),
         Key::Enter,
         Type("basalt"),
         Key::Enter,
         Choose("Cross"),
         Choose("Yellow"),
         Sees("Any changes?"),
         Key::Enter,
         Key::Enter,
         SeesAt(1, 1, "Un-named.roc"),
         Type("48.7"),
         Key::Right,
         Type("1.25a"),
         NameIt("N-2"),
         Type("52q"),
         Choose("Save Current"),
         Store("NEW")});
  const DataSet stored = ReadDataFile("NEW.ROC");
  // The header is typed with spaces around its name, which are trimmed, and a locality that fills
  // all 20 characters.
  EXPECT_EQ(stored.sampleHeaders, shared.data.sampleHeaders);
  EXPECT_EQ(stored.analysisValues, shared.data.analysisValues);
  ASSERT_EQ(Names(stored), "N-1 N-2");
  EXPECT_EQ(stored.sampleHeaders[0],
            (SampleHeader{"N-1", "Skye", "twenty characters ok", "basalt", 13, 14, true, false, 1}));
  // The second sample does not inherit the rock type of the first.
  EXPECT_EQ(stored.sampleHeaders[1].rockType, "");
  EXPECT_EQ(Value(0, TiO2), 1.25F);
  EXPECT_EQ(Value(1, SiO2), 52);
}

TEST_F(Grid, ANewFileWithoutANameLeavesNothingLoaded) {
  Visit({Choose("Enter data"), Key::Space, NameIt(""), Sees(kMainMenu)});
  EXPECT_EQ(shared.data.sampleCount(), 0);
  EXPECT_EQ(shared.data.dataFileName, "");
}

TEST_F(Grid, AHeaderChangesOnlyWhenItIsAccepted) {
  const Step rename = {Type("hy"), Fill("Z"), Key::PgDn, Sees("Any changes?")};
  // Runs when the script reaches it, so it sees the edit flags of that moment and not those after
  // the last step.
  const Step unchanged = Do([&] { EXPECT_EQ(shared.data.origin.edits, Edits::None); });
  // Three ways of changing nothing: leaving at "Any changes?", going round again and then
  // quitting, and accepting a header that was not altered. The fourth round accepts the new name.
  Visit({OpenGrid(), rename, Type("n"), Key::Esc, SeesAt(3, 1, "B-1"), unchanged,       //
         rename, Type("y"), Sees("Quit?"), Key::Enter, SeesAt(3, 1, "B-1"), unchanged,  //
         Type("hn"), Key::Enter, unchanged,                                             //
         rename, Type("n"), Key::Enter, SeesAt(3, 1, "Z  ")});
  EXPECT_EQ(shared.data.origin.edits, Edits::Samples);
}

TEST_F(Grid, TypedNumbers) {
  // Esc drops a pending number, while Down stores it and moves on. After "n" the 7 and the "a" are
  // passed over and the 3 sets the decimal places, which shows 12 as 12.000.
  Visit({OpenGrid(),
         SeesAt(2, 1, "Sample                    SiO2      TiO2"),
         SeesAt(24, 1, " 1 B-1                 SiO2: 50.00"),  //
         Type("1e5 "),
         SeesAt(3, 21, " 100000.00"),
         Type("7"),
         Key::Esc,
         Key::Enter,
         SeesAt(3, 21, " 100000.00"),
         Type("129"),
         Key::Backspace,
         SeesAt(23, 1, "B-1     SiO2 : 12 "),
         Key::Down,
         Type("-1.5E-3"),
         Key::Down,
         Type("3"),
         Key::End,
         Key::Enter,
         Key::CtrlHome,  // End takes the number along
         Type("n7a3"),
         SeesAt(3, 21, "    12.000")});
  EXPECT_EQ(Value(0, SiO2), 12);
  EXPECT_EQ(Value(1, SiO2), -0.0015F);
  EXPECT_EQ(Value(2, kVariableCount), 3);
}

// What is not a plain number stores no number: the cell keeps its value, and the entry waits to be corrected,
// with a beep and a line that says why, whatever key would have stored it.
TEST_F(Grid, ATypedTextThatIsNoPlainNumberIsKeptForCorrecting) {
  // The last three are well-formed but do not fit a float, whose largest value is about 3.4E38;
  // 1E-50 is too small to be told from 0.
  const std::pair<std::string, const char*> refused[] = {
      {"7,25", "\"7,25\" has a comma. Numbers must have a decimal point."},
      {"1,5", "has a comma"},
      {"5-3", "\"5-3\" is not a number."},
      {"-.-5", "is not a number"},
      {"+-3", "is not a number"},
      {".", "is not a number"},
      {"1E", "is not a number"},
      {"1E39", "\"1E39\" is beyond the numbers that can be stored."},
      {"1E-50", "is beyond"},
      {std::string(49, '9'), "is beyond"},
  };
  Steps steps{OpenGrid()};
  for (const auto& [text, why] : refused) {
    // The entry line has room for the first 40 characters, so the 49 nines show cut.
    const Step pending = SeesAt(23, 1, "B-1     SiO2 : " + text.substr(0, 40));
    steps.push_back({Type(text), Key::Enter, Sees(why), pending, Key::Down, Sees(why), pending, Type("q"),
                     Sees(why), pending, Key::Esc, SeesAt(24, 1, " 1 B-1 ")});
  }
  // The "x" is not taken into the text: two Backspaces are enough to turn "5-3" into "5", which
  // Down then stores.
  steps.push_back({Type("5-3x"), Key::Enter, Key::Backspace, Key::Backspace, Key::Down, Type("q")});
  Visit(steps);
  // Each text is refused three times, by Enter, Down and "q". The last entry adds two beeps, for
  // the "x" and for Enter.
  EXPECT_EQ(host->tunes.size(), 3 * std::size(refused) + 2);
  EXPECT_EQ(Value(0, SiO2), 5);
  EXPECT_EQ(Value(1, SiO2), 60);
}

TEST_F(Grid, TiAndKComeFromTheOxides) {
  // Typed numbers do not stick in these two columns, neither -9 nor 0. 0.85 % TiO2 is 8500 ppm, of
  // which about 59.95 % is Ti: 5096. 1.2 % K2O gives 9962 ppm K in the same way.
  Visit({OpenGrid(), HideAllColumns(), InsertColumn("K"), InsertColumn("Ti"), Type("-9"), Key::Right,
         Type("-9 "), SeesAt(3, 21, "      5096      9962"), Type("0"), Key::Left, Type("0p"),
         SeesAt(3, 21, "      5096      9962")});
}

TEST_F(Grid, ScrollsByLinesAndPages) {
  for (int i = 4; i <= 50; ++i) AddSample(shared.data, "S" + std::to_string(i));
  // Twenty samples fit on the screen. Paging keeps the cursor's row: from sample 22, with 21 at
  // the top, the last page begins at 31 and the cursor is on 32. Two steps up then scroll by one
  // line, to 30. Ctrl-Right moves on by the six columns in view, to the seventh.
  Visit({OpenGrid(), Key::Down, Key::PgDn, SeesAt(3, 1, "S21"), SeesAt(24, 1, " 22 "),  //
         Key::PgDn, SeesAt(22, 1, "S50"), SeesAt(24, 1, " 32 "), Times(2, Key::Up), SeesAt(3, 1, "S30"),
         Key::CtrlRight, SeesAt(2, 21, "       MgO"), Key::CtrlEnd,
         SeesAt(24, 1, " 50 S50                 SiO2"), Key::End, SeesAt(2, 71, "138La/142C"), Key::CtrlHome,
         SeesAt(24, 1, " 1 B-1                 SiO2")});
}

TEST_F(Grid, StaysUsableWithEveryColumnHidden) {
  // Neither an unknown name nor the number 109 brings a column back. Names are matched without
  // regard to case, so "mgo" is found to be there already.
  Visit({OpenGrid(), HideAllColumns(), AltKey('H'), Type("5 n"), Key::End, Key::Right, Sees("No columns"),
         InsertColumn("nothing"), InsertColumn("109"), Sees("No columns"),  //
         InsertColumn("87Sr/86Sr"), InsertColumn("7"), SeesAt(2, 21, "       MgO 87Sr/86Sr "),
         InsertColumn("mgo"), Sees("already present"), Key::Space, Type("q"), Key::Esc, Sees("Thank you")});
}

TEST_F(Grid, MarksAndAPendingNumberStayWithTheirSamples) {
  // NEW goes in ahead of the marked A-2, and the mark must move along with A-2: the copy holds
  // A-2, and deletion takes it too. The pending 44 is stored in NEW, where the cursor is, before
  // the deletion shifts the samples.
  Visit({OpenGrid(), Key::Down, Key::Ins, Type("i"), NameIt("NEW"), Type("i"), Key::Esc, Key::Esc,  //
         Type("c"), Store("COPY"), Type("44dy")});
  EXPECT_EQ(Names(ReadDataFile("COPY.ROC")), "A-2");
  EXPECT_EQ(Names(shared.data), "B-1 NEW C-3");
  EXPECT_EQ(Value(1, SiO2), 44);
  EXPECT_EQ(Value(2, SiO2), 70);
  EXPECT_EQ(shared.data.dataFileName, "D:\\ROCKS.ROC");
}

TEST_F(Grid, ACopyOverTheLoadedFileLeavesTheOtherSamplesUnsaved) {
  // Only the marked B-1 is written over ROCKS.ROC, so the memory still holds two samples that the
  // disk has lost.
  Visit({OpenGrid(), Key::Ins, Type("c"), Open("ROCKS"), Type("ynq"), Key::Esc, Sees("has been modified")});
}

TEST_F(Grid, ClosesAfterTheLastSampleIsDeleted) {
  // Enter at the question about deletion keeps the samples; "y" is needed. The file on the disk is
  // untouched and can be opened again.
  Visit({OpenGrid(), AltKey('M'), Type("d"), Key::Enter, SeesAt(5, 1, "C-3"), Type("dy"), Sees(kMainMenu),
         Choose("View/Edit"), Open("ROCKS"), SeesAt(5, 1, "C-3")});
}

TEST_F(Grid, AFullFileTakesNoMoreSamples) {
  shared.data.sampleHeaders.resize(kMaxSamples);
  shared.data.analysisValues.resize(kMaxSamples);
  Visit({OpenGrid(), Type("a"), Sees("32,767"), Key::Space, Type("i"), Sees("32,767")});
}

}  // namespace
}  // namespace gorvan::test
