#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/key.h"

namespace gorvan {

// Drops the keys that were typed ahead, then waits for one: for questions and messages.
Key WaitKey();

// The next key, typed ahead or not: for menus, fields and grids.
Key ReadKey();

// The same, but nothing when the mouse (once reset) changes first or the time, if one is given, runs out.
std::optional<Key> PollKey(std::optional<std::chrono::milliseconds> timeout = std::nullopt);

void DropWaitingKeys();

// A one-key question. Waits for one of the capitals in `letters`, typed in either case; Enter and Space give
// `usual`. Esc gives `onEsc` where there is one, and is otherwise ignored like every other key.
char WaitChoice(std::string_view letters, char usual, std::optional<char> onEsc = std::nullopt);

enum class Default { No, Yes };
bool WaitYesNo(Default usual);

}  // namespace gorvan
