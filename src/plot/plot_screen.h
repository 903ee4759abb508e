// The graphics screen.
#pragma once

#include <string_view>

#include "core/data/shared_data.h"
#include "plot/projection.h"
#include "plot/surface.h"

namespace gorvan {

// At the start of every plotting tool: loads the symbols and the fonts. Without them, or without the driver
// that a Hercules card needs, it says so and throws ProgramExit.
void InitPlotGraphics(SharedData& shared);

// False, after saying so, on an adapter that has no graphics.
bool RequireGraphics(const DisplaySettings& display);

// Making one switches to the graphics mode and clears it; the next main frame switches back.
// Coordinates are pixels from (0, 0) to (maxX, maxY), y growing upward.
class PlotScreen : public Surface {
 public:
  explicit PlotScreen(const SharedData& shared);

  const SharedData& shared() const { return shared_; }
  int maxX() const { return shared_.display.screenMaxX; }
  int maxY() const { return shared_.display.screenMaxY; }
  int plotColour() const { return shared_.display.plotColour; }

  // The metrics that set the margins of a plot, and those of its texts.
  FontInfo layoutInfo() const;
  FontInfo fontInfo() const;
  int TextWidth(std::string_view text) const override;

  // Solid, in the plot colour unless another is given.
  void Line(Point from, Point to) { Line(from, to, plotColour()); }
  void Line(Point from, Point to, int colour);
  void Rectangle(const PlotBox& box);
  void Fill(const PlotBox& box, int colour);

  // With its middle at the point. A colour of 0 or less erases the symbol.
  void DrawPlotSymbol(Point at, int symbol, int colour);

  // With its top left corner at the point, but never off the screen.
  void DrawPlotText(std::string_view text, Point at, int colour,
                    TextDirection direction = TextDirection::Normal);
  void DrawPlotText(std::string_view text, Point at) { DrawPlotText(text, at, plotColour()); }

  // The name beside a sample's symbol, when it is flagged.
  void DrawName(Point at, const SampleHeader& header, int colour);

  // Clears the bottom text row and writes into it.
  void Prompt(std::string_view text);

  void MoveTo(Point to) override { pen_ = to; }
  void LineTo(Point to, int pen) override;
  void Label(Point at, std::string_view text, TextDirection direction) override;
  void LabelLeftOf(Point at, std::string_view text) override;
  void Sample(Point at, const SampleHeader& header, SymbolSize size) override;

 private:
  const SharedData& shared_;
  Video& video_;
  Point pen_;
};

}  // namespace gorvan
