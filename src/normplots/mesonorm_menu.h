#pragma once

#include "core/data/shared_data.h"

namespace gorvan::normplots {

// Calund: the mesonorm, its listing and its plots.
void MesonormMain(SharedData& shared);

}  // namespace gorvan::normplots
