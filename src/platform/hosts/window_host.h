#pragma once

#include <memory>

#include "platform/host.h"

namespace gorvan {

// The suite in a window of its own; null when there is no display to open it on.
std::shared_ptr<Host> OpenWindowHost();

}  // namespace gorvan
