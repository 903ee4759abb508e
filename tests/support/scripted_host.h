#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/host.h"
#include "support/script.h"

namespace gorvan::test {

// Thrown through the program when it waits and the script cannot go on.
struct ScriptStopped {
  std::string failure;  // "" when the script has simply come to its end
};

// Hands over the next step of its script whenever the program waits. Its clock costs no real time.
class ScriptedHost : public Host {
 public:
  void Load(const Steps& steps);

  // Of the first step that has not been taken; "" when there is none.
  std::string NextStep() const { return actions_.empty() ? "" : actions_.front().description; }

  void Present(const Video& /*video*/) override {}
  std::optional<Event> WaitEvent(std::optional<Milliseconds> timeout) override;
  void Sound(std::span<const Note> notes) override { tunes.emplace_back(notes.begin(), notes.end()); }
  ShellOutcome RunShell(const std::string& folder) override;
  void Sleep(Milliseconds length) override { now_ += length; }
  Milliseconds Now() override { return now_; }

  std::vector<std::vector<Note>> tunes;
  std::vector<std::string> shellFolders;
  ShellOutcome shellOutcome = ShellOutcome::Ran;

 private:
  std::deque<Action> actions_;
  Milliseconds now_{};
};

}  // namespace gorvan::test
