/*
 * Writes text and reads typed lines through the one cursor that ThisMachine() holds, so each call
 * goes on where the last one stopped.
 */
#include "console/teletype.h"

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/text.h"
#include "platform/machine.h"

namespace gorvan {
namespace {

void NewLine(Attr colour) {
  const int rows = ScreenState().rows;
  if (CursorRow() == rows) ScrollUp({1, 1, rows, kScreenColumns}, colour);
  MoveCursor(CursorRow() + 1, 1);
}

}  // namespace

int CursorRow() { return ThisMachine().video.cursor.row; }

void Print(std::string_view text, Attr colour) {
  Cursor& cursor = ThisMachine().video.cursor;
  for (const char c : text) {
    // Dropping CR makes a CR LF pair count as one new line.
    if (c == '\r') continue;
    // One test covers both cases, so a line feed after a full row starts one new row and not two.
    if (c == '\n' || cursor.col > kScreenColumns) NewLine(colour);
    if (c == '\n') continue;
    PrintAtCursor({&c, 1}, colour);
    ++cursor.col;  // may come to rest just past the row, which then wraps only if more follows
  }
}

void PrintLine(std::string_view text, Attr colour) {
  Print(text, colour);
  NewLine(colour);
}

std::optional<std::string> ReadLine(Attr colour) {
  Cursor& cursor = ThisMachine().video.cursor;
  // Typing stops short of the last column, so a cursor already there would leave no room for
  // input.
  if (cursor.col >= kScreenColumns) NewLine(colour);
  std::string line;
  for (;;) {
    cursor.visible = true;
    const Key key = ReadKey();
    cursor.visible = false;
    if (key == Key::Enter) return line;
    if (key == Key::Esc) return std::nullopt;
    if (key == Key::Backspace && !line.empty()) {
      line.pop_back();
      // Typed text never wraps, so the character to erase is always on this row.
      --cursor.col;
      PrintAtCursor(" ", colour);
    } else if (key >= Key::Space && cursor.col < kScreenColumns) {
      line += CharOf(key);
      Print(RightPart(line, 1), colour);
    }
  }
}

}  // namespace gorvan
