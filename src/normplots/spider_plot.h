// The questions that lead to a spider diagram. `selection` holds the indices of the samples to plot.
#pragma once

#include <span>

#include "core/data/shared_data.h"
#include "normplots/normalisation_files.h"

namespace gorvan::normplots {

// These three show the two normalisations of a stored set, and ask for one.
void ShowNormalizedPlot(SharedData& shared, const NormalisationPair& pair, std::span<const int> selection);
void ShowReePlot(SharedData& shared, const NormalisationPair& pair, std::span<const int> selection);
void ShowExtendedPlot(SharedData& shared, const NormalisationPair& pair, std::span<const int> selection);

void ShowCustomPlot(SharedData& shared, const Normalisation& set, std::span<const int> selection);

}  // namespace gorvan::normplots
