#pragma once

#include "core/program.h"
#include "core/shared_data.h"

namespace gorvan::discrim {

// Brenlo: discrimination diagrams, frequency distributions and free plots.
Program DiscEntry(SharedData& shared);

}  // namespace gorvan::discrim
