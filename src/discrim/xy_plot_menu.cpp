/*
 * Hands the free-plot screens the numbered variables and the derived ones as columns, each a name,
 * a unit and a function that reads the value of sample i. The column list is passed as a function
 * too, so it is built when the screens ask for it.
 */
#include "discrim/xy_plot_menu.h"

#include "core/screens/common_entries.h"
#include "core/screens/data_screens.h"
#include "discrim/derived_variables.h"
#include "discrim/free_plot.h"

namespace gorvan::discrim {
namespace {

PlotColumns ColumnsOf(const SharedData& shared) {
  const std::vector<Analysis>& analyses = shared.data.analysisValues;
  PlotColumns columns;
  for (int variable = 1; variable <= kVariableCount; ++variable) {
    // Reads through a reference to the sample list, so a column sees samples loaded later, and i
    // must be below their current number.
    columns.push_back({shared.variableNames[variable], UnitsSuffix(variable),
                       [&analyses, variable](int i) { return analyses[i][variable]; }});
  }
  for (const DerivedVariable& derived : DerivedVariables()) {
    columns.push_back({derived.name, "", [&analyses, derived](int i) { return derived.of(analyses[i]); }});
  }
  return columns;
}

}  // namespace

void XYPlotMenu(SharedData& shared) {
  if (shared.data.sampleCount() > 0) RecalculateData(shared);
  const auto getFile = [&] {
    RetrieveAndRecalculate(shared);
    return false;
  };
  RunFreePlots(shared, {.manner = {"Wennet", "Parameters for Wennet graph", FieldKind::Text, true},
                        .heading = "Wennet Main Menu",
                        .saving = HeaderSaving::Offered,
                        .columns = [&] { return ColumnsOf(shared); },
                        .getFile = getFile,
                        .configuration = ConfigurationEntry(shared, getFile)});
}

}  // namespace gorvan::discrim
