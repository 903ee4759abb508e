#include "platform/hosts/user_shell.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "platform/descriptor.h"
#include "platform/hosts/signals.h"

namespace gorvan {
namespace {

// A shell that is killed leaves the terminal as it had it, and with nobody in the foreground.
class LentTerminal {
 public:
  LentTerminal() { tcgetattr(STDIN_FILENO, &modes_); }
  LentTerminal(const LentTerminal&) = delete;
  LentTerminal& operator=(const LentTerminal&) = delete;

  ~LentTerminal() {
    EvenInBackground([this] {
      tcsetpgrp(STDIN_FILENO, getpgrp());
      tcsetattr(STDIN_FILENO, TCSANOW, &modes_);
    });
  }

 private:
  termios modes_{};
};

std::optional<pid_t> StartShell(const std::string& folder) {
  const char* chosen = std::getenv("SHELL");
  std::string shell = chosen && *chosen ? chosen : "/bin/sh";
  char* arguments[] = {shell.data(), nullptr};

  // Our screen says EXIT in capitals, which bash can be taught.
  char exitInCapitals[] = "BASH_FUNC_EXIT%%=() { exit; }";
  std::vector<char*> environment = {exitInCapitals};
  for (char** setting = environ; *setting; ++setting) environment.push_back(*setting);
  environment.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child = 0;
  const bool started =
      posix_spawnp(&child, shell.c_str(), &actions, nullptr, arguments, environment.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);

  return started ? std::optional(child) : std::nullopt;
}

bool IsRunning(pid_t shell) { return waitpid(shell, nullptr, WNOHANG) == 0; }

// As if its terminal were closed; it has a second to tidy up.
void HangUp(pid_t shell) {
  if (const pid_t job = tcgetpgrp(STDIN_FILENO); job > 1 && job != getpgrp() && job != shell)
    kill(-job, SIGHUP);
  kill(shell, SIGHUP);
  for (int i = 0; i < 100 && IsRunning(shell); ++i) std::this_thread::sleep_for(Milliseconds(10));
}

}  // namespace

ShellOutcome RunUserShell(const std::string& folder, const std::function<void()>& wait) {
  // A job in the background would be stopped as soon as its shell read the terminal.
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || tcgetpgrp(STDIN_FILENO) != getpgrp())
    return ShellOutcome::NoTerminal;
  const KeyboardSignalsIgnored meantForTheShell;
  const LentTerminal terminal;
  WriteAll(STDOUT_FILENO, "\n  Type exit to return to Gorvan\n\n");
  const std::optional<pid_t> shell = StartShell(folder);
  if (!shell) {
    WriteAll(STDOUT_FILENO, "  The shell cannot be started.\n");
    return ShellOutcome::NotStarted;
  }
  try {
    while (IsRunning(*shell)) {
      ThrowIfInterrupted();
      if (TakeSuspension()) Suspend();
      wait();
    }
  } catch (...) {
    HangUp(*shell);
    throw;
  }
  return ShellOutcome::Ran;
}

}  // namespace gorvan
