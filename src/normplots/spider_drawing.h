// A spider diagram on the screen and in a .PIC file.
#pragma once

#include <vector>

#include "normplots/normalisation.h"
#include "plot/pic_writer.h"
#include "plot/plot_screen.h"

namespace gorvan::normplots {

struct SpiderLine {
  SampleHeader header;
  std::vector<float> ratios;  // one for each element; 0 for none
};

// Of the logarithmic axis, as values and not as exponents.
struct SpiderRange {
  float min, max;
};

struct SpiderDiagram {
  Normalisation set;
  std::vector<SpiderLine> lines{};
  SpiderRange range{};  // 0 < min < max
};

void DrawSpiderDiagram(PlotScreen& screen, const SpiderDiagram& diagram);
void WriteSpiderDiagram(PicWriter& pic, const SpiderDiagram& diagram, int plotColour);

}  // namespace gorvan::normplots
