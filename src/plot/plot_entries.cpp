/*
 * Makes menu entries whose callbacks hold their targets by reference, so the shared data and the
 * flag must outlive the entries.
 */
#include "plot/plot_entries.h"

#include "plot/legend.h"
#include "plot/sample_choice.h"

namespace gorvan {

MenuEntry PlotOnAxesEntry(bool& plotOnAxes) {
  // The text is chosen when the entry is made, so the menu must build it again after a toggle to
  // show the new state.
  return {plotOnAxes ? "DO NOT Plot symbols that fall right on the axis"
                     : "Plot symbols that fall right on the axis",
          [&plotOnAxes] { plotOnAxes = !plotOnAxes; }};
}

MenuEntry SymbolsEntry(SharedData& shared, HeaderSaving saving) {
  return {"Change Plot Symbols", [&shared, saving] { ChangeSymbolsAndColours(shared, saving); }};
}

MenuEntry LegendEntry(SharedData& shared, HeaderSaving saving) {
  return {"Legend of Plot Symbols", [&shared, saving] { ShowSymbolLegend(shared, saving); }};
}

MenuEntry SampleChoiceEntry(SharedData& shared) {
  return {"Choose Samples to Plot", [&shared] { ChooseSamplesToPlot(shared); }};
}

}  // namespace gorvan
