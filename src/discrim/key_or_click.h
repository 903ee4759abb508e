#pragma once

#include <variant>

#include "console/mouse.h"
#include "platform/key.h"

namespace gorvan::discrim {

struct Click {
  MouseButton button;
  MouseCell cell;
};

// Drops the keys that were typed ahead, then waits for a key or for a fresh press of one mouse button alone.
std::variant<Key, Click> WaitKeyOrClick();

}  // namespace gorvan::discrim
