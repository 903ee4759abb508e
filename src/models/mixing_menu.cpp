/*
 * Runs the mixing module: a welcome, a recalculation of the data, then a menu. The menu object
 * keeps one MixingModel and, once a graph has been asked for, one PlotRecord; its entries fill
 * these in or turn them into a listing, a table or a graph. The end members and the mixing
 * interval must both be entered, in either order, before there can be a listing or a graph.
 * Entries that need them check this themselves and tell the user what to choose first.
 */
#include "models/mixing_menu.h"

#include "console/teletype.h"
#include "core/data/listing.h"
#include "core/screens/common_entries.h"
#include "core/screens/data_screens.h"
#include "core/widgets/file_chooser.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"
#include "models/mixing_axes_screen.h"
#include "models/mixing_inputs.h"
#include "models/mixing_listing.h"
#include "models/mixing_plot.h"
#include "plot/plot_screen.h"

namespace gorvan::models {
namespace {

constexpr char kTitle[] = "Firrow";

void Welcome(SharedData& shared) {
  DrawMainFrame(shared, kTitle);
  PrintAt("Initializing, please wait ...", 4, 10, shared.display.normalAttr);
  InitPlotGraphics(shared);
  DrawMainFrame(shared, kTitle);
  const std::string blank(69, ' ');
  Notify(shared.display,
         {"                      Welcome to Firrow                              ", blank,
          "    2 variables may be mixed between 2 end-members                   ", blank,
          "    These variables may be:                                          ", blank,
          "    --> Concentrations of elements (format: Zr, Nb, Pb, Nd, Y, etc.) ",
          "    --> Isotopic or elemental ratios                                 ",
          "        (format: 87Sr/86Sr, 143Nd/144Nd, 206Pb/204Pb, La/Yb, etc.)   ", blank,
          "    For ratios to be mixed it is necessary also to enter the         ",
          "    concentration of the denominator (e.g. Sr when mixing            ",
          "    87Sr/86Sr, Nd when mixing 143Nd/144Nd...etc...).                 ", blank,
          "See the file GV.DOC for element and ratio names used in Gorvan       ", blank,
          "    Press any key to continue "},
         4);
}

// Nothing after Esc.
std::optional<Listing> ReadyPrinter(const DisplaySettings& display, int port) {
  PrintAt("PRINTING OF DATA AS INPUT", 4, 20, display.headingAttr);
  PrintAt("Make sure printer is hooked up and ready", 6, 3, display.normalAttr);
  PrintAt("Use spacebar to advance paper if necessary", 8, 3, display.normalAttr);
  PrintAt("Hit <return> when ready", 10, 3, display.normalAttr);
  Listing listing = Listing::ToPrinter(port);
  listing.Line("\f");
  for (;;) {
    // Flushing before each wait sends out the form feed, and later the line for each press of the
    // spacebar, while the user is looking at the paper. Keys other than Enter, Esc and the
    // spacebar change nothing.
    listing.Flush();
    const Key key = WaitKey();
    if (key == Key::Enter) return listing;
    if (key == Key::Esc) return std::nullopt;
    if (key == Key::Space) listing.Line("\n");
  }
}

char AskDestination(SharedData& shared) {
  DrawMainFrame(shared, kTitle);
  // The box is a named object, so it lives until the key has been read.
  const MessageBox box(shared.display,
                       {"Do you want output dumped to the printer, ", "a file or not at all? (p/[f]/n) "});
  return WaitChoice("PFN", 'F');
}

std::optional<Listing> OpenListing(SharedData& shared) {
  for (char answer = AskDestination(shared); answer != 'N'; answer = AskDestination(shared)) {
    // P without a configured printer port goes on to the file chooser. Choosing no file there
    // brings the question back, whereas Esc at the printer ends the matter without a listing.
    if (const auto port = shared.config.PrinterPort(); port && answer == 'P')
      return ReadyPrinter(shared.display, *port);
    if (const auto path = ChooseFileToWrite(shared, ".PRN", "Select an output file"))
      return Listing::ToFile(*path);
  }
  return std::nullopt;
}

// A screenful at a time, until the end or Esc.
void ShowTable(const DisplaySettings& display, const MixingModel& model) {
  const std::vector<std::string> rows = MixingTableRows(model);
  for (auto row = rows.begin(); row != rows.end();) {
    ClearScreen(display.normalAttr);
    PrintLine(MixingTableRule(model), display.normalAttr);
    while (row != rows.end() && CursorRow() < display.textLines - 1) PrintLine(*row++, display.normalAttr);
    PrintAt("Press any key to continue...", display.textLines, 1, display.headingAttr);
    if (WaitKey() == Key::Esc) return;
  }
}

class MixingMenu {
 public:
  explicit MixingMenu(SharedData& shared) : shared_(shared), display_(shared.display) {}

  void Run() {
    // The entries hold `this`, so the object must outlive the menu.
    RunMenu(shared_,
            {.title = kTitle, .heading = "Mixing Curve Calculation Module", .width = 25, .margin = 3}, [&] {
              return MenuEntries{
                  {"Change end members", [&] { ChangeEndMembers(); }},
                  {"Change mixing interval", [&] { EnterMixingInterval(shared_, model_); }},
                  {"Change variable values", [&] { ChangeValues(); }},
                  {"Show parameters", [&] { ShowMixingParameters(shared_, model_); }},
                  {"Run calculations", [&] { Calculate(); }},
                  {"Print the data", [&] { List(); }},
                  {"Display the graph", [&] { Plot(); }},
                  {"Get a .ROC data file", [&] { Load(); }},
                  Separator(),
                  BackgroundEntry(shared_.display),
                  ShellEntry(shared_),
                  ConfigurationEntry(
                      shared_, [&] { Load(); }, "Setup Configuration"),
                  QuitEntry("Quit to Program Menu"),
              };
            });
  }

 private:
  bool Require(bool entered, const std::string& what, const std::string& entry) const {
    // The entry's name is quoted to the user, so it must read exactly like its label in Run.
    if (!entered)
      ReportProblem(display_,
                    {"You have not entered the " + what + " yet.", "Choose \"" + entry + "\" first."});
    return entered;
  }

  bool RequireEndMembers() const {
    return Require(model_.endMembersEntered, "end members", "Change end members");
  }

  bool RequireModel() const {
    // The second check runs only if the first succeeds, so the user gets one message at a time.
    // EnterMixingInterval stores no count below 1, which is why a count above 0 shows that it has
    // been completed.
    return RequireEndMembers() && Require(model_.stepCount > 0, "mixing interval", "Change mixing interval");
  }

  // The axes stay as the user left them, but none goes on bearing the name of another variable.
  void ChangeEndMembers() {
    // EnterEndMembers changes the model in place, so the old names have to be copied first. If a
    // name comes out the same, the label that the user may have typed for that axis is kept.
    const MixingModel before = model_;
    EnterEndMembers(shared_, model_);
    if (!plot_) return;
    if (model_.x.quantity.name != before.x.quantity.name) plot_->x.label = model_.x.quantity.name;
    if (model_.y.quantity.name != before.y.quantity.name) plot_->y.label = model_.y.quantity.name;
  }

  void ChangeValues() {
    if (RequireEndMembers()) ChangeMixingValues(shared_, model_);
  }

  // The listing and the graph work their mixtures out afresh, so that no result is ever out of date. All
  // that is left to do here is to see that they can.
  void Calculate() {
    if (!RequireModel()) return;
    DrawMainFrame(shared_, kTitle);
    const MessageBox box(display_, {"Calculating... "});
    RefreshScreen();
  }

  void List() {
    if (!RequireModel()) return;
    // Nothing is opened until the model is complete. Without a destination the table is not shown
    // on the screen either.
    auto listing = OpenListing(shared_);
    if (!listing) return;
    for (const std::string& line : MixingListing(model_)) listing->Line(line);
    // The listing is flushed before ShowTable, which stops to wait for keys.
    listing->Flush();
    ShowTable(display_, model_);
  }

  void Plot() {
    if (!RequireModel()) return;
    // The default is made only when there is no plot yet; making it again would throw away the
    // axes that the user has edited.
    if (!plot_) plot_ = DefaultMixingPlot(model_);
    EditMixingAxes(shared_, plot_->y, plot_->x);
    ShowMixingPlot(shared_, model_, *plot_);
  }

  void Load() {
    RetrieveDataFile(shared_);
    // The test looks at the samples held now, not at how the retrieval ended.
    if (shared_.data.sampleCount() > 0) return RecalculateData(shared_);
    Notify(display_, {"  No Samples Retrieved    ", "Press any key to continue "});
  }

  SharedData& shared_;
  // This refers into shared_, so a change to the display settings is seen here at once.
  const DisplaySettings& display_;
  MixingModel model_;
  std::optional<PlotRecord> plot_;  // as the user left it at the last graph
};

}  // namespace

void MixingMain(SharedData& shared) {
  Welcome(shared);
  RecalculateData(shared);
  // The menu is a temporary object: the model and the axes are gone when Run returns, and the next
  // call starts with none entered.
  MixingMenu(shared).Run();
}

}  // namespace gorvan::models
