// The text table (.PRN): blocks of a line of titles and a line for each sample. Where the columns of a block
// line up, a value belongs to the title that it stands under; elsewhere the fields are counted.
#pragma once

#include "console/item_reader.h"
#include "core/data/import_notes.h"
#include "core/data/shared_data.h"

namespace gorvan::launcher {

// The raw samples of `data` with those of the table merged in by name. A field without a number leaves the
// value as it was. Throws FileError.
Import MergeTextTable(ItemReader& reader, const VariableNames& names, DataSet data = {});

}  // namespace gorvan::launcher
