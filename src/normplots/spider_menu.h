#pragma once

#include "core/data/shared_data.h"

namespace gorvan::normplots {

// Veddo: normalised multi-element and rare-earth plots.
void NormPlotMain(SharedData& shared);

}  // namespace gorvan::normplots
