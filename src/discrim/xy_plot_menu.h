#pragma once

#include "core/data/shared_data.h"

namespace gorvan::discrim {

// Wennet: X-Y and ternary plots of any variables.
void XYPlotMenu(SharedData& shared);

}  // namespace gorvan::discrim
