#pragma once

#include "core/data/shared_data.h"
#include "core/screens/symbol_screens.h"

namespace gorvan {

// The legend of the plot symbols, by rock type or by sample, in pages that can be printed or saved.
void ShowSymbolLegend(SharedData& shared, HeaderSaving saving = HeaderSaving::Offered);

}  // namespace gorvan
