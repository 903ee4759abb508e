/*
 * Runs the module's menu and keeps what its entries share: the picked samples and the user's own
 * normalisation. The plot entries read both when they are chosen, so a new pick or design counts
 * from the next plot on. Loading a file drops the old pick, recalculates the data and leads on to
 * picking samples and then their symbols. For the symbol and legend screens, OnlySelected swaps
 * the loaded data for the picked samples and puts everything back afterwards.
 */
#include "normplots/spider_menu.h"

#include <utility>

#include "console/text.h"
#include "core/data/rescue.h"
#include "core/data/table_file.h"
#include "core/screens/common_entries.h"
#include "core/screens/data_screens.h"
#include "core/widgets/frame.h"
#include "core/widgets/pick_list.h"
#include "normplots/normalisation_files.h"
#include "normplots/spider_design.h"
#include "normplots/spider_plot.h"
#include "plot/legend.h"
#include "plot/plot_screen.h"

namespace gorvan::normplots {
namespace {

// For as long as it lives, the selected samples are the only ones loaded, for the sake of the screens that
// show all samples. The symbols and colours that they are given there last.
class OnlySelected {
 public:
  // The whole data set moves into all_, and only the file name and the origin are copied back. The
  // selection is held by reference, so it has to outlive this object, unchanged, with indices that
  // are valid in the full set.
  OnlySelected(DataSet& data, const PickList& selection)
      : data_(data),
        selection_(selection),
        all_(std::exchange(data, {.dataFileName = data.dataFileName, .origin = data.origin})) {
    for (const int i : selection) {
      // The flag is set on the copy; the header in all_ keeps its own.
      data.sampleHeaders.emplace_back(all_.sampleHeaders[i]).plotFlag = true;
      data.analysisValues.push_back(all_.analysisValues[i]);
    }
  }
  // A second copy would put the data back twice, the second time from a set already moved away.
  OnlySelected(const OnlySelected&) = delete;
  OnlySelected& operator=(const OnlySelected&) = delete;

  // Relies on the screens having kept the number and order of the samples, since header k belongs
  // to sample selection_[k]. Symbols, colours and the origin are carried over before the full set
  // moves back; other changes made meanwhile are lost.
  ~OnlySelected() {
    for (std::size_t k = 0; k < selection_.size(); ++k) {
      all_.sampleHeaders[selection_[k]].symbol = data_.sampleHeaders[k].symbol;
      all_.sampleHeaders[selection_[k]].colour = data_.sampleHeaders[k].colour;
    }
    all_.origin = data_.origin;
    data_ = std::move(all_);
  }

 private:
  DataSet& data_;
  const PickList& selection_;
  DataSet all_;
};

class SpiderMenu {
 public:
  explicit SpiderMenu(SharedData& shared) : shared_(shared), display_(shared.display) {}

  // custom_ is a member and not a local of Menu, so it is still there when an exception has left
  // the menu. The set is then written out for rescue, and the exception goes on to the caller.
  void Run() {
    try {
      Menu();
    } catch (...) {
      if (custom_.Unsaved())
        Rescue(shared_.homeDir, ".NRM", [&](std::ostream& out) { WriteNormalisation(out, custom_.set); });
      throw;
    }
  }

 private:
  void Menu() {
    if (shared_.data.sampleCount() > 0) RecalculateData(shared_);
    // Read once for the whole visit; the plot entries refer to this table, which lives until
    // RunMenu returns.
    const NormalisationTable table = ReadTableFile(
        shared_.homeDir + "veddo.dat",
        [&](ItemReader& reader) { return ReadNormalisationTable(reader, shared_.variableNames); },
        " is missing!");
    InitPlotGraphics(shared_);
    const auto note = [&] { PrintAt("NB: norm values used are in GV.DOC", 4, 45, display_.headingAttr); };
    RunMenu(
        shared_,
        {.title = "Veddo", .heading = "REE's Plot Module", .width = 35, .alwaysFrom = 0, .decorate = note},
        [&] {
          return MenuEntries{
              {"Normalized Plot Display", [&] { ShowNormalizedPlot(shared_, table.normalized, selection_); }},
              {"REE's Plot Display", [&] { ShowReePlot(shared_, table.ree, selection_); }},
              {"Extended Plot Display", [&] { ShowExtendedPlot(shared_, table.extended, selection_); }},
              {"Customized Plot Display", [&] { ShowCustomPlot(shared_, custom_.set, selection_); }},
              Separator(),
              {"Design/Get your own normalized plot", [&] { CustomNormMenu(shared_, custom_); }},
              {"Pick Samples to Display", [&] { PickSamplesAndSymbols(); }},
              {"Change Plot Symbols", [&] { ChangeSymbols(); }},
              {"Legend of Plot Symbols", [&] { ShowLegend(); }},
              {"Get a Data File", [&] { Load(); }},
              BackgroundEntry(shared_.display),
              Separator(),
              ShellEntry(shared_),
              ConfigurationEntry(shared_, [&] { Reload(); }),
              QuitEntry("Quit to Main Program Menu", [&] { return MayDrop(display_, custom_); }),
          };
        });
  }

  void Load() {
    // Without a new file the present selection stays as it is.
    if (!RetrieveDataFile(shared_)) return;
    // The indices belong to the samples of the previous file.
    selection_.clear();
    RecalculateData(shared_);
    PickSamplesAndSymbols();
  }

  // After a change of the configuration has dropped the samples.
  void Reload() {
    // Load clears the selection only once a file has been read, but here it has to go even if the
    // user then backs out.
    selection_.clear();
    Load();
  }

  void PickSamplesAndSymbols() {
    if (shared_.data.sampleCount() == 0) return;
    std::vector<std::string> lines = {Rule(2) + " Sample " + Rule(12) + " Rock Type " + Rule(9) + " Symbol " +
                                      Rule(2) + " Colour " + Rule(2)};
    // A name of full length keeps a blank before the rock type, which takes it from the blanks that follow.
    for (const SampleHeader& header : shared_.data.sampleHeaders) {
      lines.push_back(Fit(TrimLeft(header.name), SampleHeader::kTextLength + 1) +
                      Fit(header.rockType, SampleHeader::kTextLength) +
                      FormatListing("      ##        ##   ", {header.symbol, header.colour}));
    }
    ClearWorkArea(display_);
    PrintAt("Mark the samples that you wish to plot (SPACE or ENTER).", 4, 4, display_.headingAttr);
    PrintAt("Press <INS> to select all, and <DEL> to de-select all.", 5, 4, display_.headingAttr);
    PrintAt("Press ESC when finished.", 6, 4, display_.headingAttr);
    // An empty pick leaves the earlier selection in force, and its symbols are then offered for
    // change.
    if (PickList picked = PickItems(display_, lines, {8, 3}); !picked.empty()) {
      for (int& line : picked) --line;
      selection_ = std::move(picked);
    }
    ChangeSymbols();
  }

  void ChangeSymbols() {
    if (selection_.empty()) return;
    // Needs a name: a temporary would put all samples back before the next line runs.
    const OnlySelected only(shared_.data, selection_);
    PickSampleSymbols(shared_);
  }

  void ShowLegend() {
    const OnlySelected only(shared_.data, selection_);
    // Only the picked samples are loaded here, so headers saved from this screen would lack the
    // others.
    ShowSymbolLegend(shared_, HeaderSaving::NotOffered);
  }

  SharedData& shared_;
  const DisplaySettings& display_;
  PickList selection_;  // indices of samples, in the order of picking
  CustomNormalisation custom_;
};

}  // namespace

void NormPlotMain(SharedData& shared) { SpiderMenu(shared).Run(); }

}  // namespace gorvan::normplots
