/*
 * Lets the user pick several items from one menu and numbers them in the order of picking. The
 * plain lines are kept beside the menu's own copy, so that a number can be taken off again. Picks
 * change only through two local functions, one adding an item and the other starting over with a
 * given list, which keeps the order, the flags and the shown numbers in step.
 */
#include "core/widgets/pick_list.h"

#include <algorithm>
#include <utility>

#include "console/number_text.h"
#include "console/text.h"
#include "core/widgets/menu.h"

namespace gorvan {
namespace {

constexpr int kPrefixLength = 4;

// The item with room for its number in front.
std::string Prepared(const std::string& item) {
  if (item.starts_with(Blanks(kPrefixLength))) return item;
  // A separator is lengthened with its own line character, since blanks in front would make it an
  // item that can be chosen.
  return IsSeparator(item) ? Rule(kPrefixLength) + item : Blanks(kPrefixLength) + TrimLeft(item);
}

}  // namespace

PickList PickItems(const DisplaySettings& display, const std::vector<std::string>& items,
                   const PickOptions& options) {
  std::vector<std::string> lines;
  int width = 0;
  for (const std::string& item : items)
    width = std::max(width, StringLength(lines.emplace_back(Prepared(item))));
  Menu menu(display, lines, {options.row, options.col, width, display.textLines - 2});

  PickList picked;
  std::vector<bool> isPicked(items.size());
  const auto pick = [&](int item) {
    // Also filters the initial picks, where an index out of range or a duplicate is passed over.
    if (item < 0 || item >= std::ssize(items) || isPicked[item] || IsSeparator(items[item]) ||
        std::ssize(picked) >= options.capacity)
      return;
    picked.push_back(item);
    isPicked[item] = true;
    // The number replaces the first three characters of the prefix, and the fourth stays as a gap.
    menu.SetItem(item, FormatNumber(static_cast<int>(picked.size()), "###") + lines[item].substr(3));
  };
  const auto pickOnly = [&](PickList wanted) {
    for (const int item : std::exchange(picked, {})) {
      isPicked[item] = false;
      menu.SetItem(item, lines[item]);
    }
    std::ranges::for_each(wanted, pick);
  };

  pickOnly(options.picked);
  for (Key key = menu.NextKey(); key != Key::Esc; key = menu.NextKey()) {
    if (key == Key::Enter && isPicked[menu.choice()]) {
      // Unpicking renumbers the rest: after picks 4, 7, 2, taking out 7 leaves 4 as number 1 and 2
      // as number 2.
      PickList others = picked;
      std::erase(others, menu.choice());
      pickOnly(std::move(others));
    } else if (key == Key::Enter) {
      pick(menu.choice());
    } else if (key == Key::Ins || key == Key::Del) {
      // Ins clears first too, so that its numbers follow the order of the list.
      pickOnly({});
      for (int item = 0; key == Key::Ins && item < std::ssize(items); ++item) pick(item);
    }
  }
  return picked;
}

}  // namespace gorvan
