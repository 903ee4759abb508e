/*
 * Shows a list in a box and turns keys and mouse into choices. Menu::NextKey draws, waits and
 * moves the highlight, and the functions after it loop on it, differing in which keys end them and
 * what they return.
 */
#include "core/widgets/menu.h"

#include <algorithm>

#include "console/keyboard.h"
#include "console/text.h"
#include "core/widgets/frame.h"

namespace gorvan {
namespace {

// Counts the rows between the box's top and bottom lines: on 25 rows, a box from row 9 to 23 holds
// 23 - 9 - 1 = 13.
int RowsFor(MenuPlace place) {
  const int lowest = ScreenState().rows - 1;
  return (place.bottomRow == 0 ? lowest : std::min(place.bottomRow, lowest)) - place.row - 1;
}

}  // namespace

// The box's height comes from list_, and under_ and mouse_ need the box, so the members must be
// declared in that order. The shadow is drawn only after under_ has been given its area.
Menu::Menu(const DisplaySettings& display, std::vector<std::string> items, MenuPlace place, int choice)
    : display_(display),
      list_(std::move(items), RowsFor(place), choice),
      box_{place.row, place.col, place.row + list_.visible() + 1, place.col + place.width + 3},
      under_(WithShadow(box_)),
      mouse_(list_, box_) {
  DrawShadow(box_);
}

void Menu::Draw() {
  const int top = box_.top + 1;
  const int bottom = box_.bottom - 1;
  ClearBox(box_, display_.menuFrameAttr);
  DrawBox(box_, FrameStyle::Double, display_.menuFrameAttr);
  MoveCursor(top, box_.left + 2);
  PrintArrayRows(std::span(list_.items()).subspan(list_.offset(), list_.visible()), 0, box_.Width() - 3,
                 display_.menuItemAttr);

  if (list_.scrolls()) {
    for (int row = top; row <= bottom; ++row) PrintAt("\xB2", row, box_.right, display_.menuFrameAttr);
    PrintAt("\x18", top, box_.right, display_.headingAttr);
    PrintAt("\x19", bottom, box_.right, display_.headingAttr);
    PrintAt("\x08", ThumbRow(list_, box_), box_.right, display_.headingAttr);
  }
  if (list_.CanChoose(choice())) {
    const int row = top + choice() - list_.offset();
    PaintBox({row, box_.left + 1, row, box_.right - 1}, display_.headingAttr);
    MoveCursor(row, box_.left + 2);
  }
}

Key Menu::NextKey() {
  std::optional<Key> key;
  while (!key) {
    Draw();
    key = PollKey(mouse_.Patience());
    // The mouse works on the same list, so each turn of the loop draws again.
    if (!key) key = mouse_.Poll();
  }
  // Enter or Space where nothing can be chosen counts as Esc, so callers may use the choice after
  // Enter without a test.
  if (key == Key::Enter || key == Key::Space) return list_.CanChoose(choice()) ? Key::Enter : Key::Esc;
  list_.Move(*key);
  return *key;
}

MenuResult MenuSelect(const DisplaySettings& display, std::vector<std::string> items, MenuPlace place,
                      int choice) {
  Menu menu(display, std::move(items), place, choice);
  for (;;) {
    const Key key = menu.NextKey();
    if (key == Key::Enter || key == Key::Esc || key == Key::F1) return {menu.choice(), key};
  }
}

// Unlike MenuSelect, F1 does not end this menu.
std::optional<int> ChooseItem(const DisplaySettings& display, std::vector<std::string> items, MenuPlace place,
                              int choice) {
  Menu menu(display, std::move(items), place, choice);
  for (;;) {
    const Key key = menu.NextKey();
    if (key == Key::Enter) return menu.choice();
    if (key == Key::Esc) return std::nullopt;
  }
}

void OfferCorrections(const DisplaySettings& display, const std::vector<int>& things, MenuPlace place,
                      const std::function<std::string(int)>& itemText,
                      const std::function<void(int)>& correct) {
  std::vector<std::string> items;
  for (const int thing : things) items.push_back(itemText(thing));
  Menu menu(display, std::move(items), place);
  for (Key key = menu.NextKey(); key != Key::Esc; key = menu.NextKey()) {
    if (key != Key::Enter) continue;
    correct(things[menu.choice()]);
    // The correction may have changed the text, so it is fetched again; the menu stays open at the
    // same entry until Esc.
    menu.SetItem(menu.choice(), itemText(things[menu.choice()]));
  }
}

}  // namespace gorvan
