#pragma once

#include <string>

namespace gorvan {

// Runs $SHELL in a folder, on the terminal that the suite was started from, and waits until it ends.
// False when there is no terminal or the shell cannot be started.
bool RunUserShell(const std::string& folder);

}  // namespace gorvan
