#pragma once

#include "core/data/display_settings.h"

namespace gorvan {

// Runs the user's shell in the current directory. The caller draws its screen again afterwards.
void DosShell(const DisplaySettings& display);

}  // namespace gorvan
