#pragma once

#include "core/data/shared_data.h"

namespace gorvan::launcher {

// Views and prints the manuals, and views the listings that the tools write.
void DocumentationMenu(SharedData& shared);

}  // namespace gorvan::launcher
