#pragma once

#include "core/data/shared_data.h"
#include "plot/plot_record.h"

namespace gorvan::models {

// Shows the labels, limits, steps and scales of both axes, and edits them for as long as the user wants to.
void EditMixingAxes(SharedData& shared, Axis& y, Axis& x);

}  // namespace gorvan::models
