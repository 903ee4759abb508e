// Laboratory output whose first line names a format file, which in turn lists the columns. Each row is
//   rock type code, unused, symbol, unused, name, one value for each column
#pragma once

#include <string>
#include <vector>

#include "console/item_reader.h"
#include "core/data/import_notes.h"
#include "core/data/shared_data.h"

namespace gorvan {

// The format file: the number of columns, then their names, and nothing else.
std::vector<std::string> ReadFormatColumns(ItemReader& reader);

// The rows behind the first line, as raw samples that are ready for plotting.
Import ReadFormattedRows(ItemReader& reader, const std::vector<std::string>& columns,
                         const VariableNames& names);

// The whole import; the format file lies in the home directory. Throws FileError.
Import ImportFmtDataFile(const SharedData& shared, const std::string& path);

}  // namespace gorvan
