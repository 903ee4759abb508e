#include "editor/editor.h"

namespace gorvan::editor {

Program EditorEntry(SharedData&) { return Program::Launcher; }

}  // namespace gorvan::editor
