/*
 * Runs a menu screen as a loop: build the entries, draw the screen, let the user choose, run the
 * entry chosen. An entry's action returns whether the loop is over, and the functions that make
 * entries wrap or replace it to suit. A shortcut leads Esc or F1 to its entry before the general
 * meaning of these keys is considered.
 */
#include "core/widgets/menu_loop.h"

#include <algorithm>

#include "console/text.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"
#include "core/widgets/message_box.h"

namespace gorvan {
namespace {

MenuResult Show(SharedData& shared, const MenuScreen& screen, const MenuEntries& entries, int choice) {
  if (screen.title) {
    DrawMainFrame(shared, *screen.title);
  } else {
    ClearWorkArea(shared.display);
  }
  if (screen.decorate) screen.decorate();
  PrintHeading(shared.display, screen.heading);

  std::vector<std::string> items;
  for (const MenuEntry& entry : entries)
    items.push_back(entry.text.empty() ? Rule(screen.width) : entry.text);
  const MenuPlace place{screen.row, 3, screen.width, shared.display.textLines - screen.margin};
  return MenuSelect(shared.display, std::move(items), place, screen.alwaysFrom.value_or(choice));
}

}  // namespace

MenuEntry::MenuEntry(std::string text, std::function<void()> action)
    : text(std::move(text)), run([action = std::move(action)] {
        action();
        return false;
      }) {}

MenuEntry Separator() { return Separator(0); }

MenuEntry Separator(int length) {
  return {Rule(length), [] {}};
}

MenuEntry LeavingEntry(std::string text, std::function<bool()> action) {
  // The empty action is only a placeholder: calling it would throw, so run must be replaced before
  // the entry is returned.
  MenuEntry entry(std::move(text), {});
  entry.run = std::move(action);
  return entry;
}

MenuEntry QuitEntry(std::string text, std::function<bool()> action) {
  MenuEntry entry = LeavingEntry(std::move(text), std::move(action));
  entry.shortcut = Key::Esc;
  return entry;
}

MenuEntry HelpEntry(std::string text, std::function<void()> action) {
  MenuEntry entry(std::move(text), std::move(action));
  entry.shortcut = Key::F1;
  return entry;
}

void RunMenu(SharedData& shared, const MenuScreen& screen, const std::function<MenuEntries()>& buildEntries) {
  int ownChoice = 0;
  // A reference, so that a highlight moved by an action through the caller's variable counts at
  // the next showing.
  int& choice = screen.choice ? *screen.choice : ownChoice;
  for (bool done = false; !done;) {
    const MenuEntries entries = buildEntries();
    const MenuResult result = Show(shared, screen, entries, choice);
    choice = result.choice;
    if (const auto entry = std::ranges::find(entries, result.key, &MenuEntry::shortcut);
        entry != entries.end()) {
      // The highlight moves to the entry of the shortcut, which is then run below as if it had
      // been chosen with Enter.
      choice = static_cast<int>(entry - entries.begin());
    } else if (result.key == Key::Esc) {
      return;
    } else if (result.key == Key::F1 && screen.onF1 == OnF1::StartAgain) {
      choice = 0;
      continue;
    }
    // When a FileError cuts the action short, done is not assigned and stays false, so the menu
    // comes back.
    TryFileOperation(shared.display, [&] { done = entries[choice].run(); });
  }
}

}  // namespace gorvan
