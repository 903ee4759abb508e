// Samples from the cells of a worksheet: a header row, and below it a row for each sample.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/shared_data.h"

namespace gorvan::launcher {

// The ZEM XRF layout has the major oxides as fractions of 1.
enum class WorksheetLayout { Plain, Zem };

struct ImportProgress {
  std::function<void()> onValue = [] {};
  // With the values as the worksheet has them.
  std::function<void(const SampleHeader&, const Analysis&)> onSample = [](auto&, auto&) {};
};

// No samples when no label holds "SAMPLE". Throws as ReadWk1Cells does.
DataSet ReadWorksheet(std::string_view bytes, const std::string& fileName, const VariableNames& names,
                      WorksheetLayout layout, const ImportProgress& progress = {});

}  // namespace gorvan::launcher
