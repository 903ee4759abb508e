#pragma once

#include "editor/editor_state.h"

namespace gorvan::editor {

// Loads, saves, creates and resets the column mask. Resetting throws ProgramExit without an element table.
void SetupFileMenu(EditorState& state);

}  // namespace gorvan::editor
