#pragma once

#include "editor/editor_state.h"

namespace gorvan::editor {

// The loaded samples as a grid of values to type into; nothing happens without samples.
void EditDataGrid(EditorState& state);

// Drops the loaded samples, asks for the header of a first one and opens the grid on it.
void NewDataFile(EditorState& state);

}  // namespace gorvan::editor
