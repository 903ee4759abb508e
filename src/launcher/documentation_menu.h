#pragma once

#include "core/shared_data.h"

namespace gorvan::launcher {

// Views and prints the manuals, and views the listings that the tools write.
void DocumentationMenu(SharedData& shared);

}  // namespace gorvan::launcher
