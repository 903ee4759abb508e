// The loop that every tool runs: draw the screen, show the menu, do what was chosen, and again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/shared_data.h"
#include "platform/key.h"

namespace gorvan {

struct MenuEntry {
  MenuEntry(std::string text, std::function<void()> action);

  std::string text;
  std::function<bool()> run;  // true ends the loop
  std::optional<Key> shortcut;
};

using MenuEntries = std::vector<MenuEntry>;

// A line across the menu, or one of a given length.
MenuEntry Separator();
MenuEntry Separator(int length);

// Ends the loop when its action returns true.
MenuEntry LeavingEntry(std::string text, std::function<bool()> action);

// The same for the entry that Esc chooses; without an action it just ends the loop.
MenuEntry QuitEntry(
    std::string text, std::function<bool()> action = [] { return true; });

// The entry that F1 chooses.
MenuEntry HelpEntry(std::string text, std::function<void()> action);

// What F1 does in a menu without a HelpEntry.
enum class OnF1 { ChooseHighlighted, StartAgain };

struct MenuScreen {
  std::optional<std::string> title{};  // of the main frame; without one, only the work area is cleared
  std::string heading{};
  int row = 6;  // of the menu's top frame line
  int width = 0;
  int margin = 2;  // the bottom frame line stays this many rows above the last text line
  OnF1 onF1 = OnF1::ChooseHighlighted;
  std::optional<int> alwaysFrom{};  // the entry highlighted at every showing, in place of the last one chosen
  int* choice =
      nullptr;  // where to keep the highlight, for a caller that moves it or keeps it between visits
  std::function<void()> decorate{};  // draws what else the screen has
};

// The entries are built anew for every showing, so their texts may follow the state. A FileError that an
// action lets through is reported, and the menu comes back.
void RunMenu(SharedData& shared, const MenuScreen& screen, const std::function<MenuEntries()>& buildEntries);

}  // namespace gorvan
