#pragma once

#include "core/data/program.h"
#include "core/data/shared_data.h"

namespace gorvan::cipw {

// Ostrel: the CIPW norm, its listings and its projections.
Program CipwEntry(SharedData& shared);

}  // namespace gorvan::cipw
