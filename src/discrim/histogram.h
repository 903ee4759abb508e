/*
 * Declares the bar chart of a distribution for the screen and for a picture writer.
 */
#pragma once

#include <string>

#include "discrim/frequency.h"
#include "plot/pic_writer.h"
#include "plot/plot_record.h"
#include "plot/plot_screen.h"

namespace gorvan::discrim {

struct Histogram {
  // A reference, so the distribution must outlive this.
  const Distribution& distribution;  // with at least one range
  Axis y;
  std::string header;
};

void DrawHistogram(PlotScreen& screen, const Histogram& histogram);
void WriteHistogram(PicWriter& pic, const Histogram& histogram, int plotColour);

}  // namespace gorvan::discrim
