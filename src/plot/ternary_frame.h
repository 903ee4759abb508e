// The triangle of a ternary diagram with its ticks and texts.
#pragma once

#include "plot/plot_dialogues.h"
#include "plot/projection.h"

namespace gorvan {

Projection ScreenTernaryFrame(PlotScreen& screen, const PlotRecord& plot, const PlotTitle& title);
Projection PicTernaryFrame(PicWriter& pic, const PlotRecord& plot, const PlotTitle& title);

}  // namespace gorvan
