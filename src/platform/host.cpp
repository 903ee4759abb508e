/*
 * Gives hosts a default wait and clock, which a derived class may override.
 */
#include "platform/host.h"

#include <thread>

namespace gorvan {

void Host::Sleep(Milliseconds length) { std::this_thread::sleep_for(length); }

Milliseconds Host::Now() {
  return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace gorvan
