/*
 * Asks for the ranges of a plot's two axes, and shows the axis settings for correction until the
 * user wants no more changes. An axis keeps its ends as positions, which on a logarithmic axis are
 * logarithms, while the user sees and types plain values. ValueAt leads from position to value,
 * and PositionOf or the toAxis function leads back. AskAxisRanges handles X and then Y, and
 * ReviewParameters redraws both after each round of edits.
 */
#include "discrim/axis_dialogues.h"

#include <algorithm>

#include "console/keyboard.h"
#include "console/text.h"
#include "core/data/recalculation.h"
#include "core/widgets/frame.h"

namespace gorvan::discrim {
namespace {

constexpr int kNumberLength = 10;

bool AskAxisRange(const DisplaySettings& display, const FreePlotManner& manner, char letter, int col,
                  Extent values, Axis& axis) {
  const std::string name(1, letter);
  PrintAt("Lowest  " + name + "-value:" + SpacedShortest(axis.ValueAt(values.low)), 11, col,
          display.headingAttr);
  PrintAt("Highest " + name + "-value:" + SpacedShortest(axis.ValueAt(values.high)), 12, col,
          display.headingAttr);

  const Extent offered = axis.log ? OfferedLogEnds(values) : OfferedLinearEnds(values, manner.wholeEnds);
  const auto toAxis = [&](float typed, bool upper) {
    if (!axis.log) return typed;
    // A value of zero or less has no logarithm, so that end falls back to the data's own, which is
    // already a position. On a logarithmic axis, 100 becomes 2, while 0 typed as the lower end
    // becomes values.low.
    return typed > 0 ? SafeLog10(typed) : upper ? values.high : values.low;
  };
  FieldLayout field{14, col + 9, kNumberLength, manner.numberFields, display.inputAttr, display.bannerAttr};
  const auto ends =
      AskEnds(display, name, col, field, {axis.ValueAt(offered.low), axis.ValueAt(offered.high)}, toAxis);
  // Nothing has been stored yet, so giving up leaves this axis as it was.
  if (!ends) return false;
  axis.min = ends->low;
  axis.max = ends->high;
  // AskEnds worked on its own copy of the field, so the row and column are set here for the step,
  // below the two rows of the ends.
  field.row = 17;
  field.col = col + 19;
  if (!axis.log) axis.step = AskStep(display, letter, col, field, *ends);
  return true;
}

void ShowAxis(const DisplaySettings& display, const std::string& name, int col, const Axis& axis) {
  const auto show = [&](int row, const std::string& text) {
    // Cut at the right edge of the screen, which a label of 40 characters would pass in the
    // right-hand column.
    PrintAt(LeftPart(text, kScreenColumns - col), row, col, display.normalAttr);
  };
  show(6, name + " label: " + Fit(axis.label, 40));
  show(8, name + " min:  " + SpacedShortest(axis.ValueAt(axis.min)));
  show(10, name + " max:  " + SpacedShortest(axis.ValueAt(axis.max)));
  if (!axis.log) show(12, name + " step: " + SpacedShortest(axis.step));
  show(14, axis.log ? "Log:     YES" : "Log:     NO");
}

void EditAxis(const DisplaySettings& display, int col, FieldKind endFields, Axis& axis) {
  constexpr int kLabelLength = 20;
  const FieldResult label =
      EditField(axis.label, TextField(display, 7, col, kLabelLength, display.bannerAttr));
  // The field holds only the first 20 characters, so the comparison is with that part. An
  // untouched longer label thus keeps its tail, and Esc or an empty field also keeps the old
  // label.
  const bool changed = label.text != TrimRight(LeftPart(axis.label, kLabelLength));
  if (changed && !label.Cancelled() && !label.text.empty()) axis.label = TrimBoth(label.text);

  // The fields lie one row below the lines of ShowAxis: the lower end on row 9, the upper on row
  // 11.
  for (int row = 9; float* end : {&axis.min, &axis.max}) {
    const float shown = axis.ValueAt(*end);
    const float typed =
        EditNumber(shown, {row, col, kNumberLength, endFields, display.inputAttr, display.bannerAttr}).value;
    // An end that was not changed is not converted back, so repeated visits cannot shift it by
    // rounding.
    if (typed != shown) *end = axis.PositionOf(typed);
    row += 2;
  }
  if (!axis.log)
    axis.step = EditNumber(axis.step, TextField(display, 13, col, kNumberLength, display.bannerAttr)).value;

  const std::string log = EditField("", CapitalsField(display, 15, col, 1, display.bannerAttr)).text;
  // An empty answer keeps the scale, Y makes it logarithmic, and any other answer makes it linear.
  if (log.empty()) return;
  axis.log = log == "Y";
  PrintAt(axis.log ? "YES" : "NO", 15, col, display.bannerAttr);
}

}  // namespace

// Asks for both ends until they differ, and returns them in ascending order, so 10 and then 2 give
// 2 to 10. Equal ends bring the same offer again. Esc counts only when the ends are equal: it then
// gives nothing, while two different ends are returned even after Esc.
std::optional<Extent> AskEnds(const DisplaySettings& display, std::string_view what, int labelCol,
                              FieldLayout field, Extent offered,
                              const std::function<float(float, bool)>& toAxis) {
  const int firstRow = field.row;
  for (bool escaped = false; !escaped;) {
    const auto ask = [&](bool upper) {
      // Reckoned from the first row, so that a second round uses the same two rows.
      field.row = firstRow + (upper ? 1 : 0);
      PrintAt((upper ? "End " : "Begin ") + std::string(what) + ':', field.row, labelCol,
              display.headingAttr);
      const EditedNumber typed = EditNumber(upper ? offered.high : offered.low, field);
      escaped = escaped || typed.cancelled;
      return toAxis ? toAxis(typed.value, upper) : typed.value;
    };
    // Separate statements fix the order of the questions, which function arguments would leave
    // open.
    const float begin = ask(false);
    const float end = ask(true);
    if (begin != end) return Extent{std::min(begin, end), std::max(begin, end)};
  }
  return std::nullopt;
}

float AskStep(const DisplaySettings& display, char axisLetter, int labelCol, const FieldLayout& field,
              Extent ends) {
  PrintAt(axisLetter + std::string(" axis tic factor:"), field.row, labelCol, display.headingAttr);
  const float step = EditNumberField("", field).Number();
  // A step of 0 is replaced by a tenth of the range: ends of 0 and 50 give 5. As AskEnds returns
  // ends that differ, the range is not empty.
  return step != 0 ? step : static_cast<float>((AsTyped(ends.high) - AsTyped(ends.low)) / 10);
}

bool AskAxisRanges(const DisplaySettings& display, const FreePlotManner& manner, Extent x, Extent y,
                   PlotRecord& plot) {
  // Clears the rows of the questions for both axes: the ends on 14 and 15, the step on 17.
  ClearBox({14, 2, 17, kScreenColumns - 1}, display.normalAttr);
  PrintAt("ALT-C clears the line", 20, 4, display.headingAttr);
  // When the user gives up on X, Y is not asked. When the user gives up on Y, the new X range is
  // already in the plot and stays there.
  return AskAxisRange(display, manner, 'X', 3, x, plot.x) &&
         AskAxisRange(display, manner, 'Y', 35, y, plot.y);
}

void ReviewParameters(SharedData& shared, const FreePlotManner& manner, PlotRecord& plot) {
  const DisplaySettings& display = shared.display;
  for (;;) {
    DrawMainFrame(shared, manner.title);
    PrintAt(manner.parameterHeading, 4, 10, display.headingAttr);
    // X must be drawn first: its label line runs from column 3 to column 51 and so reaches over
    // the start of Y's at 43.
    ShowAxis(display, "X", 3, plot.x);
    ShowAxis(display, "Y", 43, plot.y);
    PrintAt("Any changes? (y/[n])", 23, 20, display.headingAttr);
    if (!WaitYesNo(Default::No)) return;
    EditAxis(display, 12, manner.numberFields, plot.x);
    EditAxis(display, 52, FieldKind::Text, plot.y);
  }
}

}  // namespace gorvan::discrim
