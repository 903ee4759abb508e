/*
 * Offers the frequency distribution as three steps in a menu: pick an element, determine the
 * ranges, plot the histogram. The steps share an element and a distribution that belong to
 * `FrequencyMenu` and last until its menu is left. The plot reads the distribution and not the
 * element, so a newly picked element shows up in the graph after the ranges have been determined
 * again.
 */
#include "discrim/frequency_menu.h"

#include <algorithm>

#include "console/text.h"
#include "core/screens/common_entries.h"
#include "core/screens/data_screens.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"
#include "core/widgets/message_box.h"
#include "discrim/axis_dialogues.h"
#include "discrim/frequency_ranges.h"
#include "discrim/histogram.h"
#include "plot/plot_dialogues.h"

namespace gorvan::discrim {
namespace {

constexpr char kHeading[] = "Gorvan Frequency Distribution";

void ShowCurrentElement(const SharedData& shared, FrequencyElement element, int row, int col) {
  // Variables count from 1, and 0 means that none has been picked.
  if (element.variable == 0) return;
  const std::string text = "Current element: " + element.Name(shared.variableNames);
  // A long name moves the text to the left, so that it ends within the screen.
  PrintAt(text, row, std::min(col, kScreenColumns - StringLength(text)), shared.display.headingAttr);
}

void PickFrequencyElement(SharedData& shared, FrequencyElement& element) {
  const DisplaySettings& display = shared.display;
  DrawMainFrame(shared, kFrequencyTitle);
  ShowCurrentElement(shared, element, 11, 25);
  PrintHeading(display, kHeading);
  PrintAt("Pick Element to Plot", 6, 4, display.headingAttr);
  PrintAt("Use arrows to move, <SPACE> or <ENTER> to choose", 8, 25, display.headingAttr);
  PrintAt("<ESC> cancels", 9, 25, display.headingAttr);
  const auto [item, key] = MenuSelect(display, VariableItems(shared.variableNames),
                                      {8, 3, 11, display.textLines - 3}, element.variable - 1);
  // Leaves both the variable and its log setting as they were.
  if (key == Key::Esc) return;
  // The list counts from 0 and the variables from 1, hence the 1 added here and taken off for the
  // preselected item above.
  element.variable = item + 1;
  PrintAt("Do you want the log of " + shared.variableNames[element.variable] + "? [y]/n", 17, 25,
          display.headingAttr);
  element.log = WaitYesNo(Default::Yes);
}

std::string AskHeader(const DisplaySettings& display, const Distribution& distribution) {
  if (AskYesNo(display, {"Do you want the header (file, date, etc) printed? y/[n] "}, Default::No, 20)) {
    // Keeps the last 40 characters, because the end of a long path holds the name of the file
    // itself.
    return RightPart(distribution.dataFileName, 40);
  }
  PrintAt("Title Line:", 11, 3, display.headingAttr);
  return TrimBoth(EditField("", TextField(display, 11, 15, 40, display.tableAttr)).text);
}

void PlotFrequencyGraph(SharedData& shared, const Distribution& distribution) {
  // Nothing to plot until ranges exist; `minmax` below must not be given an empty range either.
  if (distribution.ranges.empty()) return;
  const DisplaySettings& display = shared.display;
  const auto [lowest, highest] = std::ranges::minmax(distribution.ranges, {}, &FrequencyRange::count);
  DrawMainFrame(shared, kFrequencyTitle);
  PrintAt("Lowest  Y-value:" + SpacedShortest(lowest.count), 4, 3, display.headingAttr);
  PrintAt("Highest Y-value:" + SpacedShortest(highest.count), 5, 3, display.headingAttr);
  // Offers 0 up to the highest count. Counts may already be percentages, in which case so are
  // these ends.
  const auto ends = AskEnds(display, "Y", 3, NumberField(display, 7, 12, 10, display.tableAttr),
                            {0, static_cast<float>(highest.count)});
  if (!ends) return;
  const float step = AskStep(display, 'Y', 3, NumberField(display, 10, 22, 10, display.tableAttr), *ends);

  // The list is evaluated in order, so the title is asked for last, after the ends and the step.
  const Histogram histogram{distribution, LinearAxis("", ends->low, ends->high, step),
                            AskHeader(display, distribution)};
  // Screen and picture file are both drawn from the one histogram, so they show the same ranges,
  // axis and title.
  ShowPicture(
      shared, [&](PlotScreen& screen) { DrawHistogram(screen, histogram); },
      [&](PicWriter& pic) { WriteHistogram(pic, histogram, display.plotColour); });
}

}  // namespace

void FrequencyMenu(SharedData& shared) {
  InitPlotGraphics(shared);
  // Skipped while no samples are loaded; a file fetched from the menu goes through
  // `RetrieveAndRecalculate` instead.
  if (shared.data.sampleCount() > 0) RecalculateData(shared);
  // Both are captured by reference in the entries below, so they must live until `RunMenu`
  // returns.
  FrequencyElement element;
  Distribution distribution;
  const auto decorate = [&] { ShowCurrentElement(shared, element, 4, 55); };
  RunMenu(shared,
          {.title = kFrequencyTitle, .heading = kHeading, .width = 25, .margin = 3, .decorate = decorate},
          [&] {
            return MenuEntries{
                {"Choose an Element", [&] { PickFrequencyElement(shared, element); }},
                {"Determine the Ranges", [&] { DetermineFrequencyRanges(shared, element, distribution); }},
                {"Plot the Graph", [&] { PlotFrequencyGraph(shared, distribution); }},
                {"Get a Data File", [&] { RetrieveAndRecalculate(shared); }},
                BackgroundEntry(shared.display),
                Separator(20),
                QuitEntry("Quit to main menu"),
            };
          });
}

}  // namespace gorvan::discrim
