// A framed, scrolling list from which the user chooses. Items count from 0.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/screen.h"
#include "core/data/display_settings.h"
#include "core/widgets/menu_list.h"
#include "core/widgets/menu_mouse.h"

namespace gorvan {

struct MenuPlace {
  int row, col;       // the top left corner of the frame
  int width;          // an item has room for one character more than this
  int bottomRow = 0;  // the lowest row that the frame may take; 0 for the last but one
};

// On the screen for as long as it lives: for a caller that has keys of its own or changes the items.
class Menu {
 public:
  Menu(const DisplaySettings& display, std::vector<std::string> items, MenuPlace place, int choice = 0);

  // Waits for a key, moves the highlight if that is what the key does, and returns it. Space comes back as
  // Enter, and both as Esc when there is nothing to choose.
  Key NextKey();

  int choice() const { return list_.choice(); }
  void SetItem(int index, std::string text) { list_.items()[index] = std::move(text); }

 private:
  void Draw();

  const DisplaySettings& display_;
  MenuList list_;
  Area box_;
  SavedArea under_;
  MenuMouse mouse_;
};

struct MenuResult {
  int choice;  // the highlighted item
  Key key;     // Enter, Esc or F1
};

// Shows a menu until Enter, Space, Esc or F1.
MenuResult MenuSelect(const DisplaySettings& display, std::vector<std::string> items, MenuPlace place,
                      int choice = 0);

// The same for the many lists in which F1 means nothing: the item chosen, or nothing after Esc.
std::optional<int> ChooseItem(const DisplaySettings& display, std::vector<std::string> items, MenuPlace place,
                              int choice = 0);

// A list of things, known by their numbers, in which Enter has one corrected and shown anew, until Esc.
void OfferCorrections(const DisplaySettings& display, const std::vector<int>& things, MenuPlace place,
                      const std::function<std::string(int)>& itemText,
                      const std::function<void(int)>& correct);

}  // namespace gorvan
