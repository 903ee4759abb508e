// X-Y and ternary diagrams of the loaded samples, from the title question to the .PIC file.
#pragma once

#include <span>
#include <string_view>

#include "core/data/shared_data.h"
#include "plot/plot_record.h"
#include "plot/projection.h"
#include "plot/surface.h"

namespace gorvan {

// Draws into a diagram in the diagram's own units, on the screen and in a .PIC file alike.
class Plotter {
 public:
  Plotter(Surface& surface, const Projection& place, int plotColour)
      : surface_(surface), place_(place), plotColour_(plotColour) {}

  // Pen 0 moves; pens 1 to 10 draw a line in their style.
  void Pen(XY to, int pen);

  // With its top left corner at the position.
  void Label(XY at, std::string_view text, TextDirection direction = TextDirection::Normal);

  // A label for a point in the box, and nothing for one outside. Where it would run into the frame or its
  // ticks, it moves inward.
  void Name(XY at, std::string_view text);

  // A small symbol in the plot colour, or a sample's with its name; nothing outside the box.
  void Mark(XY at, int symbol);
  void Mark(XY at, const SampleHeader& header);

 private:
  Surface& surface_;
  const Projection& place_;
  int plotColour_;
};

// Asks for the title, draws the frame, the fields, the overlay and the samples that are flagged for it, and
// offers the read-out and the output menu. `points` run parallel to the loaded samples' headers.
// InitPlotGraphics must have run. A missing field file throws ProgramExit.
void ShowXYPlot(SharedData& shared, const PlotRecord& plot, std::span<const XY> points);
void ShowTernaryPlot(SharedData& shared, const PlotRecord& plot, std::span<const Ternary> points);

}  // namespace gorvan
