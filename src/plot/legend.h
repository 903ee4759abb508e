#pragma once

#include "core/shared_data.h"
#include "core/symbol_screens.h"

namespace gorvan {

// The legend of the plot symbols, by rock type or by sample, in pages that can be printed or saved.
void ShowSymbolLegend(SharedData& shared, HeaderSaving saving = HeaderSaving::Offered);

}  // namespace gorvan
