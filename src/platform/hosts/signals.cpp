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
std::atomic<bool> suspensionAsked = false;
std::atomic<bool> keyboardIgnored = false;
int wakePipe[2] = {-1, -1};
int nowhere = -1;

void Wake(int /*signal*/, siginfo_t* /*sender*/, void* /*context*/) {
  const int savedErrno = errno;
  [[maybe_unused]] const auto written = write(wakePipe[1], "", 1);
  errno = savedErrno;
}

// A write to a terminal that takes nothing, as over a stalled connection, would never let the run end.
void AbandonStalledOutput() {
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
    if (pollfd output{stream, POLLOUT, 0}; poll(&output, 1, 0) == 0) dup2(nowhere, stream);
  }
}

// The alarm comes back here for as long as the ending takes.
void NoteEnding(int signal, siginfo_t* sender, void* context) {
  constexpr unsigned kPatienceSeconds = 2;
  const bool typed = (signal == SIGINT || signal == SIGQUIT) && sender->si_code == SI_KERNEL;
  if (typed && keyboardIgnored) return;
  const int savedErrno = errno;
  if (endingSignal == 0) {
    endingSignal = signal;
  } else if (signal == SIGALRM) {
    AbandonStalledOutput();
  }
  alarm(kPatienceSeconds);
  errno = savedErrno;
  Wake(signal, sender, context);
}

void NoteSuspension(int signal, siginfo_t* sender, void* context) {
  suspensionAsked = true;
  Wake(signal, sender, context);
}

void Catch(int signal, void (*handler)(int, siginfo_t*, void*)) {
  struct sigaction action {};
  action.sa_sigaction = handler;
  action.sa_flags = SA_RESTART | SA_SIGINFO;
  sigaction(signal, &action, nullptr);
}

bool IsIgnored(int signal) {
  struct sigaction action {};
  return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

}  // namespace

void CatchSignals() {
  if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (!IsIgnored(SIGHUP)) Catch(SIGHUP, NoteEnding);  // it is under nohup
  for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGPWR})
    Catch(signal, NoteEnding);
  // The last two would kill the run where a write should merely fail.
  for (const int signal : {SIGWINCH, SIGCONT, SIGCHLD, SIGPIPE, SIGXFSZ}) Catch(signal, Wake);
}

void ThrowIfInterrupted() {
  if (endingSignal != 0) throw Interrupted{endingSignal};
}

void CatchSuspension() {
  if (!IsIgnored(SIGTSTP)) Catch(SIGTSTP, NoteSuspension);
}

bool TakeSuspension() { return suspensionAsked.exchange(false); }

void Suspend() {
  for (;;) {
    signal(SIGTSTP, SIG_DFL);
    kill(0, SIGTSTP);  // the whole job, or a script that started us would seem to its shell to be running
    Catch(SIGTSTP, NoteSuspension);
    ThrowIfInterrupted();
    if (const pid_t foreground = tcgetpgrp(STDIN_FILENO); foreground <= 0 || foreground == getpgrp()) return;
    WaitForInput(-1, Milliseconds(100));  // a job without a shell cannot be stopped
  }
}

void EvenInBackground(const std::function<void()>& work) {
  const auto before = signal(SIGTTOU, SIG_IGN);
  work();
  signal(SIGTTOU, before);
}

KeyboardSignalsIgnored::KeyboardSignalsIgnored() { keyboardIgnored = true; }

KeyboardSignalsIgnored::~KeyboardSignalsIgnored() { keyboardIgnored = false; }

bool WaitForInput(int file, std::optional<Milliseconds> timeout) {
  pollfd watched[] = {{file, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
  poll(watched, 2, timeout ? static_cast<int>(timeout->count()) : -1);
  for (char note = 0; watched[1].revents != 0 && read(wakePipe[0], &note, 1) > 0;) continue;
  return watched[0].revents != 0;
}

}  // namespace gorvan
