#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace gorvan {

// LPT1 to LPT3. Each appends to a host file or device or, when its target begins with "|", feeds every job
// to that command.
struct Printers {
  std::array<std::string, 3> targets;
  std::chrono::milliseconds patience = std::chrono::seconds(20);  // with a port that takes nothing

  // Whether a job could be started on port 1, 2 or 3. Nothing is printed.
  bool Ready(int port) const;

  // Lets a moment pass where the run waits; it may end the job by throwing.
  using Wait = std::function<void(std::chrono::milliseconds)>;

  // False when the printer reports an error or has used up the patience. A command that has taken the whole
  // job may go on printing after the call.
  bool Print(int port, std::string_view job, const Wait& wait) const;
};

}  // namespace gorvan
