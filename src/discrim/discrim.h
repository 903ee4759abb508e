#pragma once

#include "core/data/program.h"
#include "core/data/shared_data.h"

namespace gorvan::discrim {

// Brenlo: discrimination diagrams, frequency distributions and free plots.
Program DiscEntry(SharedData& shared);

}  // namespace gorvan::discrim
