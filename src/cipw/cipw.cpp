/*
 * Runs the interactive module for the CIPW norm, from reading its tables to the menu of ternary
 * plots. Compute hands RunNorm the callbacks that calculate a sample's norm, keep its projections
 * and write it to the output files. The plots draw from the kept projections, not from the data,
 * so a change of data or configuration has to pass through GetData, which calculates them anew.
 */
#include "cipw/cipw.h"

#include "cipw/norm_files.h"
#include "cipw/projection_plots.h"
#include "core/data/column_file.h"
#include "core/data/recalculation.h"
#include "core/data/table_file.h"
#include "core/screens/common_entries.h"
#include "core/screens/data_screens.h"
#include "core/screens/norm_run.h"
#include "core/widgets/frame.h"
#include "plot/diagram.h"
#include "plot/plot_entries.h"
#include "plot/plot_screen.h"

namespace gorvan::cipw {
namespace {

constexpr char kTitle[] = "Ostrel";

// Holds references into the SharedData, which must outlive it.
class CipwModule {
 public:
  explicit CipwModule(SharedData& shared) : shared_(shared), data_(shared.data) {}

  void Run() {
    DrawMainFrame(shared_, kTitle);
    PrintAt("Initializing, please wait...", 4, 10, shared_.display.normalAttr);
    // The tables must be read before Compute, which passes them to every calculation. Compute in
    // turn comes before the menu, so that samples already loaded on entry can be plotted at once.
    tables_ = ReadTableFile(shared_.homeDir + kNormTableFile, ReadNormTables);
    Compute();
    InitPlotGraphics(shared_);
    RunMenu(shared_,
            {.title = kTitle,
             .heading = "CIPW Norm Module",
             .row = 5,
             .width = 61,
             .margin = 1,
             .decorate = [&] { RemindOfIronRatio(); }},
            [&] { return Entries(); });
  }

 private:
  MenuEntries Entries() {
    MenuEntries entries;
    // The entry keeps a reference to the projection beyond the loop. That holds because it refers
    // to an element of plots_, which is const and lives as long as the module.
    for (const ProjectionPlot& projection : plots_)
      entries.emplace_back(projection.menuText, [&] { TernaryPlot(projection); });
    entries.insert(entries.end(), {
                                      Separator(),
                                      {"Get a Data File", [&] { GetData(); }},
                                      PlotOnAxesEntry(plotOnAxes_),
                                      SymbolsEntry(shared_),
                                      LegendEntry(shared_),
                                      BackgroundEntry(shared_.display),
                                      Separator(),
                                      ConfigurationEntry(shared_, [&] { GetData(); }),
                                      QuitEntry("Quit to Program Menu"),
                                  });
    return entries;
  }

  // CalculateNorm does not divide the iron itself but takes FeO and Fe2O3 as it finds them, hence
  // the reminder while the configuration is not set to split it.
  void RemindOfIronRatio() const {
    if (IronModeOf(shared_.config.ironOption) != IronMode::Split)
      PrintAt("Set the FeO/(FeO + Fe2O3) ratio!", 4, 45, shared_.display.warningAttr);
  }

  // Also handed to the configuration entry: RecalculateData works on the loaded values themselves,
  // so new settings are applied to a file that is read afresh.
  void GetData() {
    ClearWorkArea(shared_.display);
    RetrieveDataFile(shared_);
    Compute();
  }

  void Compute() {
    // Cleared before the early return, so that an empty data set leaves no points of an earlier
    // one to be plotted.
    results_.clear();
    if (data_.sampleCount() == 0) return;
    RecalculateData(shared_);
    // Shared by the callbacks below: calculate fills it for sample i and the writers read it, so
    // calculate must run before them for each sample.
    Norm norm;
    const auto name = [&](int i) -> const std::string& { return data_.sampleHeaders[i].name; };
    RunNorm(shared_,
            {.title = kTitle,
             .heading = "GORVAN CIPW Normative Calculation Module",
             .escDeclinesStoring = true,
             .listingQuestion = "Do you want a listing of the CIPW norm? (y/[n]) ",
             .calculate =
                 [&](int i) {
                   norm = CalculateNorm(data_.analysisValues[i], tables_);
                   // A skipped sample adds an entry too, with its projections at 0, so results_
                   // stays in step with the samples.
                   results_.push_back(norm.projections);
                 },
             .files = {{".NOR", [&](std::ostream& out, int i) { WriteNormRecord(out, name(i), norm); }},
                       {".PRO", [&](std::ostream& out, int i) { WriteProjectionRecord(out, name(i), norm); }},
                       {".CPW",
                        [&](std::ostream& out, int i) {
                          // A skipped sample gets a row here as well, of zeros, while the other
                          // writers leave it out. The rows thus match the sample count in the
                          // heading.
                          WriteColumnRow(out, data_.sampleHeaders[i], norm.weight.values);
                        },
                        [&](std::ostream& out) {
                          WriteColumnHeading(out, data_.sampleCount(), Abbreviations());
                        }}},
             .listing = {".CIP", [&](std::ostream& out, int i) {
                           WriteNormListing(out, data_.dataFileName, name(i), norm, tables_);
                         }}});
  }

  // In the order of the mineral slots, which is also that of the weights in the rows.
  std::vector<std::string> Abbreviations() const {
    std::vector<std::string> names;
    for (const MineralText& text : tables_.mineralTexts.values) names.push_back(text.abbreviation);
    return names;
  }

  void TernaryPlot(const ProjectionPlot& projection) {
    std::vector<Ternary> points;
    for (const Projections& result : results_) points.push_back(projection.corners(result));
    // A copy, since plots_ is const and the choice of plotting on the axes can change between two
    // plots.
    PlotRecord plot = projection.plot;
    plot.plotOnAxes = plotOnAxes_;
    ShowTernaryPlot(shared_, plot, points);
  }

  SharedData& shared_;
  // The same object as shared_.data, so a newly retrieved file shows here without further ado.
  const DataSet& data_;
  const std::vector<ProjectionPlot> plots_ = ProjectionPlots();
  NormTables tables_;
  std::vector<Projections> results_;  // of the loaded samples
  bool plotOnAxes_ = false;
};

}  // namespace

// The module lives for one visit: its results and the axes setting go with it, while the shared
// data stays.
Program CipwEntry(SharedData& shared) {
  CipwModule(shared).Run();
  return Program::Launcher;
}

}  // namespace gorvan::cipw
