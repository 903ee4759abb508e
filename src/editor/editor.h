#pragma once

#include "core/program.h"
#include "core/shared_data.h"

namespace gorvan::editor {

// Tessik, the data-file editor.
Program EditorEntry(SharedData& shared);

}  // namespace gorvan::editor
