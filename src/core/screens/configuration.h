// The configuration screen.
#pragma once

#include "core/data/shared_data.h"

namespace gorvan {

// True when the anhydrous or the iron option was set.
bool SetConfiguration(SharedData& shared);

// The reload rule, for after such a change: when samples are loaded, says that they must be read again,
// drops them and returns true.
bool DropSamplesForReload(SharedData& shared);

}  // namespace gorvan
