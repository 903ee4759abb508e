/*
 * Shows the settings of the Y and X axes side by side and lets the user go through them again and
 * again. Each round redraws both columns from the current values and asks whether to change
 * anything; a no ends the screen, a yes runs through the fields of Y and then of X. Edits go
 * straight into the caller's axes.
 */
#include "models/mixing_axes_screen.h"

#include "console/keyboard.h"
#include "console/text.h"
#include "core/widgets/frame.h"

namespace gorvan::models {
namespace {

struct AxisColumn {
  std::string letter;
  int col;
  int logFieldWidth;
};

std::string YesOrNo(bool yes) { return yes ? "YES" : "NO"; }

void ShowAxis(const DisplaySettings& display, const AxisColumn& place, const Axis& axis) {
  const std::string lines[] = {
      place.letter + " label: " + axis.label, "  " + place.letter + " min:" + SpacedShortest(axis.min),
      "  " + place.letter + " max:" + SpacedShortest(axis.max),
      ' ' + place.letter + " step:" + SpacedShortest(axis.step), "    Log: " + YesOrNo(axis.log)};
  // The row grows before each print, so the lines stand on rows 6, 8, 10, 12 and 14; EditAxis puts
  // its fields on the odd rows just below them.
  for (int row = 4; const std::string& line : lines) PrintAt(line, row += 2, place.col, display.normalAttr);
}

void EditAxis(const DisplaySettings& display, const AxisColumn& place, Axis& axis) {
  constexpr int kNumberLength = 10;
  const int col = place.col + 9;
  const FieldResult label = EditField(axis.label, TextField(display, 7, col, 20, display.bannerAttr));
  if (!label.Cancelled() && !label.text.empty()) axis.label = TrimBoth(label.text);

  const auto edit = [&](float value, int row, float ifBlank) {
    const EditedNumber field =
        EditNumber(value, NumberField(display, row, col, kNumberLength, display.bannerAttr));
    return field.blank ? ifBlank : field.value;
  };
  // A blank limit means 0, but a blank step keeps the old step.
  axis.min = edit(axis.min, 9, 0);
  axis.max = edit(axis.max, 11, 0);
  axis.step = edit(axis.step, 13, axis.step);

  const FieldResult log =
      EditField("", CapitalsField(display, 15, col, place.logFieldWidth, display.bannerAttr));
  // An empty reply leaves the scale as it was. Otherwise only a leading Y turns the logarithm on,
  // and other text turns it off.
  if (log.text.empty()) return;
  axis.log = log.text.starts_with('Y');
  PrintAt(YesOrNo(axis.log), 15, col, display.bannerAttr);
}

}  // namespace

void EditMixingAxes(SharedData& shared, Axis& y, Axis& x) {
  const DisplaySettings& display = shared.display;
  const AxisColumn yPlace{"Y", 3, 2}, xPlace{"X", 43, 1};
  for (;;) {
    DrawMainFrame(shared, "Firrow");
    PrintAt("Parameters for Wennet graph", 4, 10, display.headingAttr);
    ShowAxis(display, yPlace, y);
    ShowAxis(display, xPlace, x);
    PrintAt("Any more changes? (y/[n])", display.textLines - 2, 20, display.headingAttr);
    if (!WaitYesNo(Default::No)) return;
    EditAxis(display, yPlace, y);
    EditAxis(display, xPlace, x);
  }
}

}  // namespace gorvan::models
