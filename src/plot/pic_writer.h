// The records of a Lotus 1-2-3 graph file (.PIC), a vector picture on a canvas of 3200 by 2311 units.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/data/display_settings.h"
#include "plot/surface.h"

namespace gorvan {

inline constexpr int kPicWidth = 3200;
inline constexpr int kPicHeight = 2311;

// The character cell of every text.
inline constexpr int kPicCharWidth = 60;
inline constexpr int kPicLineHeight = 90;

// Whether a text that begins at x ends on the canvas, even where every letter fills its cell.
inline bool FitsPic(int x, std::string_view text) {
  return x + kPicCharWidth * std::ssize(text) <= kPicWidth;
}

// The point of a text that stands at the current position.
enum class PicAlign { Centre, Left, Top, Right, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

class PicWriter : public Surface {
 public:
  // Writes the header.
  explicit PicWriter(const DisplaySettings& display);

  // What a diagram begins with: its colour, which symbols in the plot colour take too, and the text size.
  void Begin(int colour);

  void PicSetColour(int colour);
  void PicTextSize(int width = kPicCharWidth, int height = kPicLineHeight);
  void PicLineTo(Point to);
  void PicPolygonFilled(std::span<const Point> corners);
  void PicSymbol(Point at, int symbol, int colour, SymbolSize size = SymbolSize::AsChosen);

  // A move to the point, then the text.
  void PicText(Point at, std::string_view text, PicAlign align,
               TextDirection direction = TextDirection::Normal);

  // A move to the first point, then a line to the second.
  void Line(Point from, Point to);

  void MoveTo(Point to) override;
  void LineTo(Point to, int /*pen*/) override { PicLineTo(to); }
  int TextWidth(std::string_view text) const override {
    return kPicCharWidth * static_cast<int>(text.size());
  }
  void Label(Point at, std::string_view text, TextDirection direction) override;
  void LabelLeftOf(Point at, std::string_view text) override;
  void Sample(Point at, const SampleHeader& header, SymbolSize size) override;

  // The whole file, with its end record.
  std::string Finished() const;

 private:
  void Byte(int value) { bytes_ += static_cast<char>(value); }
  void Words(Point point);
  void UseOwnColour();

  const DisplaySettings& display_;
  std::string bytes_;
  int ownColour_;
  int colour_;
};

}  // namespace gorvan
