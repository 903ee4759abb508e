#pragma once

#include "core/shared_data.h"

namespace gorvan::models {

// Firrow: the mixing of two end members.
void MixingMain(SharedData& shared);

}  // namespace gorvan::models
