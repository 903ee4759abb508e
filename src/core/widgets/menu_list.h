#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace gorvan {

// An item that begins with the horizontal line character cannot be chosen.
bool IsSeparator(std::string_view item);

// The items of a menu, its highlight and the window of items that is shown. Items count from 0.
class MenuList {
 public:
  // `rows` is the most that can be shown at once. A choice that is no item counts as the first.
  MenuList(std::vector<std::string> items, int rows, int choice);

  std::vector<std::string>& items() { return items_; }
  int count() const { return static_cast<int>(items_.size()); }
  int visible() const { return visible_; }
  bool scrolls() const { return visible_ < count(); }
  int offset() const { return offset_; }
  int choice() const { return choice_; }
  bool CanChoose(int index) const { return index >= 0 && index < count() && !IsSeparator(items_[index]); }

  // Acts on a cursor key, or jumps to the next item that begins with the key's character.
  void Move(Key key);

  // Highlights the item or, when that is a separator, the nearest one in the direction (1 or -1).
  void Choose(int index, int direction);

  void ScrollTo(int offset);

 private:
  std::optional<int> Seek(int from, int direction) const;
  void Step(int direction);
  void Page(int offset, int direction);
  void JumpTo(char initial);

  std::vector<std::string> items_;
  int visible_;
  int offset_ = 0;
  int choice_ = 0;
};

}  // namespace gorvan
