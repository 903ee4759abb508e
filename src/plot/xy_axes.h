// The box of an X-Y diagram with its ticks, numbers and titles.
#pragma once

#include "plot/plot_dialogues.h"
#include "plot/projection.h"

namespace gorvan {

Projection ScreenXYAxes(PlotScreen& screen, const PlotRecord& plot, const PlotTitle& title);
Projection PicXYAxes(PicWriter& pic, const PlotRecord& plot, const PlotTitle& title);

}  // namespace gorvan
