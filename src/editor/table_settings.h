// The screens on which a table's decimal places, categories and ratios are set.
#pragma once

#include "editor/editor_state.h"
#include "editor/table.h"

namespace gorvan::editor {

void SetTableDecimals(EditorState& state);
void SetPrintOptions(SharedData& shared, Categories& categories);
void CreateRatios(EditorState& state);

}  // namespace gorvan::editor
