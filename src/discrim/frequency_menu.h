#pragma once

#include "core/data/shared_data.h"

namespace gorvan::discrim {

// Drulle: the frequency distribution of one variable.
void FrequencyMenu(SharedData& shared);

}  // namespace gorvan::discrim
