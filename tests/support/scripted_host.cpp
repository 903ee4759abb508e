/*
 * Answers the program's waits from a queue of actions. One wait performs actions until one yields
 * an event; a failed action or an empty queue throws ScriptStopped through the program.
 */
#include "support/scripted_host.h"

#include "platform/codepage.h"

namespace gorvan::test {

void ScriptedHost::Load(const Steps& steps) {
  const Step all(steps);
  actions_.assign(all.actions.begin(), all.actions.end());
}

std::optional<Event> ScriptedHost::WaitEvent(std::optional<Milliseconds> timeout) {
  // A poll takes only keys typed ahead; checks and other keys stay queued for a longer wait.
  if (timeout == Milliseconds::zero() && (actions_.empty() || !actions_.front().typedAhead))
    return std::nullopt;
  std::optional<Event> event;
  while (!event) {
    if (actions_.empty()) throw ScriptStopped{};
    Action action = std::move(actions_.front());
    // Removed before it is performed, so an action that throws does not count as left over.
    actions_.pop_front();
    const Action::Outcome outcome = action.perform(event);
    if (outcome == Action::Outcome::Failed)
      throw ScriptStopped{ToUtf8("Failed at " + action.description + '\n' + ScreenText())};
    if (outcome == Action::Outcome::Again) actions_.push_front(std::move(action));
  }
  if (const Key* key = std::get_if<Key>(&*event); key && *key == Key{}) {
    if (!timeout) throw ScriptStopped{"Time passes, but the program waits for ever."};
    now_ += *timeout;
    return std::nullopt;
  }
  return event;
}

ShellOutcome ScriptedHost::RunShell(const std::string& folder) {
  shellFolders.push_back(folder);
  return shellOutcome;
}

}  // namespace gorvan::test
