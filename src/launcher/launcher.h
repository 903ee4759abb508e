#pragma once

#include <optional>

#include "core/data/program.h"
#include "core/data/shared_data.h"

namespace gorvan::launcher {

// Gorvan itself: the notice, then the program menu. Returns the program to start, or nothing to quit.
std::optional<Program> LauncherEntry(SharedData& shared);

}  // namespace gorvan::launcher
