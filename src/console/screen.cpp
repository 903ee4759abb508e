/*
 * Draws on the text screen by changing the cells of the machine's Video in place. Clearing,
 * painting, framing, saving and restoring share one clipped walk over an area, while printing
 * passes its position straight to Video::Cells. Saving and restoring depend on that walk's order,
 * and scrolling is built from the two. Printing at the cursor reads its position but leaves it
 * where it is.
 */
#include "console/screen.h"

#include <algorithm>

#include "console/text.h"
#include "platform/machine.h"

namespace gorvan {
namespace {

// Calls `visit` for each cell of the area that lies on the screen, row by row.
template <typename Visit>
void ForEachCell(Area area, Visit visit) {
  Video& video = ThisMachine().video;
  // Columns 78 to 85 on a screen of 80 become left 78 and width 3. An area wholly off one side
  // gets a width of 0 or less, which ends the loop before Cells is called.
  const int left = std::max(area.left, 1);
  const int width = std::min(area.right, video.columns()) - left + 1;
  for (int row = std::max(area.top, 1); width > 0 && row <= std::min(area.bottom, video.rows()); ++row) {
    for (Cell& cell : video.Cells(row, left, width)) visit(cell);
  }
}

void Write(Cell& cell, char ch, Attr colour) {
  cell.ch = ch;
  if (colour != kKeepColours) cell.attr = colour;
}

struct FrameCharacters {
  char vertical, horizontal, topLeft, topRight, bottomLeft, bottomRight;
};

FrameCharacters CharactersOf(FrameStyle style) {
  switch (style) {
    case FrameStyle::Single: return {'\xB3', '\xC4', '\xDA', '\xBF', '\xC0', '\xD9'};
    case FrameStyle::Double: return {'\xBA', '\xCD', '\xC9', '\xBB', '\xC8', '\xBC'};
    case FrameStyle::DoubleHorizontal: return {'\xB3', '\xCD', '\xD5', '\xB8', '\xD4', '\xBE'};
    case FrameStyle::DoubleVertical: return {'\xBA', '\xC4', '\xD6', '\xB7', '\xD3', '\xBD'};
  }
  const auto c = static_cast<char>(style);
  return {c, c, c, c, c, c};
}

}  // namespace

void PrintAt(std::string_view text, int row, int col, Attr colour) {
  const char* next = text.data();
  for (Cell& cell : ThisMachine().video.Cells(row, col, text.size())) Write(cell, *next++, colour);
}

void PrintAtCursor(std::string_view text, Attr colour) {
  const Cursor& cursor = ThisMachine().video.cursor;
  PrintAt(text, cursor.row, cursor.col, colour);
}

void PrintArrayRows(std::span<const std::string> texts, int skip, int width, Attr colour) {
  const Cursor& cursor = ThisMachine().video.cursor;
  int row = cursor.row;
  for (const std::string_view text : texts) {
    // substr throws when it starts behind the end, so a skip of 5 in a text of 3 characters is cut
    // to 3 and leaves an empty text.
    PrintAt(Fit(text.substr(std::min(skip, StringLength(text))), width), row++, cursor.col, colour);
  }
}

void ClearBox(Area area, Attr colour) {
  ForEachCell(area, [&](Cell& cell) { Write(cell, ' ', colour); });
}

void PaintBox(Area area, Attr colour) {
  ForEachCell(area, [&](Cell& cell) { cell.attr = colour; });
}

void DrawBox(Area area, FrameStyle style, Attr colour) {
  const FrameCharacters frame = CharactersOf(style);
  const auto fill = [&](Area part, char ch) {
    ForEachCell(part, [&](Cell& cell) { Write(cell, ch, colour); });
  };
  const auto [top, left, bottom, right] = area;
  for (const int row : {top, bottom}) fill({row, left, row, right}, frame.horizontal);
  for (const int col : {left, right}) fill({top, col, bottom, col}, frame.vertical);
  // The edges above run through the corner cells, so the corners must be drawn after them.
  fill({top, left, top, left}, frame.topLeft);
  fill({top, right, top, right}, frame.topRight);
  fill({bottom, left, bottom, left}, frame.bottomLeft);
  fill({bottom, right, bottom, right}, frame.bottomRight);
}

void ScrollUp(Area area, Attr colour) {
  const auto [top, left, bottom, right] = area;
  // The copy is complete before the first cell is written, so the overlap does no harm: for rows 5
  // to 8, rows 6 to 8 land on 5 to 7.
  RestoreScreenBox({top, left, bottom - 1, right}, SaveScreenBox({top + 1, left, bottom, right}));
  ClearBox({bottom, left, bottom, right}, colour);
}

void ClearScreen(Attr colour) {
  ClearBox({1, 1, ScreenState().rows, kScreenColumns}, colour);
  MoveCursor(1, 1);
}

std::vector<Cell> SaveScreenBox(Area area) {
  std::vector<Cell> cells;
  ForEachCell(area, [&](const Cell& cell) { cells.push_back(cell); });
  return cells;
}

// Cells are matched by their order in the walk, not by position, so the area must have the shape
// it was saved with. With too few, the remaining cells stay unchanged.
void RestoreScreenBox(Area area, std::span<const Cell> cells) {
  auto next = cells.begin();
  ForEachCell(area, [&](Cell& cell) {
    if (next != cells.end()) cell = *next++;
  });
}

void MoveCursor(int row, int col) {
  Video& video = ThisMachine().video;
  video.cursor.row = std::clamp(row, 1, video.rows());
  video.cursor.col = std::clamp(col, 1, video.columns());
}

void SetTextScreen(int rows) { ThisMachine().video.SetTextMode(rows); }

void RefreshScreen() { ThisMachine().Refresh(); }

ScreenInfo ScreenState() {
  const Machine& machine = ThisMachine();
  const Video& video = machine.video;
  const int textMode = machine.hardware.adapter.monochromePort ? 7 : 3;
  return {video.graphics() ? video.graphics()->biosMode : textMode, video.rows(), video.columns()};
}

// The top bit is blinking and the three below it the background: 0x9E gives foreground 14 + 16 =
// 30 on background 1.
ColourPair SplitColour(Attr attr) { return {(attr & 0x0F) + (attr & 0x80 ? 16 : 0), (attr & 0x70) / 16}; }

}  // namespace gorvan
