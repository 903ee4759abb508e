// The two ways in which a run ends before its menus do. Both are caught in main, after the terminal has
// been restored, so that the message stays readable.
#pragma once

#include <string>

namespace gorvan {

enum class ExitCode { Success = 0, NoHerculesDriver = 1, NoSystemFile = 2, NoTableFile = 3, NoDisplay = 4 };

// The suite ends itself.
struct ProgramExit {
  ExitCode code = ExitCode::Success;
  std::string message{};
};

// The run is ended from outside: the window is closed, the display is lost (which counts as a hang-up), or a
// hang-up, Ctrl-C or termination signal arrives.
// Whoever holds unsaved work catches this, rescues the work, says so in `message` and throws it on.
struct Interrupted {
  int signal = 0;  // 0 for a closed window
  std::string message{};
};

}  // namespace gorvan
