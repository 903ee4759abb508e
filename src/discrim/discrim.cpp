/*
 * Runs the main menu of the discrimination diagrams and hands control back to the launcher when
 * the user quits it. Its entries open the diagram families, the frequency distribution and the
 * free plots, which all work on the one `SharedData` passed by reference. It holds no state of its
 * own.
 */
#include "discrim/discrim.h"

#include "console/text.h"
#include "core/screens/common_entries.h"
#include "core/screens/data_screens.h"
#include "core/widgets/frame.h"
#include "discrim/diagram_family.h"
#include "discrim/frequency_menu.h"
#include "discrim/xy_plot_menu.h"
#include "plot/plot_entries.h"

namespace gorvan::discrim {
namespace {

constexpr int kMenuWidth = 32;

// The rows are counted from the bottom, so the two lines follow the number of text lines of the
// display.
void PointToManuals(const DisplaySettings& display) {
  PrintAt("Read: GV-REF.DOC for references   ", display.textLines - 3, 45, display.bannerAttr);
  PrintAt("          GV.DOC for abbreviations", display.textLines - 2, 45, display.bannerAttr);
}

// The entries outlive this call, so their lambdas may refer to `shared`, which belongs to the
// caller, but not to a local. `getFile` is therefore copied into the entries that use it.
MenuEntries MainEntries(SharedData& shared) {
  const auto getFile = [&shared] { RetrieveAndRecalculate(shared); };
  return {
      {"1 Traces Discrimination Plots", [&] { TraceDiagramMenu(shared); }},
      {"2 Majors Discrimination Plots", [&] { MajorDiagramMenu(shared); }},
      {"3 Granitoid Discrimination Plots", [&] { GranitoidDiagramMenu(shared); }},
      {"4 Maniar & Piccoli 1989 Plots", [&] { ManiarPiccoliMenu(shared); }},
      {"5 Miscellaneous Plots", [&] { MiscDiagramMenu(shared); }},
      {"6 Frequency Distribution Plot", [&] { FrequencyMenu(shared); }},
      {"7 X-Y and Ternary Plots", [&] { XYPlotMenu(shared); }},
      Separator(kMenuWidth),
      {"Get a Data File", getFile},
      SymbolsEntry(shared),
      LegendEntry(shared),
      SampleChoiceEntry(shared),
      BackgroundEntry(shared.display),
      Separator(kMenuWidth),
      ShellEntry(shared),
      ConfigurationEntry(shared, getFile),
      QuitEntry("Quit to Program Menu"),
  };
}

void DiscMainMenu(SharedData& shared) {
  DrawMainFrame(shared, "Brenlo");
  PrintAt("Initializing, please wait ...", 4, 10, shared.display.normalAttr);
  RunMenu(shared,
          {.title = "Brenlo",
           .heading = "Discrimination Plots",
           .row = 5,
           .width = kMenuWidth,
           .margin = 1,
           .onF1 = OnF1::StartAgain,
           .decorate = [&] { PointToManuals(shared.display); }},
          [&] { return MainEntries(shared); });
  ClearWorkArea(shared.display);
}

}  // namespace

Program DiscEntry(SharedData& shared) {
  DiscMainMenu(shared);
  return Program::Launcher;
}

}  // namespace gorvan::discrim
