// Samples from the cells of a worksheet: a header row, and below it a row for each sample.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/data/import_notes.h"
#include "core/data/shared_data.h"

namespace gorvan::launcher {

// The ZEM XRF layout has the major oxides as fractions of 1.
enum class WorksheetLayout { Plain, Zem };

struct ImportProgress {
  std::function<void()> onValue = [] {};
  // With the values as the worksheet has them.
  std::function<void(const SampleHeader&, const Analysis&)> onSample = [](auto&, auto&) {};
};

// Throws as ReadWk1Cells does, and FileError for a worksheet that gives no value or has two rows of titles.
// The notes count rows from 1.
Import ReadWorksheet(std::string_view bytes, const std::string& fileName, const VariableNames& names,
                     WorksheetLayout layout, const ImportProgress& progress = {});

}  // namespace gorvan::launcher
