#pragma once

#include "core/data/program.h"
#include "core/data/shared_data.h"

namespace gorvan::editor {

// Tessik, the data-file editor.
Program EditorEntry(SharedData& shared);

}  // namespace gorvan::editor
