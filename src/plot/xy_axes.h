// The box of an X-Y diagram with its ticks, numbers and titles.
#pragma once

#include "plot/plot_dialogues.h"
#include "plot/projection.h"

namespace gorvan {

inline constexpr PlotBox kPicXYBox{
    .left = 600, .right = kPicWidth - 300, .bottom = 270, .top = kPicHeight - 270};

Projection ScreenXYAxes(PlotScreen& screen, const PlotRecord& plot, const PlotTitle& title);
Projection PicXYAxes(PicWriter& pic, const PlotRecord& plot, const PlotTitle& title);

}  // namespace gorvan
