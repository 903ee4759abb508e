#pragma once

#include "editor/editor_state.h"

namespace gorvan::editor {

// Edits the texts, the symbol and the colour. `header` changes only when the user accepts.
void EditSampleHeader(EditorState& state, SampleHeader& header);

}  // namespace gorvan::editor
