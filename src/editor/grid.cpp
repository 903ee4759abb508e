/*
 * Runs the full-screen table editor for the loaded samples. Each turn of its loop draws the view,
 * reads one key and either runs a command or adds the character to the entry being typed. Some
 * commands first store that entry in the current cell and are refused if it is no number; others
 * run with it left unstored. The marks, rows and columns of the view run parallel to the samples
 * and the mask list, so a change in the length of those must be followed by the same change in the
 * view.
 */
#include "editor/grid.h"

#include <algorithm>

#include "console/cell_value.h"
#include "console/dos.h"
#include "console/rounding.h"
#include "console/speaker.h"
#include "console/text.h"
#include "core/data/data_file.h"
#include "core/data/recalculation.h"
#include "core/screens/data_screens.h"
#include "core/screens/shell.h"
#include "core/widgets/frame.h"
#include "core/widgets/grid_entry.h"
#include "core/widgets/message_box.h"
#include "editor/grid_help.h"
#include "editor/grid_view.h"
#include "editor/header_editor.h"
#include "editor/prompts.h"

namespace gorvan::editor {
namespace {

// Nothing for a text that is no plain number, such as "7,25" or "5-3".
std::optional<float> EnteredValue(std::string_view entry, int variable, const Analysis& a) {
  const std::optional<float> value = ParseNumber(entry);
  // Entering kFromOxide in the Ti or K column asks for the value worked out from the oxide of the
  // same sample, rounded to a whole number; in other columns it passes as an ordinary number. A
  // text that did not parse compares unequal and falls through.
  if (value == kFromOxide && variable == var::Ti) return RoundTo(a[var::TiO2] * kTiO2ToTi, 0);
  if (value == kFromOxide && variable == var::K) return RoundTo(a[var::K2O] * kK2OToK, 0);
  return value;
}

// The name comes first, since some names begin with a number: 87Sr/86Sr is not variable 87.
std::optional<int> VariableByNameOrNumber(const VariableNames& names, std::string_view text) {
  if (const auto variable = FindVariable(names, text)) return variable;
  // A text that is no number becomes 0, which lies outside the range tested next.
  const int number = Nearest(ParseNumber(text).value_or(0));
  return number >= 1 && number <= kVariableCount ? std::optional(number) : std::nullopt;
}

// Nothing when the header is cancelled or left without a name.
std::optional<SampleHeader> AskNewHeader(EditorState& state) {
  SampleHeader header;
  EditSampleHeader(state, header);
  return header.name.empty() ? std::nullopt : std::optional(header);
}

class Grid {
 public:
  explicit Grid(EditorState& state)
      : state_(state), display_(state.shared.display), data_(state.shared.data), view_(state) {}

  void Run() {
    try {
      while (open_) {
        view_.Draw();
        const Key key = ReadKey();
        // Letters become capitals, so commands work in either case and 1e5 goes into the entry as
        // 1E5.
        Handle(CharOf(key) != '\0' ? CharKey(CapitalOf(key)) : key);
      }
    } catch (...) {
      StoreEntry();  // so that it is rescued with the rest
      throw;
    }
    ClearScreen(display_.normalAttr);
  }

 private:
  using Command = std::function<void()>;

  // Commands are looked up before the entry, so letters such as A or D cannot get into a number. E
  // has no command and serves as the exponent.
  void Handle(Key key) {
    view_.complaint.clear();
    if (const Command command = CommandAfterStoring(key)) {
      if (!StoreEntry()) return RefuseEntry();
      // Shows the stored value before a command puts its own prompts on the screen.
      view_.Draw();
      command();
    } else if (const Command other = CommandKeepingEntry(key)) {
      other();
    } else if (view_.Variable() && (ExtendsGridEntry(CharOf(key)) || CharOf(key) == 'E')) {
      view_.entry += CharOf(key);
    } else if (!view_.entry.empty() && CharOf(key) >= ' ') {
      PlayTune(kWarningTune);  // so that 1x5 is not taken for 15 without a word
    }
  }

  // The switches are over numbers, since most keys are not named in their enumeration.
  static constexpr int Code(Key key) { return static_cast<int>(key); }

  Command CommandAfterStoring(Key key) {
    switch (Code(key)) {
      case Code(Key::Enter):
      // Does nothing itself but is still a command, unlike the empty result of default, so Handle
      // stores the entry.
      case Code(Key::Space): return [] {};
      case Code(Key::Up): return [this] { view_.rows.Step(-1); };
      case Code(Key::Down): return [this] { view_.rows.Step(1); };
      case Code(Key::PgUp): return [this] { view_.rows.Page(-1); };
      case Code(Key::PgDn): return [this] { view_.rows.Page(1); };
      case Code(Key::Left): return [this] { view_.columns.Step(-1); };
      case Code(Key::Right): return [this] { view_.columns.Step(1); };
      case Code(Key::CtrlLeft): return [this] { view_.columns.Page(-1); };
      case Code(Key::CtrlRight): return [this] { view_.columns.Page(1); };
      case Code(Key::CtrlHome): return [this] { GoToSample(0); };
      case Code(Key::CtrlEnd): return [this] { GoToSample(data_.sampleCount() - 1); };
      case Code(AltKey('H')): return [this] { HideColumn(); };
      case Code(AltKey('I')): return [this] { InsertColumn(); };
      case 'A': return [this] { AppendSample(); };
      case 'I': return [this] { AddSampleAt(view_.Sample()); };
      case 'H': return [this] { EditSampleHeader(state_, data_.sampleHeaders[view_.Sample()]); };
      case 'P': return [this] { DeriveAllTiAndK(); };
      case 'C': return [this] { CopyMarkedSamples(); };
      case 'D': return [this] { DeleteMarkedSamples(); };
      case 'Q': return [this] { open_ = false; };
      default: return {};
    }
  }

  Command CommandKeepingEntry(Key key) {
    switch (Code(key)) {
      case Code(Key::Backspace):
        return [this] { view_.entry.resize(std::max(StringLength(view_.entry) - 1, 0)); };
      case Code(Key::Esc): return [this] { ClearEntryOrLeave(); };
      case Code(Key::Home): return [this] { view_.columns.ToFirst(); };
      case Code(Key::End): return [this] { view_.columns.ToLast(); };
      case Code(Key::Ins): return [this] { view_.sampleMarks[view_.Sample()].flip(); };
      case Code(AltKey('M')): return [this] { view_.sampleMarks.assign(data_.sampleCount(), true); };
      case Code(AltKey('U')): return [this] { view_.sampleMarks.assign(data_.sampleCount(), false); };
      case 'N': return [this] { SetDecimals(); };
      case Code(AltKey('D')):
      case '!': return [this] { DosShell(display_); };
      case Code(Key::F1): return [this] { ShowEditorHelp(state_.shared); };
      default: return {};
    }
  }

  // False when the entry is no plain number: the cell keeps its value, and the entry stays to be corrected.
  bool StoreEntry() {
    // Nothing typed is no change: the cell keeps its value and no edit is noted.
    if (view_.entry.empty()) return true;
    Analysis& values = data_.analysisValues[view_.Sample()];
    const int variable = *view_.Variable();
    const std::optional<float> value = EnteredValue(view_.entry, variable, values);
    if (!value) return false;
    values[variable] = *value;
    view_.entry.clear();
    data_.origin.Note(Edits::Samples);
    return true;
  }

  void RefuseEntry() {
    PlayTune(kWarningTune);
    view_.complaint = WhyDamaged(view_.entry);
  }

  void ClearEntryOrLeave() {
    // Has to come before the clearing: the first Esc empties the entry and the next one, finding
    // it empty, closes the grid.
    open_ = !view_.entry.empty();
    view_.entry.clear();
  }

  void GoToSample(int sample) {
    view_.rows.ShowFirst(sample);
    view_.columns.ToFirst();
  }

  void AddSampleAt(int index) {
    if (data_.sampleCount() >= kMaxSamples) return ReportProblem(display_, {kTooManySamples});
    const auto header = AskNewHeader(state_);
    if (!header) return;
    InsertSample(data_, index, *header);
    // Marks are matched to samples by position, so an unmarked one goes in at the same index;
    // without it, each later mark would fall on the sample before its own.
    view_.sampleMarks.insert(view_.sampleMarks.begin() + index, false);
    view_.rows.Resize(data_.sampleCount());
    GoToSample(index);
  }

  void AppendSample() {
    AddSampleAt(data_.sampleCount());
    GoToSample(data_.sampleCount() - 1);
  }

  void DeriveAllTiAndK() {
    std::ranges::for_each(data_.analysisValues, DeriveTiAndK);
    data_.origin.Note(Edits::Samples);
  }

  void CopyMarkedSamples() {
    DataSet copy = CopyMarked(data_, view_.sampleMarks);
    // With nothing marked there is nothing to store, and no file question comes up.
    if (copy.sampleCount() == 0) return;
    DrawMainFrame(state_.shared, kTitle);
    // A copy over the loaded file leaves the other samples in memory alone.
    if (StoreDataFile(state_.shared, copy) && SameFile(copy.dataFileName, data_.dataFileName))
      data_.origin.Note(Edits::Samples);
  }

  void DeleteMarkedSamples() {
    if (!AskYesNo(display_, {"This will delete all marked items. Continue? (y/[n]) "}, Default::No)) return;
    data_.origin.Note(Edits::Samples);
    ClearRow(view_.StatusRow(), display_.normalAttr);
    PrintAt("Please be patient...", view_.StatusRow(), 1, display_.normalAttr);
    // Brings the message to the screen before the deletion starts.
    RefreshScreen();
    // The old marks say what to delete, so they are replaced by a cleared list of the new length
    // after this.
    DeleteMarked(data_, view_.sampleMarks);
    view_.sampleMarks.assign(data_.sampleCount(), false);
    view_.rows.Resize(data_.sampleCount());
    GoToSample(0);
    // The grid needs a sample to stand on. With none left, the whole set is reset, file name
    // included, and the loop ends.
    if (data_.sampleCount() == 0) {
      data_ = {};
      open_ = false;
    }
  }

  void SetDecimals() {
    const auto variable = view_.Variable();
    if (!variable) return;
    ClearBox({view_.EntryRow(), 1, view_.StatusRow(), kScreenColumns}, display_.normalAttr);
    PrintAt("Enter number of decimal places for " + state_.shared.variableNames[*variable] + " (0-6):",
            view_.EntryRow(), 1, display_.headingAttr);
    PrintAt("<Enter> means no change, <ESC> quits", view_.StatusRow(), 1, display_.headingAttr);
    // A reference into the shared table, so the new number holds beyond this grid.
    int& decimals = state_.shared.decimalPlaces[*variable];
    decimals = WaitDecimals(decimals);
  }

  void HideColumn() {
    std::vector<int>& mask = state_.setup.maskList;
    if (mask.empty()) return;
    // The column number is the index in the mask list, and the view must learn the new length at
    // once.
    mask.erase(mask.begin() + view_.columns.current());
    view_.columns.Resize(static_cast<int>(mask.size()));
  }

  void InsertColumn() {
    std::vector<int>& mask = state_.setup.maskList;
    // A variable already listed is refused below, so a full list has kVariableCount entries.
    if (std::ssize(mask) >= kVariableCount) return;
    const auto answer = AskLine(display_, view_.EntryRow(), "Enter element for this column: ");
    const auto variable =
        answer ? VariableByNameOrNumber(state_.shared.variableNames, *answer) : std::nullopt;
    if (!variable) return;
    if (std::ranges::find(mask, *variable) != mask.end()) {
      Notify(display_, {"This Element is already present ", "Press any key to continue "});
      return;
    }
    mask.insert(mask.begin() + view_.columns.current(), *variable);
    view_.columns.Resize(static_cast<int>(mask.size()));
  }

  EditorState& state_;
  const DisplaySettings& display_;
  // A reference to the shared set: assigning an empty one to it clears the samples for the rest of
  // the program too.
  DataSet& data_;
  GridView view_;
  bool open_ = true;
};

}  // namespace

// Without samples there is no current cell, so the grid is not opened.
void EditDataGrid(EditorState& state) {
  if (state.shared.data.sampleCount() > 0) Grid(state).Run();
}

void NewDataFile(EditorState& state) {
  SharedData& shared = state.shared;
  // Discards the loaded samples without asking, so the caller must have settled the save question.
  // It also comes before the header, so a cancelled header leaves an empty set.
  shared.data = {};
  DrawMainFrame(shared, kTitle);
  Notify(shared.display, {"After you enter the header for the first sample, ",
                          "use the 'A' option in the sample editor.         ", "Press any key to continue "});
  const auto header = AskNewHeader(state);
  if (!header) return;
  InsertSample(shared.data, 0, *header);
  shared.data.dataFileName = "Un-named.roc";
  EditDataGrid(state);
}

}  // namespace gorvan::editor
