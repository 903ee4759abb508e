// The eight triangles of Ostrel's menu.
#pragma once

#include <string>
#include <vector>

#include "cipw/projections.h"
#include "plot/plot_record.h"

namespace gorvan::cipw {

struct ProjectionPlot {
  std::string menuText;
  PlotRecord plot;
  Ternary (*corners)(const Projections&);
};

std::vector<ProjectionPlot> ProjectionPlots();

}  // namespace gorvan::cipw
