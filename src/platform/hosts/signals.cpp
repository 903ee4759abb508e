#include "platform/hosts/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/exit.h"

namespace gorvan {
namespace {

// A handler can reach nothing but statics. The pipe wakes a wait that began just after the signal.
std::atomic<int> endingSignal = 0;
std::atomic<int> keyboardSignal = 0;
int wakePipe[2] = {-1, -1};

void OnSignal(int signal) {
  const int savedErrno = errno;
  if (signal == SIGHUP || signal == SIGTERM) endingSignal = signal;
  if (signal == SIGINT || signal == SIGQUIT) keyboardSignal = signal;
  [[maybe_unused]] const auto written = write(wakePipe[1], "", 1);
  errno = savedErrno;
}

}  // namespace

void CatchSignals() {
  if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  // The last two would kill the run where a write should merely fail.
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGWINCH, SIGPIPE, SIGXFSZ})
    sigaction(signal, &action, nullptr);
}

void ThrowIfInterrupted() {
  if (endingSignal != 0) throw Interrupted{endingSignal};
  if (keyboardSignal != 0) throw Interrupted{keyboardSignal};
}

void ForgetKeyboardSignals() { keyboardSignal = 0; }

bool WaitForInput(int file, std::optional<Milliseconds> timeout) {
  pollfd watched[] = {{file, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
  poll(watched, 2, timeout ? static_cast<int>(timeout->count()) : -1);
  for (char note = 0; watched[1].revents != 0 && read(wakePipe[0], &note, 1) > 0;) continue;
  return watched[0].revents != 0;
}

}  // namespace gorvan
