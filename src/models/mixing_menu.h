#pragma once

#include "core/data/shared_data.h"

namespace gorvan::models {

// Firrow: the mixing of two end members.
void MixingMain(SharedData& shared);

}  // namespace gorvan::models
