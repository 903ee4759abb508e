#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/exit.h"

namespace gorvan {

// For a run that is ended from outside with unsaved work. Lets `write` fill a new file RESCUE1, RESCUE2, ...
// with the extension (".ROC") in the home directory or, failing that, in the current one, and makes the run's
// last line say what became of the work.
void Rescue(Interrupted& ending, const std::string& homeDir, std::string_view extension,
            const std::function<void(std::ostream&)>& write);

}  // namespace gorvan
