// The text table (.PRN): blocks of a header line and a line for each sample, with blanks between the fields.
#pragma once

#include "console/item_reader.h"
#include "core/shared_data.h"

namespace gorvan::launcher {

// The raw samples of `data` with those of the table merged in by name. Throws FileError.
DataSet MergeTextTable(ItemReader& reader, const VariableNames& names, DataSet data = {});

}  // namespace gorvan::launcher
