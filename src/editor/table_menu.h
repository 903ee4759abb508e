#pragma once

#include "editor/editor_state.h"

namespace gorvan::editor {

// The table routine, which may leave the samples recalculated. Throws ProgramExit without an element table.
void PrintTable(EditorState& state);

}  // namespace gorvan::editor
