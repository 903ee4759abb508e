/*
 * Plays scripted keys into the editor and checks when altered samples are asked about, stored,
 * kept in memory or written to a rescue file. Steps nest, so a sequence such as a cancelled save
 * is built once and put into longer scripts, with the texts expected on the screen standing
 * between the keys. Visit or Run plays a script, and the test then looks at the shared data, at
 * files or at the ending returned. Samples outlast a run, so a second Visit in one test goes on
 * with the edits of the first.
 */
#include "editor_test.h"

namespace gorvan::test {
namespace {

using namespace var;
using testing::HasSubstr;
using UnsavedChanges = EditorTest;

constexpr char kSaveQuestion[] = "has been modified";
constexpr char kChooser[] = "for default data directory";
constexpr char kLauncher[] = "Thank you for using Gorvan";

// The question about saving is expected only after the Esc that leaves the menu, not at the choice
// itself.
Step ToggleAnhydrous(std::string_view item) { return {Choose(item), Choose("anhydrous"), Key::Esc}; }

TEST_F(UnsavedChanges, ACancelledSaveStopsWhateverAskedForIt) {
  // Enter agrees to save and Esc leaves the file name open, which must also call off whatever was
  // asked for and bring back the main menu.
  const Step cancel = {Key::Enter, Sees("Store Data File"), Key::Esc, Sees(kMainMenu)};
  Steps steps = {Edit(), Choose("Save Current"), Key::Esc};
  for (const char* item : {"Quit", "Enter data", "Merge", "Get a Data File", "View/Edit", "Print a Table"})
    steps.push_back({Choose(item), Sees("Save the changes"), cancel});
  steps.push_back({ToggleAnhydrous("Set System"), Sees(kSaveQuestion), cancel});
  // The edit must have outlived every cancelled save above, so 51.5 has to turn up in KEPT.ROC.
  steps.push_back({Key::Esc, Sees(kSaveQuestion), Key::Enter, Store("KEPT"), Sees(kLauncher)});
  Visit(steps);
  EXPECT_EQ(ReadDataFile("KEPT.ROC").analysisValues.at(0)[SiO2], 51.5F);
}

TEST_F(UnsavedChanges, AFailedSaveKeepsThem) {
  // A directory that already bears the file's name makes the store fail.
  std::filesystem::create_directory(HostPath("BAD.ROC"));
  Visit({Edit(), Key::Esc, Key::Enter, Store("BAD"), Sees("D:\\BAD.ROC"), Key::Space, Sees(kMainMenu),
         Key::Esc, Sees(kSaveQuestion)});
}

TEST_F(UnsavedChanges, DeclinedOnQuittingTheyAreRememberedAndKeptOutOfTheFile) {
  const std::string file = ReadFile("ROCKS.ROC");
  Visit({Edit(), Key::Esc, Type("n"), Sees(kLauncher)});
  EXPECT_EQ(Value(0, SiO2), 51.5F);
  Visit({Choose("Change Plot"), Choose("Save header"), Sees(kChooser), Key::Esc, Key::Esc,  //
         Key::Esc, Sees(kSaveQuestion), Key::Enter, Key::Esc,                               //
         Choose("Get a Data"), Type("n"), Sees(kSaveQuestion), Type("n"), Open("ROCKS"), Key::Esc,
         Sees(kLauncher)});
  // 50 is the file's own value, read back by Open once the edit was given up.
  EXPECT_EQ(Value(0, SiO2), 50);
  EXPECT_EQ(ReadFile("ROCKS.ROC"), file);
}

TEST_F(UnsavedChanges, DoNotEnterTheFileWithItsHeaders) {
  const std::string file = ReadFile("ROCKS.ROC");
  const Step edits[] = {Edit(),
                        {OpenGrid(), Key::Ins, Type("d"), Sees("delete all"), Type("y"), Type("q")},
                        {OpenGrid(), Type("pq")},
                        {OpenGrid(), Type("i"), NameIt("NEW"), Type("q")},
                        {Choose("Sort"), Choose("Sample Name"), Key::Space, Key::Esc}};
  for (const Step& edit : edits) {
    // Loading afresh keeps the edit of one round out of the next.
    LoadDataFile("ROCKS.ROC");
    // Saving the header must ask for a file here, since writing to ROCKS.ROC would take the
    // altered samples along.
    Visit({edit, Choose("Change Plot"), Choose("Save header"), Sees(kChooser), Key::Esc, Key::Esc, Key::Esc,
           Sees(kSaveQuestion)});
    EXPECT_EQ(ReadFile("ROCKS.ROC"), file);
  }
}

TEST_F(UnsavedChanges, AreOfferedBeforeATableRecalculatesThem) {
  shared.config.anhydrousOption = true;
  Visit({Edit(), Choose("Print a Table"), Type("n"), Sees(kSaveQuestion), Key::Enter, Store("RAW"),
         Choose("G - "), Key::Esc, Sees("being dumped"), Key::Space, Sees("Retrieve Data File"), Key::Esc,
         Key::Esc, Sees(kLauncher)});
  // The 51.5 as typed shows that RAW was stored from the values before the recalculation.
  EXPECT_EQ(ReadDataFile("RAW.ROC").analysisValues.at(0)[SiO2], 51.5F);
  EXPECT_EQ(shared.data.sampleCount(), 0);
}

TEST_F(UnsavedChanges, AreOfferedInsideTheTableRoutine) {
  const Step cancel = {Sees(kSaveQuestion), Key::Enter, Key::Esc, Sees("Gorvan Table Routine")};
  Visit({Edit(), Choose("Print a Table"), Type("n"), Choose("G - "), Choose("Get a data"), cancel,
         ToggleAnhydrous("Set configuration"), cancel, Choose("Print table"), cancel});
  EXPECT_EQ(Value(0, SiO2), 51.5F);
  // An empty printout shows that the question came before anything was printed.
  EXPECT_EQ(Printed(), "");
}

TEST_F(UnsavedChanges, SymbolsCountUntilTheyAreSaved) {
  const Step change = {Choose("Change Plot"), Choose("Individual"), Choose("A-2"),
                       Choose("Asterisk"),    Key::Enter,           Key::Esc};
  // The first round cancels at the question. The second stores the symbol with the header, after
  // which leaving reaches the launcher unasked.
  Visit({change, Key::Esc, Key::Esc, Sees(kSaveQuestion), Key::Enter, Key::Esc,  //
         change, Choose("Save header"), Key::Esc, Key::Esc, Sees(kLauncher)});
}

TEST_F(UnsavedChanges, ASaveOverTheirFileSaysWhenItHasChangedSinceTheyWereReadOrStored) {
  const Step saveOverRocks = {Choose("Save Current"), Open("ROCKS.ROC"), Sees("ROCKS.ROC exists already")};
  const Step declined = {Type("n"), Key::Esc, Key::Esc, Key::Esc, Sees(kMainMenu)};
  Visit({Edit(), saveOverRocks, SeesNo("changed"), declined});
  WriteFile("ROCKS.ROC", ReadFile("ROCKS.ROC") + " ");
  // Answering "y" stores the samples over the altered file, so the last attempt must no longer
  // speak of a change.
  Visit({saveOverRocks, Sees("and it has changed"), Sees("since these samples were read or stored."),
         declined, saveOverRocks, Type("y"), Sees("Ti and K"), Type("n"), Sees(kMainMenu),  //
         saveOverRocks, SeesNo("changed"), declined});
  EXPECT_EQ(ReadDataFile("ROCKS.ROC").analysisValues.at(0)[SiO2], 51.5F);
}

TEST_F(UnsavedChanges, AreRescuedWithThePendingNumberWhenTheRunIsEnded) {
  EXPECT_EQ(Visit({OpenGrid(), CloseWindow()}).message, "");
  // RESCUE1.ROC is taken, so the rescue must go to the next number and leave the older file alone.
  WriteFile("C:\\RESCUE1.ROC", "older");
  // No Enter follows 49.25, so the number is still being typed when the window closes.
  EXPECT_THAT(Visit({OpenGrid(), Type("49.25"), CloseWindow()}).message, HasSubstr("C:\\RESCUE2.ROC"));
  EXPECT_EQ(ReadDataFile("C:\\RESCUE2.ROC").analysisValues.at(0)[SiO2], 49.25F);
}

TEST_F(UnsavedChanges, AreRescuedFromAnUnexpectedFailure) {
  // The matcher has to call the script itself to catch what it throws, hence the lambda.
  const auto visit = [&] {
    Visit({OpenGrid(), Type("49.25"), Do([] { throw std::length_error("too long"); })});
  };
  EXPECT_THAT(visit, testing::ThrowsMessage<std::exception>(
                         "too long\nThe unsaved changes were written to C:\\RESCUE1.ROC."));
  EXPECT_EQ(ReadDataFile("C:\\RESCUE1.ROC").analysisValues.at(0)[SiO2], 49.25F);
}

TEST_F(UnsavedChanges, AreRescuedFromAnotherProgramUnlessTheyAreMereSymbols) {
  shared.data.origin.Note(Edits::Symbols);
  EXPECT_EQ(Run(Program::Discrim, {CloseWindow()}).message, "");
  Visit({Edit(), Key::Esc, Type("n"), Sees(kLauncher), CloseWindow()});
  // The number 1 also shows that the run with mere symbols wrote no rescue file.
  EXPECT_EQ(ReadDataFile("C:\\RESCUE1.ROC").analysisValues.at(0)[SiO2], 51.5F);
}

TEST_F(UnsavedChanges, AreOfferedBeforeAMissingElementTableEndsTheProgram) {
  RemoveFile("C:\\talmex.dat");
  const Step reset = {Choose("Setup file"), Choose("Reset"), Sees("is missing."), Key::Space,
                      Sees(kSaveQuestion)};
  // The first reset is cancelled and the editor goes on. The second is declined, which ends the
  // program, and the changes are rescued even so.
  const Ending ending = Visit(
      {Sees("'TALMEX.DAT' is missing"), Key::Space, Edit(), reset, Key::Enter, Key::Esc, reset, Type("n")});
  EXPECT_EQ(ending.exitCode, 3);
  EXPECT_EQ(ending.message,
            "C:\\talmex.dat is missing.\nThe unsaved changes were written to C:\\RESCUE1.ROC.");
}

TEST_F(UnsavedChanges, AreRescuedWhenAnotherProgramMissesItsTable) {
  WriteFile("C:\\veddo.dat", "heading\n23\n");
  const Ending ending = Visit({Edit(), Key::Esc, Type("n"), Sees(kLauncher), Key::Space, Choose("2 Veddo")});
  EXPECT_EQ(ending.exitCode, 3);
  EXPECT_THAT(ending.message,
              testing::AllOf(testing::StartsWith("C:\\veddo.dat, line 2"),
                             testing::EndsWith("\nThe unsaved changes were written to C:\\RESCUE1.ROC.")));
  EXPECT_EQ(ReadDataFile("C:\\RESCUE1.ROC").analysisValues.at(0)[SiO2], 51.5F);
}

TEST_F(UnsavedChanges, InheritedRecalculatedSamplesAreDumped) {
  shared.data.recalculated = true;
  Visit({Sees("being dumped"), Key::Space, Sees(kMainMenu), SeesNo("ROCKS.ROC")});
  EXPECT_EQ(shared.data.sampleCount(), 0);
}

}  // namespace
}  // namespace gorvan::test
