#pragma once

#include "core/shared_data.h"

namespace gorvan::editor {

// The keys of the grid, until one is pressed.
void ShowEditorHelp(SharedData& shared);

}  // namespace gorvan::editor
