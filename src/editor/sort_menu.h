#pragma once

#include "editor/editor_state.h"

namespace gorvan::editor {

// The menu of the four sort keys.
void SortSamples(EditorState& state);

}  // namespace gorvan::editor
