// The text screen. Rows and columns count from 1; what falls off the screen is dropped.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/video.h"

namespace gorvan {

inline constexpr int kScreenColumns = 80;

// As a colour: write the characters and keep the attributes that are on the screen.
inline constexpr Attr kKeepColours = 255;

// Light grey on black.
inline constexpr Attr kPlainColours = 0x07;

// A rectangle of cells, its corners included.
struct Area {
  int top, left, bottom, right;

  int Height() const { return bottom - top + 1; }
  int Width() const { return right - left + 1; }
  bool Contains(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
};

// Any other value draws the whole frame in the character of that code.
enum class FrameStyle { Single = 1, Double = 2, DoubleHorizontal = 3, DoubleVertical = 4 };

// A text longer than the rest of its row goes on in the next.
void PrintAt(std::string_view text, int row, int col, Attr colour);
void PrintAtCursor(std::string_view text, Attr colour);

// One text a row from the cursor down: `width` characters of each, after skipping its first `skip`.
void PrintArrayRows(std::span<const std::string> texts, int skip, int width, Attr colour);

void ClearBox(Area area, Attr colour);
void PaintBox(Area area, Attr colour);
void DrawBox(Area area, FrameStyle style, Attr colour);

// Moves what is in the area up a row, and clears its last row.
void ScrollUp(Area area, Attr colour);

// Blanks the whole screen and puts the cursor into its first cell.
void ClearScreen(Attr colour);

std::vector<Cell> SaveScreenBox(Area area);
void RestoreScreenBox(Area area, std::span<const Cell> cells);

// Puts an area of the screen back when it goes out of scope.
class SavedArea {
 public:
  explicit SavedArea(Area area) : area_(area), cells_(SaveScreenBox(area)) {}
  ~SavedArea() { RestoreScreenBox(area_, cells_); }
  SavedArea(const SavedArea&) = delete;
  SavedArea& operator=(const SavedArea&) = delete;

 private:
  Area area_;
  std::vector<Cell> cells_;
};

// The cursor is shown only while the user types into a field or a line.
void MoveCursor(int row, int col);

// Leaves a graphics mode, if one is set, for a cleared text screen of 25, 43 or 50 rows.
void SetTextScreen(int rows);

// During long work: lets the user see what has been written so far. Cheap enough to call for every sample.
void RefreshScreen();

struct ScreenInfo {
  int mode;  // as the video BIOS numbers it
  int rows, columns;
};
ScreenInfo ScreenState();

struct ColourPair {
  int foreground;  // plus 16 when blinking
  int background;
};
ColourPair SplitColour(Attr attr);

}  // namespace gorvan
