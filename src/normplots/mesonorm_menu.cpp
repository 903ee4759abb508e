/*
 * Calculates the mesonorm of each loaded sample, has the results written to files and plots them
 * in triangles. The norms are worked out on entry and again after a data file is retrieved, and
 * the plots start from the stored norms. These run parallel to the samples, so whatever changes
 * the samples has to be followed by Calculate.
 */
#include "normplots/mesonorm_menu.h"

#include "core/screens/common_entries.h"
#include "core/screens/data_screens.h"
#include "core/screens/norm_run.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"
#include "normplots/mesonorm_files.h"
#include "plot/diagram.h"
#include "plot/plot_entries.h"
#include "plot/plot_screen.h"

namespace gorvan::normplots {
namespace {

constexpr char kTitle[] = "Calund";

struct MesonormPlot {
  PlotRecord plot;
  // Gives the left, top and right amounts, in the order of the labels. A function pointer will do
  // because the lambdas capture nothing.
  Ternary (*corners)(const Mesonorm&);
};

const MesonormPlot kAlbiteQuartzOrthoclase{
    {.leftLabel = "AB", .apexLabel = "QZ", .rightLabel = "OR", .caption = "Kosinowski 1981 (figure 2a)"},
    [](const Mesonorm& n) {
      return Ternary{n.albite, n.quartz, n.orthoclase};
    }};

const MesonormPlot kAlbiteAnorthiteOrthoclase{
    {.leftLabel = "AB", .apexLabel = "AN", .rightLabel = "OR", .caption = "Kosinowski 1981 (figure 2b)"},
    [](const Mesonorm& n) {
      return Ternary{n.albite, n.anorthite, n.orthoclase};
    }};

const MesonormPlot kQap{{.leftLabel = "A",
                         .apexLabel = "Q",
                         .rightLabel = "P",
                         .caption = "LeMaitre 1989 (fig B.4)",
                         .fieldFile = "calund.dat",
                         .fieldKey = "QAPF"},
                        [](const Mesonorm& n) {
                          // The right corner takes both plagioclase components: 25 of orthoclase,
                          // 30 of quartz, 20 of albite and 15 of anorthite make the point 25, 30,
                          // 35.
                          return Ternary{n.orthoclase, n.quartz, n.albite + n.anorthite};
                        }};

// So that a sample which lacks a component still has a place, at the edge of the triangle. One that lacks
// all three has none: three equal traces would make a granite of a dunite.
Ternary WithTraces(Ternary point) {
  if (point.left <= 0 && point.top <= 0 && point.right <= 0) return point;
  // Negative amounts, which the norm can give, are raised as well: -2, 30, 70 becomes 0.001, 30,
  // 70.
  const auto raised = [](float value) { return value > 0 ? value : 0.001F; };
  return {raised(point.left), raised(point.top), raised(point.right)};
}

class MesonormMenu {
 public:
  explicit MesonormMenu(SharedData& shared) : shared_(shared) {}

  void Run() {
    DrawMainFrame(shared_, kTitle);
    PrintAt("Initializing, please wait ...", 4, 10, shared_.display.normalAttr);
    // Samples may have been loaded before this menu was opened, so their norms are made before the
    // first plot can be chosen.
    Calculate();
    InitPlotGraphics(shared_);
    RunMenu(shared_, {.title = kTitle, .heading = "Mesonorm Module", .row = 5, .width = 47}, [&] {
      return MenuEntries{
          {"AB - QZ - OR plot", [&] { Plot(kAlbiteQuartzOrthoclase); }},
          {"AB - AN - OR plot", [&] { Plot(kAlbiteAnorthiteOrthoclase); }},
          {"Q-A-P plot              LeMaitre 1989", [&] { Plot(kQap); }},
          Separator(),
          {"Get a Data File", [&] { Load(); }},
          PlotOnAxesEntry(plotOnAxes_),
          SymbolsEntry(shared_),
          LegendEntry(shared_),
          BackgroundEntry(shared_.display),
          Separator(),
          ShellEntry(shared_),
          ConfigurationEntry(
              shared_, [&] { norms_.clear(); }, "Set system configuration"),
          QuitEntry("Quit to Program Menu"),
      };
    });
  }

 private:
  void Load() {
    ClearWorkArea(shared_.display);
    RetrieveDataFile(shared_);
    Calculate();
  }

  void Calculate() {
    const DataSet& data = shared_.data;
    // Cleared before the test for samples, so that no norms of earlier data are left when there
    // are none.
    norms_.clear();
    if (data.sampleCount() == 0) return;
    // data refers to the shared samples, so the functions below read them as this call leaves
    // them.
    RecalculateData(shared_);
    const auto head = [&](std::ostream& out) { WriteMesonormHeading(out, data.sampleCount()); };
    const auto row = [&](std::ostream& out, int i) {
      WriteMesonormRow(out, data.sampleHeaders[i], norms_[i]);
    };
    const auto list = [&](std::ostream& out, int i) {
      WriteMesonormListing(out, shared_.variableNames, data.sampleHeaders[i], data.analysisValues[i],
                           norms_[i]);
    };
    // The row and the listing look up norms_[i], so sample i has to be calculated before it is
    // written; and because calculate appends, the samples must be taken in order from 0 for i to
    // find its own norm.
    RunNorm(shared_,
            {.title = kTitle,
             .heading = "Gorvan Meso Normative Calculation Module",
             .listingQuestion = "Do you want an ASCII listing of the norm? (y/[n]) ",
             .calculate = [&](int i) { norms_.push_back(CalculateMesonorm(data.analysisValues[i])); },
             .files = {{".MSO", row, head}},
             .listing = {".MES", list}});
  }

  void Plot(const MesonormPlot& diagram) {
    // The answer changes the plotted points alone; norms_ keeps the calculated amounts.
    const bool traces = AskYesNo(shared_.display, {"Plot values <= 0 as .001 ([y]/n) "}, Default::Yes);
    std::vector<Ternary> points;
    for (const Mesonorm& norm : norms_) {
      const Ternary point = diagram.corners(norm);
      points.push_back(traces ? WithTraces(point) : point);
    }
    // A copy, because the diagrams are constants and the setting for the axes belongs to this
    // menu.
    PlotRecord plot = diagram.plot;
    plot.plotOnAxes = plotOnAxes_;
    ShowTernaryPlot(shared_, plot, points);
  }

  SharedData& shared_;
  std::vector<Mesonorm> norms_;  // of the loaded samples
  bool plotOnAxes_ = false;
};

}  // namespace

void MesonormMain(SharedData& shared) { MesonormMenu(shared).Run(); }

}  // namespace gorvan::normplots
