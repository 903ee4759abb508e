// The loaded samples as a worksheet.
#pragma once

#include <iosfwd>

#include "core/data/data_file.h"
#include "core/data/shared_data.h"

namespace gorvan::launcher {

// A row of titles, then a row for each sample. The samples have been recalculated under the configuration,
// whose anhydrous option adds the column of coefficients.
void WriteWorksheet(std::ostream& out, const SharedData& shared, const SampleProgress& progress = {});

}  // namespace gorvan::launcher
