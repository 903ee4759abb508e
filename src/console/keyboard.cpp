#include "console/keyboard.h"

#include "platform/machine.h"

namespace gorvan {

void DropWaitingKeys() { ThisMachine().DropKeys(); }

Key WaitKey() {
  DropWaitingKeys();
  return ReadKey();
}

Key ReadKey() {
  Machine& machine = ThisMachine();
  while (machine.keys.empty()) machine.Idle();
  const Key key = machine.keys.front();
  machine.keys.pop_front();
  return key;
}

std::optional<Key> PollKey(std::optional<Milliseconds> timeout) {
  Machine& machine = ThisMachine();
  if (machine.keys.empty()) machine.Idle(timeout);
  return machine.keys.empty() ? std::nullopt : std::optional(ReadKey());
}

char WaitChoice(std::string_view letters, char usual, std::optional<char> onEsc) {
  for (;;) {
    const Key key = WaitKey();
    if (key == Key::Enter || key == Key::Space) return usual;
    if (key == Key::Esc && onEsc) return *onEsc;
    if (letters.find(CapitalOf(key)) != std::string_view::npos) return CapitalOf(key);
  }
}

bool WaitYesNo(Default usual) { return WaitChoice("YN", usual == Default::Yes ? 'Y' : 'N') == 'Y'; }

}  // namespace gorvan
