#include "discrim/key_or_click.h"

#include "console/keyboard.h"

namespace gorvan::discrim {

std::variant<Key, Click> WaitKeyOrClick() {
  DropWaitingKeys();
  bool released = false;  // a button that is still down from the menu is no click
  for (;;) {
    const Pointer pointer = MouseState();
    released = released || pointer.buttons == 0;
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
      if (released && pointer.buttons == 1 << static_cast<int>(button))
        return Click{button, CellUnder(pointer)};
    }
    if (const std::optional<Key> key = PollKey()) return *key;
  }
}

}  // namespace gorvan::discrim
