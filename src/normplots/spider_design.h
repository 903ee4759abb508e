#pragma once

#include <string>

#include "core/data/shared_data.h"
#include "normplots/normalisation.h"

namespace gorvan::normplots {

// The user's own normalisation, and the .NRM file that holds it.
struct CustomNormalisation {
  Normalisation set;
  std::string fileName{};  // empty for a set that no file holds
  Normalisation saved{};   // as it was last read or stored

  // Designed or edited since then, even while the design or the edit goes on.
  bool Unsaved() const { return !set.entries.empty() && set != saved; }
};

// The menu in which the user designs, edits, stores and reads a normalisation of their own.
void CustomNormMenu(SharedData& shared, CustomNormalisation& custom);

// Whether the set may go: it is held by a file, or the user gives it up.
bool MayDrop(const DisplaySettings& display, const CustomNormalisation& custom);

}  // namespace gorvan::normplots
