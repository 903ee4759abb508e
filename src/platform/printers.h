#pragma once

#include <array>
#include <string>
#include <string_view>

namespace gorvan {

// LPT1 to LPT3. Each appends to a host file or device or, when its target begins with "|", feeds every job
// to that command.
struct Printers {
  std::array<std::string, 3> targets;

  // Whether a job could be started on port 1, 2 or 3. Nothing is printed.
  bool Ready(int port) const;

  // False when the printer reports an error.
  bool Print(int port, std::string_view job) const;
};

}  // namespace gorvan
