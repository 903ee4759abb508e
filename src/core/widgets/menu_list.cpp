/*
 * Moves the highlight over the items that can be chosen and keeps it inside the window of shown
 * items. Move turns a key into a step, a page, an end of the list or a jump, but the highlight
 * itself changes only in Choose, which passes over separators and then scrolls. Where nothing can
 * be chosen, the highlight stays as it was.
 */
#include "core/widgets/menu_list.h"

#include <algorithm>

#include "console/text.h"

namespace gorvan {

bool IsSeparator(std::string_view item) { return item.starts_with(kRuleChar); }

MenuList::MenuList(std::vector<std::string> items, int rows, int choice)
    : items_(std::move(items)), visible_(std::min(std::max(rows, 1), count())) {
  Choose(choice >= 0 && choice < count() ? choice : 0, 1);
}

std::optional<int> MenuList::Seek(int from, int direction) const {
  for (int index = from; index >= 0 && index < count(); index += direction) {
    if (CanChoose(index)) return index;
  }
  return std::nullopt;
}

void MenuList::ScrollTo(int offset) { offset_ = std::clamp(offset, 0, count() - visible_); }

void MenuList::Choose(int index, int direction) {
  auto found = Seek(index, direction);
  if (!found) found = Seek(index, -direction);
  if (!found) return;
  choice_ = *found;
  // Scrolls no further than needed: with 5 rows at offset 0, choosing item 7 gives clamp(0, 3, 7),
  // an offset of 3.
  ScrollTo(std::clamp(offset_, choice_ - visible_ + 1, choice_));
}

void MenuList::Step(int direction) {
  if (const auto next = Seek(choice_ + direction, direction)) {
    Choose(*next, direction);
  } else if (!scrolls()) {
    // When all items are shown, a step past either end wraps round to the other.
    Choose(direction > 0 ? 0 : count() - 1, direction);
  } else {
    Move(direction > 0 ? Key::End : Key::Home);  // stays, but brings a heading line into view
  }
}

void MenuList::JumpTo(char initial) {
  for (int step = 1; step <= count(); ++step) {
    const int index = (choice_ + step) % count();
    if (CapitalOf(CharKey(items_[index].c_str()[0])) == initial) return Choose(index, 1);
  }
}

void MenuList::Page(int offset, int direction) {
  // The highlight keeps its row in the window, even where ScrollTo cuts the page short at an end
  // of the list.
  const int row = choice_ - offset_;
  ScrollTo(offset);
  Choose(offset_ + row, direction);
}

void MenuList::Move(Key key) {
  switch (key) {
    case Key::Up: return Step(-1);
    case Key::Down: return Step(1);
    case Key::PgUp: return Page(offset_ - visible_, 1);
    case Key::PgDn: return Page(offset_ + visible_, -1);
    case Key::Home: ScrollTo(0); return Choose(0, 1);
    case Key::End: ScrollTo(count()); return Choose(count() - 1, -1);
    default:
      if (key > Key::Space && key <= CharKey('~')) JumpTo(CapitalOf(key));
  }
}

}  // namespace gorvan
