#pragma once

#include "core/data/shared_data.h"
#include "normplots/normalisation.h"

namespace gorvan::normplots {

// The menu in which the user designs, edits, stores and reads a normalisation of their own.
void CustomNormMenu(SharedData& shared, Normalisation& set);

}  // namespace gorvan::normplots
