// Line-by-line output and input at the cursor. The screen scrolls when its last row is passed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/video.h"

namespace gorvan {

// A line feed in the text starts a new line.
void Print(std::string_view text, Attr colour);
void PrintLine(std::string_view text, Attr colour);

int CursorRow();

// Reads a line that is typed at the cursor, as far as the row reaches, and ended by Enter; nothing after Esc.
// The cursor stays at the end of the line, so that a prompt on the last row does not scroll the screen.
std::optional<std::string> ReadLine(Attr colour);

}  // namespace gorvan
