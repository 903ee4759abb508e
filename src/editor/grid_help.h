#pragma once

#include "core/data/shared_data.h"

namespace gorvan::editor {

// The keys of the grid, until one is pressed.
void ShowEditorHelp(SharedData& shared);

}  // namespace gorvan::editor
