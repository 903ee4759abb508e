/*
 * Counts one variable of the loaded samples, or its logarithm, in ranges that the user picks, and
 * keeps the result as a distribution. DetermineFrequencyRanges gathers the values, gets the ranges
 * from a menu, counts, shows the table and then asks for counts or percent. The new ranges are
 * worked on as a copy, and the caller's distribution is replaced as a whole in the last step, once
 * the questions are answered.
 */
#include "discrim/frequency_ranges.h"

#include <algorithm>
#include <utility>

#include "console/rounding.h"
#include "console/text.h"
#include "core/data/recalculation.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"
#include "core/widgets/message_box.h"
#include "discrim/axis_dialogues.h"

namespace gorvan::discrim {
namespace {

using Ranges = std::vector<FrequencyRange>;

FieldLayout BoundField(const DisplaySettings& display, int row, int col) {
  return NumberField(display, row, col, 10, display.tableAttr);
}

// Clears the work area and shows it.
Extent ShowExtent(const DisplaySettings& display, const std::vector<float>& values) {
  // With no values, as when the log of a variable without positive numbers is asked for, both ends
  // are 0; minmax must not be given an empty vector.
  const auto [low, high] = values.empty() ? std::ranges::minmax({0.0F}) : std::ranges::minmax(values);
  ClearWorkArea(display);
  PrintAt("Minimum value" + SpacedShortest(low) + "   Maximum value" + SpacedShortest(high), 4, 3,
          display.normalAttr);
  return {low, high};
}

std::optional<Ranges> AskAutomaticRanges(const DisplaySettings& display, Extent values) {
  PrintAt("Alt-C clears line", 6, 30, display.headingAttr);
  const auto ends = AskEnds(display, "Range", 3, BoundField(display, 6, 16), values);
  if (!ends) return std::nullopt;
  PrintAt("Number of Ranges:", 9, 3, display.headingAttr);
  for (;;) {
    const int count = Nearest(EditField("10", NumberField(display, 9, 21, 3, display.tableAttr)).Number());
    if (count >= 1 && count <= kMostRanges) return AutomaticRanges(ends->low, ends->high, count);
  }
}

Ranges AskSpecificRanges(const DisplaySettings& display) {
  const Area list{6, 2, display.textLines - 1, kScreenColumns - 1};
  Ranges ranges;
  for (int row = list.top; std::ssize(ranges) < kMostRanges;) {
    PrintAt("Range" + SpacedShortest(static_cast<int>(ranges.size()) + 1), row, 3, display.headingAttr);
    PrintAt("Enter Low Value:", row, 15, display.headingAttr);
    const float low = EditField("", BoundField(display, row, 32)).Number();
    PrintAt("Enter High Value:", row, 45, display.headingAttr);
    const float high = EditField("", BoundField(display, row, 63)).Number();
    // Two zeros end the list, so a range from 0 to 0 cannot be entered.
    if (low == 0 && high == 0) break;
    if (low == high) continue;
    // The ends may come in either order: 8 and then 3 are stored as low 3, high 8.
    ranges.push_back({std::min(low, high), std::max(low, high)});
    if (row < list.bottom) {
      ++row;
    } else {
      ScrollUp(list, display.normalAttr);
    }
  }
  return ranges;
}

// Nothing when the user leaves without counting.
std::optional<Ranges> AskRanges(SharedData& shared, const Ranges& previous,
                                const std::vector<float>& values) {
  // In the order of the first three menu lines; the rule and the exit line follow them, so a
  // number above kSpecific means leaving.
  enum Item { kPrevious, kAutomatic, kSpecific };
  const DisplaySettings& display = shared.display;
  DrawMainFrame(shared, kFrequencyTitle);
  PrintHeading(display, "Determine Frequency Ranges");
  const auto [item, key] = MenuSelect(display,
                                      {"Use Previous Ranges", "Set Automatic Ranges",
                                       "Define Specific Ranges", Rule(22), "Exit to Main Menu"},
                                      {6, 3, 22, display.textLines - 3});
  if (key == Key::Esc || item > kSpecific) return std::nullopt;
  if (item == kPrevious) return previous;
  const Extent extent = ShowExtent(display, values);
  return item == kAutomatic ? AskAutomaticRanges(display, extent) : AskSpecificRanges(display);
}

// In two blocks, a page at a time; the last page stays.
void ShowTable(const DisplaySettings& display, const std::string& name, const Ranges& ranges) {
  constexpr int kRows = 15, kPageSize = 2 * kRows;
  constexpr int kColumnWidth = 10;
  const auto printRow = [](int row, int col, std::initializer_list<std::string> texts, Attr colour) {
    for (const std::string& text : texts) PrintAt(text, row, std::exchange(col, col + kColumnWidth), colour);
  };
  const auto bound = [](float value) {
    // A number without a minus gets a blank in its place, so that the digits of 12.5 and -12.5
    // line up.
    return Blanks(value < 0 ? 0 : 1) + Shortest(value, kColumnWidth - 1);
  };
  for (int first = 0;; first += kPageSize) {
    ClearWorkArea(display);
    PrintAt(name, 4, 3, display.normalAttr);
    printRow(5, 3, {"Range", "Low", "High", "Frequency"}, display.headingAttr);
    for (int i = first; i < std::min(first + kPageSize, static_cast<int>(ranges.size())); ++i) {
      const int col = i - first < kRows ? 3 : 40;
      const FrequencyRange& range = ranges[i];
      // kPageSize is a multiple of kRows, so i % kRows gives the row within a block on any page: i
      // = 47 on the page from 30 is the 18th there, which goes to the right block at row 6 + 2 =
      // 8.
      printRow(6 + i % kRows, col,
               {SpacedShortest(i + 1), bound(range.low), bound(range.high), SpacedShortest(range.count)},
               display.normalAttr);
    }
    // Tested before the prompt, so exactly 30 ranges make one page and no empty second one.
    if (first + kPageSize >= std::ssize(ranges)) return;
    PrintAt("Press any key to continue...", display.textLines - 3, 3, display.headingAttr);
    WaitKey();
  }
}

}  // namespace

void DetermineFrequencyRanges(SharedData& shared, FrequencyElement element, Distribution& distribution) {
  if (shared.data.sampleCount() == 0 || element.variable == 0) return;
  std::vector<float> values;
  for (const Analysis& a : shared.data.analysisValues) {
    const float value = a[element.variable];
    // Zero and negative values have no logarithm and are left out, so values can be shorter than
    // the list of samples.
    if (!element.log || value > 0) values.push_back(element.log ? SafeLog10(value) : value);
  }
  // The previous ranges may be chosen again, and then they go into the new count with zeros in
  // place of the old figures.
  for (FrequencyRange& range : distribution.ranges) range.count = 0;

  auto ranges = AskRanges(shared, distribution.ranges, values);
  if (!ranges) return;
  CountInRanges(*ranges, values);
  const DisplaySettings& display = shared.display;
  ShowTable(display, element.Name(shared.variableNames), *ranges);

  const MessageBox box(display, {"Express Frequency as Value or Percent? [v]/p "}, display.textLines - 3);
  const bool percent = WaitChoice("VP", 'V') == 'P';
  // The base passed is the number of loaded samples, not of counted values: with 50 samples, 10 of
  // them without a log, it is 50.
  if (percent) ExpressAsPercent(*ranges, shared.data.sampleCount());
  const std::string& name = shared.variableNames[element.variable];
  distribution = {std::move(*ranges), percent,
                  (element.log ? "Log (" + name + ')' : name) + UnitsSuffix(element.variable),
                  shared.data.dataFileName, shared.data.sampleCount()};
}

}  // namespace gorvan::discrim
