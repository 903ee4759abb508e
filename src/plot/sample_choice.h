#pragma once

#include "core/data/shared_data.h"

namespace gorvan {

// The screen on which the user says which of the loaded samples are plotted, and which with their names.
void ChooseSamplesToPlot(SharedData& shared);

}  // namespace gorvan
