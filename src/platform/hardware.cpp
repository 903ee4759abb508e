/*
 * Asks the host for its memory figures and turns mouse movements into counted button presses.
 */
#include "platform/hardware.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace gorvan {

double HostFreeMemory() {
  return static_cast<double>(sysconf(_SC_AVPHYS_PAGES)) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double HostStackSize() {
  rlimit limit{};
  getrlimit(RLIMIT_STACK, &limit);
  return static_cast<double>(limit.rlim_cur);
}

void MouseDriver::MoveTo(Pointer to) {
  // Compared before pointer is overwritten: only buttons that were up count, so moving with one
  // held adds no press.
  const int pressed = to.buttons & ~pointer.buttons;
  pointer = {std::clamp(to.x, least.x, most.x), std::clamp(to.y, least.y, most.y), to.buttons};
  for (std::size_t button = 0; button < presses.size(); ++button) {
    if (pressed >> button & 1) presses[button] = {presses[button].count + 1, pointer};
  }
}

}  // namespace gorvan
