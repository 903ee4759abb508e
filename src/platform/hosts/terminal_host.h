#pragma once

#include <memory>

#include "platform/host.h"

namespace gorvan {

// The suite in the terminal that it was started from; null when there is none that can show it.
std::shared_ptr<Host> OpenTerminalHost();

}  // namespace gorvan
