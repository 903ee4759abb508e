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

  // False when the printer reports an error or has used up the patience. While the printer is waited for,
  // `meanwhile` is called again and again; it may end the job by throwing.
  bool Print(int port, std::string_view job, const std::function<void()>& meanwhile) const;
};

}  // namespace gorvan
