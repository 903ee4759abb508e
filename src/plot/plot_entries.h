// The menu entries that the plotting tools share.
#pragma once

#include "core/screens/symbol_screens.h"
#include "core/widgets/menu_loop.h"

namespace gorvan {

// "Plot symbols that fall right on the axis", or "DO NOT" do so.
MenuEntry PlotOnAxesEntry(bool& plotOnAxes);

// "Change Plot Symbols".
MenuEntry SymbolsEntry(SharedData& shared, HeaderSaving saving = HeaderSaving::Offered);

// "Legend of Plot Symbols".
MenuEntry LegendEntry(SharedData& shared, HeaderSaving saving = HeaderSaving::Offered);

// "Choose Samples to Plot".
MenuEntry SampleChoiceEntry(SharedData& shared);

}  // namespace gorvan
