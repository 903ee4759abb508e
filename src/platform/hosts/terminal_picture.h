// The PC's screen as a terminal of a given size can show it.
#pragma once

#include <optional>
#include <vector>

#include "platform/video.h"

namespace gorvan {

struct TerminalCell {
  char32_t ch = U' ';
  int foreground = 7;  // of the standard palette
  int background = 0;
  bool blinks = false;
};

struct TerminalPicture {
  struct Position {
    int row, col;  // from 0
  };

  std::vector<std::vector<TerminalCell>> rows;
  std::optional<Position> cursor;
};

// Whether the suite can be worked at all in a terminal of this size; otherwise the picture asks for more
// room.
constexpr bool RoomEnough(int rows, int columns) { return rows >= 24 && columns >= 80; }

// A text screen loses a row where the terminal is one short. A graphics screen is scaled into braille dots,
// with its texts as characters.
TerminalPicture PictureForTerminal(const Video& video, int rows, int columns);

}  // namespace gorvan
