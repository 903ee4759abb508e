#pragma once

#include "core/data/shared_data.h"

namespace gorvan::normplots {

// GVCV: X-Y and ternary plots of a column file.
void GenericPlotMain(SharedData& shared);

}  // namespace gorvan::normplots
