/*
 * Draws the frame that the screens share and offers the small pieces they put inside it.
 * DrawMainFrame comes first: it settles the number of text lines and stores it in the display
 * settings, from which ClearWorkArea and the status line take their rows.
 */
#include "core/widgets/frame.h"

#include "console/keyboard.h"
#include "console/text.h"

namespace gorvan {
namespace {

// Settles on one of three heights, rounding up between them: 30 lines become 43 and 44 become 50,
// while more than 50 fall back to 25.
int LinesToLayOut(int textLines) {
  return textLines <= 25 || textLines > 50 ? 25 : textLines <= 43 ? 43 : 50;
}

// A gap in the frame's line that holds a caption and its value.
void PrintStatus(const DisplaySettings& display, int col, const std::string& caption,
                 const std::string& value) {
  // Prints the whole piece first and then the value again in its own colour. "Anhyd: " has seven
  // characters, so at column 2 its value starts at 2 + 2 + 7 = 11.
  PrintAt("\xB5 " + caption + value + " \xC6", display.textLines, col, display.normalAttr);
  PrintAt(value, display.textLines, col + 2 + StringLength(caption), display.bannerAttr);
}

void PrintDataFile(const DisplaySettings& display, int col, const std::string& fileName) {
  // The closing sign stands at col + 14 plus the name's length, so this room keeps it off the
  // frame's last column. The floor of 3 is what ShortenedPath needs for its dots.
  const std::string name = ShortenedPath(fileName, std::max(kScreenColumns - col - 15, 3));
  PrintAt("\xB5 ", 2, col, display.normalAttr);
  PrintAt("Data File:", 2, col + 2, display.inputAttr);
  PrintAt(' ' + name + ' ', 2, col + 12, display.headingAttr);
  PrintAt("\xC6", 2, col + 14 + StringLength(name), display.normalAttr);
}

}  // namespace

void DrawMainFrame(SharedData& shared, std::string_view title) {
  DisplaySettings& display = shared.display;
  const int lines = LinesToLayOut(display.textLines);
  SetTextScreen(lines);
  if (shared.debugFlag && lines != display.textLines) {
    PrintAt(SpacedShortest(display.textLines), 3, 3, display.warningAttr);
    WaitKey();
  }
  // Stored only now, because the debug line above compares with and prints the old value.
  display.textLines = lines;

  ClearScreen(display.normalAttr);
  DrawBox({2, 1, lines, kScreenColumns}, FrameStyle::Double, display.normalAttr);
  PrintAt("Gorvan", 1, 4, display.bannerAttr);
  if (!title.empty()) {
    PrintAt("\xB9 " + std::string(title) + " \xCC", 2, 2, display.normalAttr);
    PrintAt(title, 2, 4, display.emphasisAttr);
  }
  if (const std::string name = TrimBoth(shared.data.dataFileName); !name.empty()) {
    PrintDataFile(display, StringLength(title) + 10, name);
  }
  PrintStatus(display, 2, "Anhyd: ", shared.config.AnhydrousLetter());
  PrintStatus(display, 15, "Iron:", SpacedShortest(shared.config.ironOption));
  PrintStatus(display, 59, "Version: ", kVersion);
}

// The room must be at least 3. With 10, C:\GEO\DATA\A.ROC becomes ...A\A.ROC.
std::string ShortenedPath(const std::string& path, int room) {
  return StringLength(path) <= room ? path : "..." + RightPart(path, room - 3);
}

void ClearWorkArea(const DisplaySettings& display) {
  ClearBox({3, 2, display.textLines - 1, kScreenColumns - 1}, display.normalAttr);
}

void ClearRow(int row, Attr colour) { ClearBox({row, 1, row, kScreenColumns}, colour); }

void PrintHeading(const DisplaySettings& display, std::string_view heading) {
  PrintAt(heading, 4, 4, display.headingAttr);
}

// Two strips set off from the box, one row down and two columns to the right. They must stay
// within WithShadow, the area that Menu hands to under_.
void DrawShadow(Area box) {
  constexpr Attr kShadow = 0x08;
  PaintBox({box.top + 1, box.right + 1, box.bottom, box.right + 2}, kShadow);
  PaintBox({box.bottom + 1, box.left + 2, box.bottom + 1, box.right + 2}, kShadow);
}

FieldLayout TextField(const DisplaySettings& display, int row, int col, int width, Attr doneColour) {
  return {row, col, width, FieldKind::Text, display.inputAttr, doneColour};
}

FieldLayout CapitalsField(const DisplaySettings& display, int row, int col, int width, Attr doneColour) {
  return {row, col, width, FieldKind::Capitals, display.inputAttr, doneColour};
}

FieldLayout NumberField(const DisplaySettings& display, int row, int col, int width, Attr doneColour) {
  return {row, col, width, FieldKind::Number, display.inputAttr, doneColour};
}

}  // namespace gorvan
