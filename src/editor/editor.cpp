/*
 * Runs the main menu of the data-file editor and guards the loaded samples between its screens.
 * Entries that would replace the samples first go through the save questions, and a failed store
 * brings the user back to the menu. Recalculated samples are dropped on entry and after printing,
 * since the editor works on raw values.
 */
#include "editor/editor.h"

#include "core/data/data_file.h"
#include "core/screens/common_entries.h"
#include "core/screens/data_screens.h"
#include "core/screens/symbol_screens.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"
#include "editor/grid.h"
#include "editor/merge_screen.h"
#include "editor/setup_menu.h"
#include "editor/sort_menu.h"
#include "editor/table_menu.h"
#include "platform/exit.h"

namespace gorvan::editor {
namespace {

// The editor works on raw values only. True when there were others.
bool DumpRecalculated(SharedData& shared) {
  if (!shared.data.recalculated) return false;
  Warn(shared.display, {"This data has been recalculated. ", "    So it is being dumped.       ",
                        "Press any key to continue "});
  // Empties the set, file name included, so callers that want samples again must load a file.
  shared.data = {};
  return true;
}

// A missing element table ends the program, but not over the head of a user with unsaved work.
void RunNeedingElementTable(EditorState& state, void (*screen)(EditorState&)) {
  try {
    screen(state);
  } catch (const ProgramExit& exit) {
    if (state.shared.data.Unsaved())
      Notify(state.shared.display, Lines({exit.message, "Press any key to continue"}));
    // Thrown on when the changes are saved or given up. If the store was cancelled, the exception
    // ends here and the user is back in the menu.
    if (SaveIfModified(state)) throw;
  }
}

void PrintTableAndReload(EditorState& state) {
  if (!GetDataFileChecked(state) || !RecalculateChecked(state)) return;
  RunNeedingElementTable(state, PrintTable);
  // RecalculateChecked may have turned the samples into recalculated ones, which are dropped here
  // and read again from a file.
  if (DumpRecalculated(state.shared)) RetrieveDataFile(state.shared);
}

// Edits that are not saved stay loaded for the other programs, and are asked about again on the next visit.
bool Quit(EditorState& state) {
  if (!SaveIfModified(state)) return false;
  // Still unsaved after a true answer means the user chose not to save.
  if (state.shared.data.Unsaved()) CompleteHeaders(state.shared.data);
  return true;
}

MenuEntries MainEntries(EditorState& state) {
  return {
      {"View/Edit a Data File",
       [&] {
         if (GetDataFileChecked(state)) EditDataGrid(state);
       }},
      {"Enter data for a new file",
       [&] {
         if (SaveIfModified(state)) NewDataFile(state);
       }},
      {"Sort Samples in Ascending Order", [&] { SortSamples(state); }},
      {"Merge 2 Data Files",
       [&] {
         if (SaveIfModified(state)) MergeDataFiles(state.shared);
       }},
      {"Get/Save/Create a Setup file", [&] { RunNeedingElementTable(state, SetupFileMenu); }},
      {"Print a Table", [&] { PrintTableAndReload(state); }},
      Separator(),
      {"Get a Data File", [&] { GetDataFileChecked(state); }},
      {"Save Current Data File", [&] { StoreDataFile(state.shared, state.shared.data); }},
      {"Change Plot Symbols and Colours", [&] { ChangeSymbolsAndColours(state.shared); }},
      Separator(),
      ShellEntry(state.shared),
      {"Set System Configuration",
       [&] {
         // True means the samples were dropped, so a file has to be read again.
         if (ConfigureChecked(state)) RetrieveDataFile(state.shared);
       }},
      QuitEntry("Quit to Program Menu", [&] { return Quit(state); }),
  };
}

void DataHandlingMenu(EditorState& state) {
  SharedData& shared = state.shared;
  DrawMainFrame(shared, kTitle);
  PrintAt("Initializing, please wait...", 4, 10, shared.display.normalAttr);
  DumpRecalculated(shared);
  LoadDecimalPlaces(shared);
  RunMenu(shared, {.title = kTitle, .heading = "Gorvan Data Handling Module", .width = 31},
          [&] { return MainEntries(state); });
}

}  // namespace

Program EditorEntry(SharedData& shared) {
  EditorState state{shared};
  // Set before the menu runs: edits already in memory come from before this visit, and the mark
  // makes GetDataFileChecked offer the current file first instead of asking at once to save.
  shared.data.origin.inherited = true;
  DataHandlingMenu(state);
  return Program::Launcher;
}

}  // namespace gorvan::editor
