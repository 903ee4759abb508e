#pragma once

#include <limits>
#include <string>
#include <vector>

#include "core/data/display_settings.h"

namespace gorvan {

// Indices of items, counted from 0, in the order in which they were picked.
using PickList = std::vector<int>;

struct PickOptions {
  int row, col;  // the top left corner of the menu
  int capacity = std::numeric_limits<int>::max();
  PickList picked{};  // already at the start
};

// Enter and Space pick and unpick, Ins picks all, Del none, and Esc ends. The picks are numbered.
PickList PickItems(const DisplaySettings& display, const std::vector<std::string>& items,
                   const PickOptions& options);

}  // namespace gorvan
