// The screens on which samples get their plot symbols and colours.
#pragma once

#include <optional>

#include "core/data/shared_data.h"

namespace gorvan {

struct Marker {
  int symbol = 0;
  int colour = 0;
};

// The menus of the fifteen symbols and colours, starting at the given ones; nothing when the symbol menu is
// left with Esc or F1.
std::optional<int> ChooseSymbol(const DisplaySettings& display, int symbol);
std::optional<Marker> ChooseSymbolAndColour(const DisplaySettings& display, Marker marker);

// The list of the samples that are flagged for plotting, in which they are changed one at a time.
void PickSampleSymbols(SharedData& shared);

// Whether "Save header data" is offered: not for samples that do not come from a data file.
enum class HeaderSaving { Offered, NotOffered };

void ChangeSymbolsAndColours(SharedData& shared, HeaderSaving saving = HeaderSaving::Offered);

}  // namespace gorvan
