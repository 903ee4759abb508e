#pragma once

#include "core/shared_data.h"

namespace gorvan::normplots {

// Calund: the mesonorm, its listing and its plots.
void MesonormMain(SharedData& shared);

}  // namespace gorvan::normplots
