#pragma once

#include "core/data/shared_data.h"

namespace gorvan::models {

// Hasket: partial melting and fractional crystallisation.
void MeltingMain(SharedData& shared);

}  // namespace gorvan::models
