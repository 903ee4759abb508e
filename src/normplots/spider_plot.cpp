/*
 * Leads from a chosen normalisation to the finished picture. The entry points for stored sets list
 * both normalisations side by side and let a key choose one, while the custom plot goes straight
 * on with the user's set. Both ways end in DrawSpiderPlot, which normalises the selected samples,
 * finds the range of the data, asks for the limits of the axis and hands the diagram over for
 * screen and file. The indices in the selection have to be valid for the data now loaded.
 */
#include "normplots/spider_plot.h"

#include <algorithm>
#include <cmath>

#include "console/text.h"
#include "core/data/recalculation.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"
#include "normplots/spider_drawing.h"
#include "plot/plot_dialogues.h"

namespace gorvan::normplots {
namespace {

// Ratios of 0 or less have no place on a logarithmic axis and are passed over; without a positive
// one there is no range. Ratios of 0, 5, 0.5 and 20 give 0.5 to 20, and a single positive ratio
// gives a range whose ends are equal.
std::optional<SpiderRange> DataRange(std::span<const SpiderLine> lines) {
  std::optional<SpiderRange> range;
  for (const SpiderLine& line : lines) {
    for (const float ratio : line.ratios) {
      if (ratio <= 0) continue;
      range = range ? SpiderRange{std::min(range->min, ratio), std::max(range->max, ratio)}
                    : SpiderRange{ratio, ratio};
    }
  }
  return range;
}

// Offers a power of ten; 0 stands for the limit of the data.
std::optional<float> AskLimit(const DisplaySettings& display, int row, float exponent, float ofData) {
  const FieldResult field =
      EditField(Shortest(Antilog(exponent)), NumberField(display, row, 50, 15, display.bannerAttr));
  // Cancelling either field abandons the whole plot, since AskRange and DrawSpiderPlot pass the
  // empty result on.
  if (field.Cancelled()) return std::nullopt;
  return field.Number() == 0 ? ofData : field.Number();
}

std::optional<SpiderRange> AskRange(SharedData& shared, SpiderRange data) {
  const DisplaySettings& display = shared.display;
  DrawMainFrame(shared, "Veddo");
  PrintAt("Press <ESC> to cancel", display.textLines - 5, 4, display.headingAttr);
  PrintAt("Press <Alt-C> to clear line", display.textLines - 3, 4, display.headingAttr);
  PrintAt("Enter maximum value for Y-axis:" + SpacedShortest(data.max), 4, 4, display.normalAttr);
  PrintAt("Enter minimum value for Y-axis:" + SpacedShortest(data.min), 6, 4, display.normalAttr);
  for (;;) {
    // Offers the next power of ten above the data: 100 for a maximum of 35, and 1000 for one of
    // exactly 100. The lower limit is rounded down in the same way, so 0.4 leads to 0.1.
    const auto upper = AskLimit(display, 4, std::floor(SafeLog10(data.max)) + 1, data.max);
    if (!upper) return std::nullopt;
    const auto lower = AskLimit(display, 6, std::floor(SafeLog10(data.min)), data.min);
    if (!lower) return std::nullopt;
    // Limits entered the wrong way round are put in order: 100 as minimum and 1 as maximum give 1
    // to 100. The pair refers to the two optionals, which live as long as it does.
    const auto [min, max] = std::minmax(*lower, *upper);
    // The logarithms are compared because Geometry divides by their difference, which has to be
    // above zero. If the data hold the single ratio 5 and both fields are set to 0, the range is 5
    // to 5 and the questions come again.
    if (min > 0 && SafeLog10(min) < SafeLog10(max)) return SpiderRange{min, max};
  }
}

// The diagram holds its own copies of the set and the headers. Its range is filled in last, as the
// questions need the range of the data, and that needs the normalised ratios.
void DrawSpiderPlot(SharedData& shared, const Normalisation& set, std::span<const int> selection) {
  SpiderDiagram diagram{set};
  for (const int i : selection)
    diagram.lines.push_back(
        {shared.data.sampleHeaders[i], Normalise(shared.data.analysisValues[i], set.entries)});
  const auto data = DataRange(diagram.lines);
  if (!data) {
    Warn(shared.display, {"     No Data Found!        ", "  Try some other samples   ",
                          "   or another data file    ", "Press any key to continue. "});
    return;
  }
  const auto range = AskRange(shared, *data);
  if (!range) return;
  diagram.range = *range;
  // Both functions refer to the one diagram, so the file gets the same limits and samples as the
  // screen.
  ShowPicture(
      shared, [&](PlotScreen& screen) { DrawSpiderDiagram(screen, diagram); },
      [&](PicWriter& pic) { WriteSpiderDiagram(pic, diagram, shared.display.plotColour); });
}

bool RequireSelection(const DisplaySettings& display, std::span<const int> selection) {
  if (selection.empty())
    Warn(display, {"You have not chosen any samples yet! ", "  Press any key to continue. "});
  return !selection.empty();
}

// The name comes from the first normalisation and both norms from the same index, so the two have
// to list the same elements in the same order.
void PrintEntry(const DisplaySettings& display, const NormalisationPair& pair, int index, int row, int col) {
  const NormEntry& first = pair[0].entries[index];
  PrintAt(FormatListing(R"(\        \#####.####    #####.####)",
                        {first.name, first.norm, pair[1].entries[index].norm}),
          row, col, display.normalAttr);
}

void ChooseAndPlot(SharedData& shared, const NormalisationPair& pair, std::span<const int> selection,
                   std::string_view prompt, int row) {
  PrintAt(prompt, row, 3, shared.display.inputAttr);
  for (Key key = WaitKey(); key != Key::Esc; key = WaitKey()) {
    // Key 1 takes pair[0] and key 2 pair[1]; other keys but Esc are ignored. After one plot the
    // function returns and does not ask again.
    if (key == CharKey('1') || key == CharKey('2'))
      return DrawSpiderPlot(shared, pair[CharOf(key) - '1'], selection);
  }
}

// For a set that fits into one column.
void ShowShortSet(SharedData& shared, const NormalisationPair& pair, std::span<const int> selection,
                  std::string_view title) {
  const DisplaySettings& display = shared.display;
  if (!RequireSelection(display, selection)) return;
  ClearScreen(display.normalAttr);
  PrintAt(title, 1, 1, display.headingAttr);
  PrintAt(Blanks(10) + pair[0].name + Blanks(10) + pair[1].name, 2, 1, display.normalAttr);
  // On a screen of 25 lines, 22 entries fill rows 3 to 24 and just leave the last row to the
  // prompt.
  for (int i = 0; i < std::ssize(pair[0].entries); ++i) PrintEntry(display, pair, i, 3 + i, 1);
  ChooseAndPlot(
      shared, pair, selection,
      "Enter 1 for " + pair[0].name + ", 2 for " + pair[1].name + ", ESC to exit: ", display.textLines);
}

}  // namespace

void ShowNormalizedPlot(SharedData& shared, const NormalisationPair& pair, std::span<const int> selection) {
  ShowShortSet(shared, pair, selection, "Normalized Plot");
}

void ShowReePlot(SharedData& shared, const NormalisationPair& pair, std::span<const int> selection) {
  ShowShortSet(shared, pair, selection, "REE Plot");
}

void ShowExtendedPlot(SharedData& shared, const NormalisationPair& pair, std::span<const int> selection) {
  const DisplaySettings& display = shared.display;
  if (!RequireSelection(display, selection)) return;
  ClearWorkArea(display);
  PrintAt("Extended Plot", 3, 3, display.headingAttr);
  PrintAt("          Chon          Prim", 4, 3, display.normalAttr);
  // With 25 text lines the first column takes 17 entries, on rows 5 to 21, which keeps it clear of
  // the prompt on row 23.
  const int inFirstColumn = display.textLines - 8;
  for (int i = 0; i < std::ssize(pair[0].entries); ++i) {
    if (i < inFirstColumn) {
      PrintEntry(display, pair, i, 5 + i, 3);
    } else {
      // The second column starts one row higher, beside the heading, which ends well before column
      // 40: entry 17 goes to row 4.
      PrintEntry(display, pair, i, 4 + i - inFirstColumn, 40);
    }
  }
  ChooseAndPlot(shared, pair, selection,
                "Enter 1 for Chon, 2 for Prim, ESC to exit: ", display.textLines - 2);
}

void ShowCustomPlot(SharedData& shared, const Normalisation& set, std::span<const int> selection) {
  // Asked first, so a user with neither a set nor a selection hears about the missing set.
  if (set.entries.empty()) {
    Notify(shared.display, {"You have no customized plot loaded. ", "  Press any key to continue. "});
  } else if (RequireSelection(shared.display, selection)) {
    DrawSpiderPlot(shared, set, selection);
  }
}

}  // namespace gorvan::normplots
