#pragma once

#include <string_view>

#include "core/data/analysis.h"
#include "platform/video.h"

namespace gorvan {

enum class SymbolSize { AsChosen, Small };

// What a diagram is drawn on, in device units with y growing upward: the screen or a .PIC file.
class Surface {
 public:
  virtual ~Surface() = default;

  virtual void MoveTo(Point to) = 0;

  // Pens 1 to 10 are the line styles of the system table, on a surface that has styles.
  virtual void LineTo(Point to, int pen) = 0;

  // The room that a level text takes, at most.
  virtual int TextWidth(std::string_view text) const = 0;

  // A text in the plot colour with its top left corner at the point.
  virtual void Label(Point at, std::string_view text, TextDirection direction) = 0;

  // The same, level and with its top right corner at the point.
  virtual void LabelLeftOf(Point at, std::string_view text) = 0;

  // The sample's symbol in its colour, and its name when that is flagged, on the side that has room.
  virtual void Sample(Point at, const SampleHeader& header, SymbolSize size) = 0;
};

// The pen of frames and ticks, which is solid whatever the system table says.
inline constexpr int kFramePen = -1;

}  // namespace gorvan
