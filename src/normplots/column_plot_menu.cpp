/*
 * Plots the columns of numbers in a file. The values stay in a table of this module, while the
 * headers go into the shared samples with a blank analysis for each. RunFreePlots is given the
 * functions that get a file and that make the columns from the table.
 */
#include "normplots/column_plot_menu.h"

#include "console/speaker.h"
#include "console/text.h"
#include "core/data/column_file.h"
#include "core/screens/configuration.h"
#include "core/screens/data_screens.h"
#include "core/widgets/file_chooser.h"
#include "core/widgets/frame.h"
#include "discrim/free_plot.h"

namespace gorvan::normplots {
namespace {

constexpr int kBeep = 4;

discrim::PlotColumns ColumnsOf(const ColumnTable& table) {
  discrim::PlotColumns columns;
  for (auto name = table.valueNames.begin(); const std::vector<float>& values : table.values) {
    // The function holds a reference to a column inside the table, so these columns are of no use
    // once the table is replaced and have to be made again from the new one.
    columns.push_back({*name++, "", [&values](int sample) { return values[sample]; }});
  }
  return columns;
}

// The headers go into the shared samples, where the plots look for them. True leaves the tool.
bool GetColumnFile(SharedData& shared, ColumnTable& table) {
  const auto path = ChooseFileToRead(shared, ".*", "Retrieve Data File");
  if (!path) return true;
  if (Upper(*path).ends_with(".ROC")) {
    PlayTune(kBeep);
    return true;
  }
  ClearWorkArea(shared.display);
  ItemReader reader(*path);
  // Read into a table of its own, so that a file that fails or has no samples leaves the earlier
  // table and samples as they were.
  ColumnTable read = ReadColumnFile(reader);
  if (read.headers.empty()) {
    NotifyOfNoSamples(shared.display);
  } else if (read.valueNames.empty()) {
    throw FileError(*path, "The file has no column of numbers.");
  } else {
    table = std::move(read);
    // The headers come from table, because read has been moved from by now.
    shared.data = {table.headers, std::vector<Analysis>(table.headers.size()), *path};
  }
  return false;
}

}  // namespace

void GenericPlotMain(SharedData& shared) {
  ColumnTable table;
  shared.data = {};
  discrim::RunFreePlots(shared,
                        {.manner = {"Gorvan", "Parameters for graph", FieldKind::Number, false},
                         .heading = "Generic Plotting",
                         .notice = ">>> Use Brenlo for plotting .ROC files. <<<",
                         .saving = HeaderSaving::NotOffered,
                         .zeroIsValue = true,
                         .columns = [&] { return ColumnsOf(table); },
                         .getFile = [&] { return GetColumnFile(shared, table); },
                         .configuration = {"Set System Configuration", [&] { SetConfiguration(shared); }}});
  shared.data = {};
}

}  // namespace gorvan::normplots
