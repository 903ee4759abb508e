#pragma once

#include <functional>
#include <span>
#include <string>

#include "plot/plot_screen.h"

namespace gorvan {

struct PlacedSample {
  int index;  // among the loaded samples
  Point at;
};

// Offers to go through the samples on the screen one at a time: each blinks while the prompt row shows its
// name, its rock type and what `valuesOf` says of it.
void OfferReadOut(PlotScreen& screen, std::span<const PlacedSample> samples,
                  const std::function<std::string(int index)>& valuesOf);

}  // namespace gorvan
