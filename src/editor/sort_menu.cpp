/*
 * Sorts the loaded samples in place from a menu and lists their names before and after. The values
 * in the sample headers are refreshed on entry and again once another data file has been asked
 * for, because a sort by Mg number reads them there instead of working them out. Each sort passes
 * through SortAndList, which takes the sort itself as a function; only the sort by element first
 * asks for a variable.
 */
#include "editor/sort_menu.h"

#include <algorithm>

#include "console/text.h"
#include "core/screens/data_screens.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"
#include "core/widgets/menu_loop.h"
#include "core/widgets/message_box.h"
#include "editor/sorting.h"

namespace gorvan::editor {
namespace {

// Does nothing without samples. The sort coefficients are set last, so that theirs are the
// anhydrous coefficients left in the headers.
void UpdateMgNumbers(SharedData& shared) {
  if (shared.data.sampleCount() == 0) return;
  ComputeDerivedValues(shared);
  SetSortCoefficients(shared.data, shared.config);
}

Key Pause(const DisplaySettings& display) {
  PrintAt("Press any key to continue...", display.textLines, 3, display.headingAttr);
  return WaitKey();
}

// Pauses between pages. False when Esc has cut the list short there.
bool ListNames(const SharedData& shared, std::string_view heading) {
  constexpr int kPerRow = 5;
  constexpr int kColumnWidth = 15;
  const DisplaySettings& display = shared.display;
  // Row 1 holds the heading and the last line the prompt of Pause: on a screen of 25 lines, 5 * 23
  // = 115 names fill rows 2 to 24.
  const int perPage = kPerRow * (display.textLines - 2);
  const auto startPage = [&] {
    ClearScreen(display.normalAttr);
    PrintAt(heading, 1, 1, display.headingAttr);
  };
  startPage();
  for (int place = 0; const SampleHeader& header : shared.data.sampleHeaders) {
    // Tested before a name is printed, so a list that just fills its page ends without a pause
    // here, and the caller decides whether to wait.
    if (place == perPage) {
      if (Pause(display) == Key::Esc) return false;
      startPage();
      place = 0;
    }
    PrintAt(header.name, 2 + place / kPerRow, 1 + place % kPerRow * kColumnWidth, display.normalAttr);
    ++place;
  }
  return true;
}

// The names are trimmed for good, and before the sort, so blanks around them do not count as part
// of the key. Esc in the first list only ends that list; the sort still follows.
void SortAndList(EditorState& state, const std::function<void(DataSet&)>& sort) {
  SharedData& shared = state.shared;
  for (SampleHeader& header : shared.data.sampleHeaders) header.name = TrimBoth(header.name);
  ListNames(shared, "Unsorted samples:");
  RefreshScreen();
  sort(shared.data);
  shared.data.origin.Note(Edits::Samples);
  if (ListNames(shared, "Sorted samples:")) Pause(shared.display);
}

std::optional<int> ChooseSortVariable(const SharedData& shared) {
  const DisplaySettings& display = shared.display;
  ClearWorkArea(display);
  PrintAt("Use arrow keys to select,", 6, 45, display.headingAttr);
  PrintAt("then press <SPACE> or <ENTER>.", 7, 45, display.headingAttr);
  PrintAt("Press <ESC> to cancel.", 8, 45, display.headingAttr);
  PrintHeading(display, "Choose element to sort on");
  const std::vector<std::string> names = VariableItems(shared.variableNames);
  for (std::optional<int> item = 0;
       (item = ChooseItem(display, names, {6, 3, 11, display.textLines - 2}, *item));) {
    // Items count from 0 and variables from 1. A variable that is 0 in all samples is refused, and
    // the list opens again at the same item.
    const int variable = *item + 1;
    if (std::ranges::any_of(shared.data.analysisValues, [&](const Analysis& a) { return a[variable] != 0; }))
      return variable;
    Notify(display, {"No values for " + names[*item] + " ... Try again. ", "Press any key to continue "});
  }
  return std::nullopt;
}

void SortByChosenVariable(EditorState& state) {
  if (const auto variable = ChooseSortVariable(state.shared))
    SortAndList(state, [&](DataSet& data) { SortByVariable(data, *variable); });
}

}  // namespace

void SortSamples(EditorState& state) {
  SharedData& shared = state.shared;
  UpdateMgNumbers(shared);
  RunMenu(shared, {.title = kTitle, .heading = "Sort File in Ascending Order", .width = 19}, [&] {
    return MenuEntries{
        {"Sample Name", [&] { SortAndList(state, SortByName); }},
        {"Mg Number", [&] { SortAndList(state, SortByMgNumber); }},
        {"Element", [&] { SortByChosenVariable(state); }},
        {"Rock Type and Mg No", [&] { SortAndList(state, SortByRockTypeAndMgNumber); }},
        Separator(),
        {"Get a data file",
         [&] {
           GetDataFileChecked(state);
           UpdateMgNumbers(shared);
         }},
        Separator(),
        QuitEntry("Quit to Main Menu"),
    };
  });
}

}  // namespace gorvan::editor
