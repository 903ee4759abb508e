/*
 * Runs the menu that loads, saves, builds or resets the columns of the grid and their decimal
 * places. The actions share the editor state: the mask list is part of its setup, while the
 * decimals lie in the shared data and are indexed by variable, not by column. Loading or building
 * a mask sets setupChosen and a reset clears it; editing decimals leaves it alone. The two actions
 * that read a file change the state only after the read has succeeded.
 */
#include "editor/setup_menu.h"

#include <algorithm>

#include "console/rounding.h"
#include "console/teletype.h"
#include "console/text.h"
#include "core/data/element_table.h"
#include "core/data/table_file.h"
#include "core/widgets/file_chooser.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"
#include "core/widgets/menu_loop.h"
#include "core/widgets/message_box.h"
#include "core/widgets/pick_list.h"

namespace gorvan::editor {
namespace {

constexpr char kExtension[] = ".SET";

std::optional<std::string> ChooseExistingFile(const SharedData& shared) {
  for (;;) {
    const auto path = ChooseFileToRead(shared, kExtension, "Select a Mask file");
    // Cancelling also ends the loop, with an empty result; only a name without a file asks again.
    if (!path || FileExists(*path)) return path;
    Warn(shared.display, {" File not found!  Press any key to continue "});
  }
}

void GetMask(EditorState& state) {
  const auto path = ChooseExistingFile(state.shared);
  if (!path) return;
  ItemReader reader(*path);
  // ReadSetup begins with a column count, which an empty file cannot give. Testing for it first
  // allows a message of its own and keeps the present setup.
  if (reader.AtEnd()) {
    Warn(state.shared.display, {" This is an empty file!  Press any key to continue "});
    return;
  }
  // Replaces columns, reserved numbers and ratios together. Variables that the file does not list
  // keep their decimals.
  state.setup = ReadSetup(reader, state.shared.decimalPlaces);
  state.setupChosen = true;
}

void SaveMask(const EditorState& state) {
  const auto path = ChooseFileToWrite(state.shared, kExtension, "Store a Mask file");
  if (!path) return;
  OutputFile file(*path);
  WriteSetup(file.stream(), state.setup, state.shared.decimalPlaces);
  // Reached only when everything has been written; an exception in WriteSetup skips it.
  file.Commit();
}

void AskDecimalsOf(SharedData& shared, int variable) {
  constexpr int kRow = 20;
  const DisplaySettings& display = shared.display;
  // A reference into the shared table, so the new number applies wherever this variable is shown.
  int& decimals = shared.decimalPlaces[variable];
  PrintAt("Decimal places for " + shared.variableNames[variable], kRow, 30, display.headingAttr);
  const FieldResult field =
      EditField(std::to_string(decimals), NumberField(display, kRow, 60, 3, display.normalAttr));
  // Rounded first and then forced into range: 2.4 gives 2 and -1 gives 0. The grid uses this
  // number as an index into its value masks, so it must not leave the range.
  if (!field.Cancelled()) decimals = std::clamp(Nearest(field.Number()), 0, kMostDecimals);
  ClearBox({kRow, 30, kRow, kScreenColumns - 1}, display.normalAttr);
}

void EditMaskDecimals(EditorState& state) {
  SharedData& shared = state.shared;
  const DisplaySettings& display = shared.display;
  const std::vector<int>& mask = state.setup.maskList;
  // Also covers CreateMask when nothing was picked.
  if (mask.empty()) return;
  ClearWorkArea(display);
  PrintAt("Change any decimal places here", 4, 30, display.headingAttr);
  PrintAt("You can have between 0 and 6 decimal places", 6, 30, display.headingAttr);
  PrintAt("Press <ESC> when finished", 8, 30, display.headingAttr);

  // Looks the decimals up at each call, so a corrected number appears when its line is built
  // again.
  const auto line = [&](int variable) {
    return Fit(shared.variableNames[variable], 13) + SpacedShortest(shared.decimalPlaces[variable]);
  };
  OfferCorrections(display, mask, {6, 3, 14, display.textLines - 2}, line,
                   [&](int variable) { AskDecimalsOf(shared, variable); });
}

bool KeepsPresentMask(const EditorState& state) {
  constexpr int kPerLine = 6;
  const DisplaySettings& display = state.shared.display;
  // With nothing to keep, the question is skipped and CreateMask goes straight to the picking.
  if (state.setup.maskList.empty()) return false;
  ClearScreen(display.normalAttr);
  PrintLine("To allow the input sequence used by Gorvan to be the same as the one on your",
            display.headingAttr);
  PrintLine("data sheet, this procedure allows you to tell Gorvan the order of your elements.",
            display.headingAttr);
  PrintLine("The present element list is :", display.headingAttr);
  // After every sixth name a line break takes the place of the two blanks.
  for (int listed = 0; const int variable : state.setup.maskList)
    Print(state.shared.variableNames[variable] + (++listed % kPerLine == 0 ? "\n" : "  "),
          display.normalAttr);
  PrintAt("Do you wish to use this list? (y/[n])", display.textLines, 3, display.headingAttr);
  return WaitYesNo(Default::No);
}

void CreateMask(EditorState& state) {
  SharedData& shared = state.shared;
  // Returns before anything has changed, so setupChosen keeps its value too.
  if (KeepsPresentMask(state)) return;
  DrawMainFrame(shared, "");
  PrintAt("Choose the elements in the order that you want them", 4, 25, shared.display.headingAttr);
  PrintAt("Use SPACE or ENTER to pick.  ESC to finish.", 6, 25, shared.display.headingAttr);
  const PickList picked = PickItems(shared.display, VariableItems(shared.variableNames), {3, 3});
  // The old list goes whatever was picked; an empty pick leaves the grid without columns.
  state.setup.maskList.clear();
  for (const int item : picked) {
    // Items count from 0 and variables from 1, so item 0 is variable 1. The order of the picks
    // becomes the order of the columns.
    state.setup.maskList.push_back(item + 1);
    shared.decimalPlaces[item + 1] = BuiltInDecimals(item + 1);
  }
  state.setupChosen = true;
  EditMaskDecimals(state);
}

void ResetMask(EditorState& state) {
  SharedData& shared = state.shared;
  // Replaces the decimals of all variables, not just those in the mask. If reading the table
  // throws, neither the decimals nor the mask has changed.
  shared.decimalPlaces = ReadTableFile(shared.homeDir + kElementTableFile, ReadElementTable).decimalPlaces;
  // The ratios and the reserved numbers of the setup stay as they are.
  state.setup.maskList = AllVariables();
  state.setupChosen = false;
}

}  // namespace

void SetupFileMenu(EditorState& state) {
  const auto explain = [&display = state.shared.display] {
    PrintAt("A Set-up file is a mask for the data", 15, 4, display.normalAttr);
    PrintAt("   You will only see the data for elements", 17, 4, display.normalAttr);
    PrintAt("   in the currently selected Set-up file", 18, 4, display.normalAttr);
    PrintAt("   The default is all elements.", 19, 4, display.normalAttr);
  };
  RunMenu(state.shared, {.title = kTitle, .width = 24, .decorate = explain}, [&] {
    return MenuEntries{
        {"Get mask file", [&] { GetMask(state); }},
        {"Save mask file", [&] { SaveMask(state); }},
        {"Create a mask file", [&] { CreateMask(state); }},
        {"View/edit decimal places", [&] { EditMaskDecimals(state); }},
        {"Reset to all elements", [&] { ResetMask(state); }},
        QuitEntry("Quit to Main Menu"),
    };
  });
}

}  // namespace gorvan::editor
