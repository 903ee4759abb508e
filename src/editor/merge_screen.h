#pragma once

#include "core/data/shared_data.h"

namespace gorvan::editor {

// Copies two data files, one after the other, into a third. If that is the file of the loaded samples, they
// are dropped.
void MergeDataFiles(SharedData& shared);

}  // namespace gorvan::editor
