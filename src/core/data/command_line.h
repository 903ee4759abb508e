// The options of the command line. Each counts wherever it occurs in the tail, in either case.
#pragma once

#include <string_view>

#include "core/data/display_settings.h"

namespace gorvan {

extern const char kUsage[];

// Whether the tail is empty or holds an option.
bool ValidCommandLine(std::string_view tail);

bool AsksForDebug(std::string_view tail);

// The modes, fonts and colours for the adapter that was detected, or for the one that an option forces.
DisplaySettings SetUpDisplay(Adapter detected, std::string_view tail);

}  // namespace gorvan
