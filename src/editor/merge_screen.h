#pragma once

#include "core/shared_data.h"

namespace gorvan::editor {

// Copies two data files, one after the other, into a third. The loaded samples play no part.
void MergeDataFiles(const SharedData& shared);

}  // namespace gorvan::editor
