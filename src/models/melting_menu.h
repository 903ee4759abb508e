#pragma once

#include "core/shared_data.h"

namespace gorvan::models {

// Hasket: partial melting and fractional crystallisation.
void MeltingMain(SharedData& shared);

}  // namespace gorvan::models
