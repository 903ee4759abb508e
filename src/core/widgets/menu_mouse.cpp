/*
 * Turns the state of the mouse into moves of the menu's list. The first Poll that finds the left
 * button down fixes the grip by the place of the pointer, and the grip then decides what holding
 * and releasing do until the button is up. Poll changes the shared list directly and returns a key
 * only when the menu is to end. While a repeat is pending, Patience tells how soon Poll must run
 * again.
 */
#include "core/widgets/menu_mouse.h"

#include <algorithm>
#include <utility>

#include "console/speaker.h"

namespace gorvan {
namespace {

constexpr auto kDoubleClick = 10 * kTick;
constexpr auto kFirstRepeat = 6 * kTick;
constexpr auto kLaterRepeats = 2 * kTick;

void FreeMouse() { MouseWindow({1, 1, ScreenState().rows, kScreenColumns}); }

// The steps from the first place of the thumb to its last.
int TrackLength(const MenuList& list) { return std::max(list.visible() - 3, 0); }

}  // namespace

int ThumbRow(const MenuList& list, Area box) {
  // Needs at least two items, which a list that scrolls has. With the frame's top at 5, 10 rows
  // and 21 items, the track length is 7: item 0 gives row 7 and item 20 gives 7 + 7 * 21 / 20 =
  // 14.
  return box.top + 2 + TrackLength(list) * (list.choice() + 1) / (list.count() - 1);
}

MenuMouse::MenuMouse(MenuList& list, Area box) : list_(list), box_(box) {
  FreeMouse();
  MouseButtonPresses(MouseButton::Right);  // those before the menu do not count
}

std::optional<std::chrono::milliseconds> MenuMouse::Patience() const {
  if (!nextRepeat_) return std::nullopt;
  // A repeat that is already due still gives a wait of 1 ms, not zero or less.
  return std::max(*nextRepeat_ - Uptime(), std::chrono::milliseconds(1));
}

std::optional<Key> MenuMouse::Poll() {
  if (MouseButtonPresses(MouseButton::Right).count > 0) return Key::Esc;
  const MouseCell cell = CellUnder(MouseState());
  if ((MouseState().buttons & Pointer::kLeft) == 0) return Release(cell);
  if (grip_ == Grip::None) Press(cell);
  Hold(cell);
  return std::nullopt;
}

std::optional<int> MenuMouse::ItemAt(MouseCell cell) const {
  if (!Area{box_.top + 1, box_.left + 1, box_.bottom - 1, box_.right - 1}.Contains(cell.row, cell.col))
    return std::nullopt;
  return list_.offset() + cell.row - box_.top - 1;
}

void MenuMouse::Press(MouseCell cell) {
  // The top and bottom frame lines belong to the held area, since the list scrolls while the
  // pointer rests on them. The right one counts only when it carries a scroll bar.
  Area held{box_.top, box_.left + 1, box_.bottom, list_.scrolls() ? box_.right : box_.right - 1};
  if (!held.Contains(cell.row, cell.col)) {
    grip_ = Grip::Outside;
    return;
  }
  if (cell.col < box_.right || cell.row == box_.top || cell.row == box_.bottom) {
    grip_ = Grip::Items;
  } else if (cell.row == box_.top + 1 || cell.row == box_.bottom - 1) {
    grip_ = Grip::Arrow;
  } else if (cell.row == ThumbRow(list_, box_)) {
    grip_ = Grip::Thumb;
    held = {box_.top + 2, box_.right, box_.bottom - 2, box_.right};
  } else {
    grip_ = Grip::Track;
  }
  MouseWindow(held);
}

void MenuMouse::Hold(MouseCell cell) {
  const int reach = grip_ == Grip::Arrow ? 1 : 0;  // the arrows stand on the first and the last item row
  const bool repeats = grip_ == Grip::Arrow || grip_ == Grip::Items;
  if (repeats && cell.row <= box_.top + reach) return Repeat(Key::Up);
  if (repeats && cell.row >= box_.bottom - reach) return Repeat(Key::Down);
  nextRepeat_.reset();
  if (grip_ == Grip::Thumb) {
    // Roughly the reverse of ThumbRow: with 21 items and a track length of 7, three rows down the
    // track give item 20 * 3 / 7 = 8. The max keeps a track of length 0 from dividing by zero.
    const int item = (list_.count() - 1) * (cell.row - box_.top - 2) / std::max(TrackLength(list_), 1);
    list_.ScrollTo(item);
    list_.Choose(item, 1);
  } else if (const auto item = ItemAt(cell); grip_ == Grip::Items && item && list_.CanChoose(*item)) {
    list_.Choose(*item, 1);
  }
}

void MenuMouse::Repeat(Key key) {
  if (nextRepeat_ && Uptime() < *nextRepeat_) return;
  // The first move comes at once and is followed by the longer wait. Hold clears nextRepeat_ when
  // the pointer leaves the spot, so coming back starts afresh.
  nextRepeat_ = Uptime() + (nextRepeat_ ? kLaterRepeats : kFirstRepeat);
  // An arrow first takes the highlight to the edge of the window, so that the following Move
  // scrolls instead of wandering through the shown items.
  if (grip_ == Grip::Arrow && key == Key::Up) {
    list_.Choose(list_.offset(), 1);
  } else if (grip_ == Grip::Arrow) {
    list_.Choose(list_.offset() + list_.visible() - 1, -1);
  }
  list_.Move(key);
}

std::optional<Key> MenuMouse::Release(MouseCell cell) {
  const Grip grip = std::exchange(grip_, Grip::None);
  if (grip == Grip::None) return std::nullopt;
  nextRepeat_.reset();
  FreeMouse();
  if (grip == Grip::Track) list_.Move(cell.row < ThumbRow(list_, box_) ? Key::PgUp : Key::PgDn);

  const auto item = ItemAt(cell);
  if (grip != Grip::Items || !item || !list_.CanChoose(*item)) return std::nullopt;
  const auto earlier = std::exchange(lastClick_, Click{Uptime(), list_.choice()});
  if (!earlier || Uptime() - earlier->time >= kDoubleClick) return std::nullopt;
  lastClick_.reset();
  // The item of the first click is chosen, even if the pointer slid to a neighbour before the
  // second.
  list_.Choose(earlier->item, 1);
  return Key::Enter;
}

}  // namespace gorvan
