// Signals only leave a note, on which a host acts when it next waits: nothing is ever cut off halfway.
#pragma once

#include <functional>
#include <optional>

#include "platform/host.h"

namespace gorvan {

void CatchSignals();

// Throws Interrupted when a hang-up, Ctrl-C or termination signal has arrived.
void ThrowIfInterrupted();

// From now on Ctrl-Z does not stop the run at once, for the sake of a host that must tidy up first.
void CatchSuspension();

// True once for each Ctrl-Z.
bool TakeSuspension();

// Stops the run until the user's shell brings it back to the foreground. Throws Interrupted.
void Suspend();

// For putting the terminal in order, over which a job that has lost the foreground would be stopped.
void EvenInBackground(const std::function<void()>& work);

// While one of these lives, Ctrl-C at the terminal is meant for another program.
class KeyboardSignalsIgnored {
 public:
  KeyboardSignalsIgnored();
  ~KeyboardSignalsIgnored();
  KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
  KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;
};

// Waits until a host file descriptor can be read (true), a signal arrives or the timeout passes.
bool WaitForInput(int file, std::optional<Milliseconds> timeout);

// The end of a child process is such a signal too.
inline void WaitForSignal() { WaitForInput(-1, std::nullopt); }

}  // namespace gorvan
