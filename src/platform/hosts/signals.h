// Signals only leave a note, on which a host acts when it next waits: nothing is ever cut off halfway.
#pragma once

#include <optional>

#include "platform/host.h"

namespace gorvan {

void CatchSignals();

// Throws Interrupted when a hang-up, Ctrl-C or termination signal has arrived.
void ThrowIfInterrupted();

// Forgets a Ctrl-C that was meant for the shell.
void ForgetKeyboardSignals();

// Waits until a host file descriptor can be read (true), a signal arrives or the timeout passes.
bool WaitForInput(int file, std::optional<Milliseconds> timeout);

}  // namespace gorvan
