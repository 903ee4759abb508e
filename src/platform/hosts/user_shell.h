#pragma once

#include <functional>
#include <string>

#include "platform/host.h"

namespace gorvan {

// Runs $SHELL in a folder, on the terminal that the suite was started from, and calls `wait` again and again
// until it ends. When the run is ended meanwhile, the shell is hung up on.
ShellOutcome RunUserShell(const std::string& folder, const std::function<void()>& wait);

}  // namespace gorvan
