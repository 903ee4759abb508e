/*
 * Runs a full-screen key loop that edits a table of coefficients in place. Each turn draws the
 * grid, reads one key and either handles it or tries to leave. Typed characters gather in
 * `entryText_` and reach the table only through Commit, which moving, adding and quitting all call
 * before they go on. Two GridAxis members hold the cell in hand and the part of the table on the
 * screen, so they must be resized whenever a row or column comes or goes. Each change of the table
 * is passed on through `onChange_`.
 */
#include "models/coefficient_editor.h"

#include <optional>

#include "console/cell_value.h"
#include "console/speaker.h"
#include "console/text.h"
#include "core/widgets/frame.h"
#include "core/widgets/grid_axis.h"
#include "core/widgets/grid_entry.h"
#include "core/widgets/message_box.h"

namespace gorvan::models {
namespace {

// Rows 1 and 2 hold the file name and the mineral headings.
constexpr int kGridRow = 3;
constexpr int kNameWidth = 20;
constexpr int kCellWidth = 10;
// The names and the cells fill 20 + 6 * 10 = 80 columns, so the three widths have to change
// together.
constexpr int kColumnsShown = 6;

// The picture has 5 + 1 + 4 = 10 characters, as many as kCellWidth. DrawElement joins the cells
// with nothing between them, so columns line up only while the two agree.
std::string CellText(float coefficient) { return FormatNumber(coefficient, "#####.####"); }

void ShowHelp(const DisplaySettings& display) {
  Notify(display, {"The following commands are available:    ", "                                         ",
                   "    F1 - this message                    ", "     E - add an element to the file      ",
                   "<ALT>E - delete an element from the file ", "     M - add a mineral to the file       ",
                   "<ALT>M - delete a mineral from the file  ", " <ESC> - clear number being entered      ",
                   "     Q - quit                            ", "                                         ",
                   " Press any key to continue...            "});
}

class CoefficientGrid {
 public:
  // The grid takes the rows from kGridRow up to the one above the message row: with 25 text lines
  // `messageRow_` is 23 and 23 - 3 = 20 elements fit.
  CoefficientGrid(const DisplaySettings& display, MeltingTables& tables, const std::string& kdFileName,
                  const std::function<void()>& onChange)
      : display_(display),
        tables_(tables),
        kdFileName_(kdFileName),
        onChange_(onChange),
        messageRow_(display.textLines - 2),
        rows_(tables.elementCount(), messageRow_ - kGridRow),
        columns_(tables.mineralCount(), kColumnsShown) {}

  // An empty table has no cell to stand on, so a first element and a first mineral are asked for,
  // and giving up either name ends the edit.
  void Run() {
    ClearScreen(display_.normalAttr);
    if (tables_.empty()) {
      AddElement();
      if (tables_.elementNames.empty()) return;
      AddMineral();
      if (tables_.mineralNames.empty()) return;
      ToFirstCell();
    }
    try {
      for (;;) {
        Draw();
        const Key key = ReadKey();
        // Esc leaves only when nothing is typed; otherwise it goes to Handle, which drops the
        // entry. An entry that is refused on leaving keeps the loop going.
        if (CapitalOf(key) != 'Q' && !(key == Key::Esc && entryText_.empty())) {
          Handle(key);
        } else if (CommitOrRefuse()) {
          return;
        }
      }
    } catch (...) {
      Commit();  // so that it is rescued with the rest, where it can be
      throw;
    }
  }

 private:
  void Handle(Key key) {
    const char c = CapitalOf(key);
    // While a number is typed, E is its exponent: 1E-3 would else store 1 and add an element "-3".
    if (ExtendsGridEntry(c) || (c == 'E' && !entryText_.empty())) {
      // Without a cell there is nowhere for a number to go.
      if (!tables_.empty()) SetEntry(entryText_ + c);
    } else if (key == Key::Backspace) {
      SetEntry(LeftPart(entryText_, StringLength(entryText_) - 1));
    } else if (key == Key::Esc) {
      SetEntry("");
    } else if (key == Key::Enter || key == Key::Space) {
      CommitOrRefuse();
    } else if (c == 'E') {
      AddElement();
    } else if (c == 'M') {
      AddMineral();
    } else if (key == AltKey('E')) {
      // Only a row is needed here, not a cell: elements can still be deleted after the last
      // mineral has gone.
      if (!tables_.elementNames.empty()) Delete("row", [&] { tables_.DeleteElement(rows_.current()); });
    } else if (key == AltKey('M')) {
      if (!tables_.mineralNames.empty()) Delete("column", [&] { tables_.DeleteMineral(columns_.current()); });
    } else if (key == Key::F1) {
      ShowHelp(display_);
    } else {
      Move(key);
    }
  }

  // The step is worked out on copies of the axes, because Commit writes to the cell that `rows_`
  // and `columns_` point at. Were they moved first, the typed number would land in the new cell. A
  // refused entry keeps the old position.
  void Move(Key key) {
    GridAxis rows = rows_;
    GridAxis columns = columns_;
    // clang-format off
    switch (key) {
      case Key::Up:        rows.Step(-1); break;
      case Key::Down:      rows.Step(1); break;
      case Key::PgUp:      rows.Page(-1); break;
      case Key::PgDn:      rows.Page(1); break;
      case Key::Left:      columns.Step(-1); break;
      case Key::Right:     columns.Step(1); break;
      case Key::CtrlLeft:  columns.Page(-1); break;
      case Key::CtrlRight: columns.Page(1); break;
      case Key::Home:      columns.ToFirst(); break;
      case Key::End:       columns.ToLast(); break;
      case Key::CtrlHome:  columns.ToFirst(); rows.ToFirst(); break;
      case Key::CtrlEnd:   columns.ToFirst(); rows.ToLast(); break;
      default:
        if (!entryText_.empty() && CharOf(key) >= ' ') PlayTune(kWarningTune);  // 1x5 is not 15
        return;
    }
    // clang-format on
    if (!CommitOrRefuse()) return;  // into the cell that is being left
    rows_ = rows;
    columns_ = columns;
  }

  void ToFirstCell() {
    rows_.ToFirst();
    columns_.ToFirst();
  }

  // The table holds one vector for each mineral, indexed by element, so the column comes first.
  // There must be a cell: Draw returns early for an empty table, and an entry can be started only
  // when there is one.
  float& Cell() { return tables_.kdTable[columns_.current()][rows_.current()]; }
  std::string ElementName(int element) const {
    return LeftPart(TrimBoth(tables_.elementNames[element]), kNameWidth);
  }
  std::string MineralName(int mineral) const {
    return LeftPart(TrimBoth(tables_.mineralNames[mineral]), kNameWidth);
  }

  void ShowMessage(std::string_view text, Attr colour) {
    ClearRow(messageRow_, display_.normalAttr);
    PrintAt(text, messageRow_, 1, colour);
  }

  // "Ol / La : ", before what is typed into the cell in hand.
  std::string CellLabel() const {
    return MineralName(columns_.current()) + " / " + ElementName(rows_.current()) + " : ";
  }

  // Takes its text by value, since callers build it from `entryText_` or pass that itself. Of an
  // entry too long for the row the end is shown, where the typing goes on.
  void SetEntry(std::string text) {
    entryText_ = std::move(text);
    if (entryText_.empty()) return ClearRow(messageRow_, display_.normalAttr);
    const std::string cell = CellLabel();
    ShowMessage(cell + RightPart(entryText_, kScreenColumns - StringLength(cell)), display_.inputAttr);
  }

  // The typed number, where it can be a coefficient.
  std::optional<float> EntryValue() const {
    const std::optional<float> value = ParseNumber(entryText_);
    return value && IsAmount(*value) ? value : std::nullopt;
  }

  // False when the entry is no coefficient: it stays, to be mended or dropped.
  bool Commit() {
    // Having nothing to store counts as success, so that moving or quitting without an entry goes
    // through.
    if (entryText_.empty()) return true;
    const std::optional<float> value = EntryValue();
    if (!value) return false;
    const float typed = *value;
    SetEntry("");
    // Typing 0.50 over 0.5 therefore does not mark the table as changed.
    if (typed == Cell()) return true;  // the number that was there is no change
    Cell() = typed;
    onChange_();
    return true;
  }

  // Text that is no number and a number below 0, such as -0.5, get different messages. The message
  // covers the entry on the screen, but `entryText_` keeps it and the next character typed shows
  // it again.
  bool CommitOrRefuse() {
    if (Commit()) return true;
    if (!ParseNumber(entryText_)) {
      Refuse(WhyDamaged(entryText_));
    } else {
      Refuse(CellLabel() + entryText_ + "   A partition coefficient must not be below 0.");
    }
    return false;
  }

  // Must follow each added or deleted line before the axes are used again, as they keep their own
  // counts.
  void TableReshaped() {
    rows_.Resize(tables_.elementCount());
    columns_.Resize(tables_.mineralCount());
    onChange_();
  }

  void Refuse(std::string_view reason) {
    PlayTune(kWarningTune);
    ShowMessage(reason, display_.warningAttr);
  }

  // `col` has to lie beyond the prompt, which starts in column 1: "Enter Element: " fills columns
  // 1 to 15, so a field at 17 leaves one blank.
  std::optional<std::string> AskName(std::string_view prompt, int col) {
    ShowMessage(prompt, display_.headingAttr);
    const FieldResult name =
        EditField("", TextField(display_, messageRow_, col, kCellWidth, display_.headingAttr));
    ClearRow(messageRow_, display_.normalAttr);
    return name.Cancelled() ? std::nullopt : std::optional(TrimBoth(name.text));
  }

  // The entry is stored first because the position changes below, even when the name is cancelled
  // or the table is full. ToLast comes after TableReshaped, so that it reaches the new row.
  void AddElement() {
    if (!CommitOrRefuse()) return;
    if (tables_.elementCount() == kMostElements) {
      Refuse("You have the maximum number of Elements.");
    } else if (const auto name = AskName("Enter Element: ", 17)) {
      tables_.AddElement(*name);
      TableReshaped();
    }
    rows_.ToLast();
    columns_.ToFirst();
  }

  void AddMineral() {
    if (!CommitOrRefuse()) return;
    if (tables_.mineralCount() == kMostMinerals) {
      Refuse("You have the max no of minerals.");
    } else if (const auto name = AskName("Enter Mineral: ", 18)) {
      tables_.AddMineral(*name);
      TableReshaped();
    }
    rows_.ToLast();
    columns_.ToLast();
  }

  // `remove` reads the current position when it is called, so it has to run before TableReshaped
  // changes the axes.
  void Delete(const std::string& line, const std::function<void()>& remove) {
    ShowMessage("This will delete this " + line + " of coefficients. Continue? (y/[n]) ",
                display_.warningAttr);
    // The question has overwritten the entry on the message row; setting the same text again
    // brings it back.
    if (WaitChoice("YN", 'N', 'N') == 'N') return SetEntry(entryText_);
    SetEntry("");  // its cell is going
    remove();
    TableReshaped();
    ToFirstCell();
  }

  void DrawElement(int element, int row) {
    std::string cells;
    for (int mineral = columns_.first(); mineral < columns_.end(); ++mineral)
      cells += CellText(tables_.kdTable[mineral][element]);
    PrintAt(ElementName(element), row, 1, display_.inputAttr);
    PrintAt(cells, row, kNameWidth + 1, display_.normalAttr);
  }

  // Clears only the rows above `messageRow_`, so that a refusal or a half-typed number outlasts
  // the redraw before each key.
  void Draw() {
    ClearBox({1, 1, messageRow_ - 1, kScreenColumns}, display_.normalAttr);
    PrintAt(RightPart(kdFileName_, kScreenColumns), 1, 1, display_.headingAttr);
    // As long as kNameWidth, 20 characters, so that the first mineral stands over the first cell.
    std::string heading = "Element    Mineral >";
    for (int mineral = columns_.first(); mineral < columns_.end(); ++mineral)
      heading += PadLeft(LeftPart(MineralName(mineral), kCellWidth), kCellWidth);
    PrintAt(heading, 2, 1, display_.inputAttr);
    for (int element = rows_.first(); element < rows_.end(); ++element)
      DrawElement(element, kGridRow + element - rows_.first());
    PrintAt(Fit("\x1B\x18\x19\x1A PgUp/PgDn Home/End: Move  Q: Quit  F1: Help", kScreenColumns),
            messageRow_ + 2, 1, display_.inputAttr);

    ClearRow(messageRow_ + 1, display_.normalAttr);
    if (tables_.empty()) return;
    const std::string cell = CellText(Cell());
    // Paints the cell in hand again in another colour. For the third column shown the offset is 2,
    // which gives column 20 + 1 + 10 * 2 = 41.
    PrintAt(cell, kGridRow + rows_.offset(), kNameWidth + 1 + kCellWidth * columns_.offset(),
            display_.inputAttr);
    PrintAt(ElementName(rows_.current()) + " / " + MineralName(columns_.current()) + " : " + TrimLeft(cell),
            messageRow_ + 1, 1, display_.headingAttr);
  }

  // The four references belong to the caller and must outlive the grid.
  const DisplaySettings& display_;
  MeltingTables& tables_;
  const std::string& kdFileName_;
  const std::function<void()>& onChange_;
  const int messageRow_;  // the status line and the key line follow it
  GridAxis rows_;
  GridAxis columns_;
  std::string entryText_;  // the number being typed
};

}  // namespace

void KdTableEditor(const DisplaySettings& display, MeltingTables& tables, const std::string& kdFileName,
                   const std::function<void()>& onChange) {
  CoefficientGrid(display, tables, kdFileName, onChange).Run();
}

}  // namespace gorvan::models
