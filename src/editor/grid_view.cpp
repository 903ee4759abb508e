/*
 * Paints the sample grid straight from the editor state, without a copy of the data. Draw goes
 * from the headings through the visible samples to the cursor's cell, which comes last because its
 * highlight goes over a cell already painted. The two axes decide which samples and columns are on
 * screen, and the mask list turns a column into a variable. The sample axis and the marks get
 * their size at construction, so whoever inserts or deletes samples has to keep them in step.
 */
#include "editor/grid_view.h"

#include "console/number_text.h"
#include "console/screen.h"
#include "console/text.h"

namespace gorvan::editor {
namespace {

constexpr int kFirstRow = 3;
// Two heading rows on top, and the entry, status and key rows at the bottom. With 25 text lines,
// 20 samples fit, on rows 3 to 22.
constexpr int kRowsWithoutSamples = 5;
constexpr int kNameWidth = SampleHeader::kTextLength;
// Each value mask is ten characters long too, so numbers line up under headings padded to this
// width.
constexpr int kCellWidth = 10;
constexpr int kColumnsShown = 6;

// By their number of decimals.
constexpr const char* kValueMasks[] = {"##########", "########.#", "#######.##", "######.###",
                                       "#####.####", "####.#####", "###.######"};

// Screen columns count from 1, so the first cell starts right behind the name; offset 2 starts 20
// columns further on.
int ScreenColumn(int offset) { return kNameWidth + 1 + kCellWidth * offset; }

}  // namespace

GridView::GridView(const EditorState& state)
    : rows(state.shared.data.sampleCount(), state.shared.display.textLines - kRowsWithoutSamples),
      columns(static_cast<int>(state.setup.maskList.size()), kColumnsShown),
      sampleMarks(state.shared.data.sampleCount()),
      state_(state) {}

std::optional<int> GridView::Variable() const {
  const std::vector<int>& mask = state_.setup.maskList;
  // An empty mask has no element to index, whatever the axis reports.
  return mask.empty() ? std::nullopt : std::optional(mask[columns.current()]);
}

void GridView::Draw() const {
  const DisplaySettings& display = state_.shared.display;
  ClearScreen(display.normalAttr);
  DrawHeadings();
  for (int sample = rows.first(); sample < rows.end(); ++sample) DrawSample(sample);
  DrawCurrentCell();
  PrintAt("\x1B\x18\x19\x1A PgUp/PgDn Home/End: Move  Ins: Mark  Q: Quit  F1: Help", display.textLines, 1,
          display.inputAttr);
}

std::string GridView::ValueText(int sample, int variable) const {
  // The number of decimals selects the mask and must lie between 0 and 6; 2 selects two places
  // behind the point.
  const SharedData& shared = state_.shared;
  return FormatNumber(shared.data.analysisValues[sample][variable],
                      kValueMasks[shared.decimalPlaces[variable]]);
}

void GridView::DrawHeadings() const {
  const SharedData& shared = state_.shared;
  PrintAt(RightPart(shared.data.dataFileName, kScreenColumns), 1, 1, shared.display.headingAttr);
  std::string line = Fit("Sample", kNameWidth);
  for (int column = columns.first(); column < columns.end(); ++column)
    line += PadLeft(LeftPart(shared.variableNames[state_.setup.maskList[column]], kCellWidth), kCellWidth);
  PrintAt(line, 2, 1, shared.display.inputAttr);
}

void GridView::DrawSample(int sample) const {
  const DisplaySettings& display = state_.shared.display;
  // When the first visible sample is 40, sample 42 lands on row 3 + 42 - 40 = 5.
  const int row = kFirstRow + sample - rows.first();
  PrintAt(TrimBoth(state_.shared.data.sampleHeaders[sample].name), row, 1,
          sampleMarks[sample] ? display.headingAttr : display.inputAttr);
  for (int column = columns.first(); column < columns.end(); ++column) {
    PrintAt(ValueText(sample, state_.setup.maskList[column]), row, ScreenColumn(column - columns.first()),
            display.normalAttr);
  }
}

// Its highlight, the status line and the entry line.
void GridView::DrawCurrentCell() const {
  const DisplaySettings& display = state_.shared.display;
  const int row = kFirstRow + rows.offset();
  const int col = ScreenColumn(columns.offset());
  PaintBox({row, col, row, col + kCellWidth - 1}, display.inputAttr);

  // Indexed without a check, so drawing needs at least one sample.
  const std::string& name = state_.shared.data.sampleHeaders[Sample()].name;
  std::string status = SpacedShortest(Sample() + 1) + ' ' + Fit(name, kNameWidth);
  if (const auto variable = Variable()) {
    const std::string& variableName = state_.shared.variableNames[*variable];
    status += variableName + ": " + TrimLeft(ValueText(Sample(), *variable));
    const std::string cell = TrimBoth(name) + Blanks(5) + variableName + " : ";
    if (!entry.empty())  // its end, where it is being typed
      PrintAt(cell + RightPart(entry, kScreenColumns - StringLength(cell)), EntryRow(), 1,
              display.emphasisAttr);
  } else {
    status += "No columns: Alt+I inserts one";
  }
  if (complaint.empty()) {
    PrintAt(status, StatusRow(), 1, display.headingAttr);
  } else {
    PrintAt(LeftPart(complaint, kScreenColumns), StatusRow(), 1, display.warningAttr);
  }
}

}  // namespace gorvan::editor
