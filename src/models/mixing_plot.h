// The graph of the mixing curve and the loaded samples.
#pragma once

#include "models/mixing_model.h"
#include "plot/plot_record.h"

namespace gorvan::models {

// Linear axes from one end member to the other.
PlotRecord DefaultMixingPlot(const MixingModel& model);

void ShowMixingPlot(SharedData& shared, const MixingModel& model, PlotRecord plot);

}  // namespace gorvan::models
