#pragma once

#include "core/shared_data.h"

namespace gorvan::discrim {

// Wennet: X-Y and ternary plots of any variables.
void XYPlotMenu(SharedData& shared);

}  // namespace gorvan::discrim
