#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace gorvan {

// To be called with unsaved work from a `catch (...)`; throws on. When the run is being ended from outside,
// for want of a file that the program cannot do without, or by an unexpected failure, it first lets `write`
// fill a new file RESCUE1, RESCUE2, ... with the extension (".ROC") in the home directory or, failing that,
// in the current one, and makes the run's last line say what became of the work. The file is a number of its
// own even when other runs are rescued at the same moment, and it appears whole or not at all.
[[noreturn]] void Rescue(const std::string& homeDir, std::string_view extension,
                         const std::function<void(std::ostream&)>& write);

}  // namespace gorvan
