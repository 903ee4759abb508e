#pragma once

#include <chrono>
#include <optional>

#include "console/mouse.h"
#include "core/widgets/menu_list.h"

namespace gorvan {

// The row of the scroll bar's thumb in a menu whose frame is `box`.
int ThumbRow(const MenuList& list, Area box);

// Works a menu with the mouse: the highlight follows the left button, a double click chooses, the right
// button cancels, and the scroll bar scrolls.
class MenuMouse {
 public:
  MenuMouse(MenuList& list, Area box);

  // Acts on the state of the mouse; Enter or Esc when that ends the menu.
  std::optional<Key> Poll();

  // How long the menu may wait before the next Poll, while a held button repeats.
  std::optional<std::chrono::milliseconds> Patience() const;

 private:
  enum class Grip { None, Outside, Items, Arrow, Thumb, Track };
  struct Click {
    std::chrono::milliseconds time;
    int item;
  };

  void Press(MouseCell cell);
  void Hold(MouseCell cell);
  std::optional<Key> Release(MouseCell cell);
  void Repeat(Key key);
  std::optional<int> ItemAt(MouseCell cell) const;

  MenuList& list_;
  Area box_;
  Grip grip_ = Grip::None;
  std::optional<std::chrono::milliseconds> nextRepeat_;
  std::optional<Click> lastClick_;
};

}  // namespace gorvan
