#include "platform/hosts/user_shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/hosts/signals.h"
#include "platform/replacement_file.h"

namespace gorvan {

bool RunUserShell(const std::string& folder) {
  // A job in the background would be stopped as soon as its shell read the terminal.
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || tcgetpgrp(STDIN_FILENO) != getpgrp()) return false;
  WriteAll(STDOUT_FILENO, "\n  Type exit to return to Gorvan\n\n");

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

  while (started && waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
  ForgetKeyboardSignals();
  return started;
}

}  // namespace gorvan
