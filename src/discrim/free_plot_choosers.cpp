/*
 * Holds the dialogues in which a free plot is set up, and the panel that shows the result. A
 * variable is picked from a list and then given a factor, a plot type is picked by its digit, and
 * both are written through references into the caller's choices. The panel reads the same choices
 * back and lists the variables that the type uses.
 */
#include "discrim/free_plot_choosers.h"

#include "console/keyboard.h"
#include "console/speaker.h"
#include "console/text.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"

namespace gorvan::discrim {
namespace {

std::string Description(const PlotColumns& columns, const AxisChoice& choice) {
  if (!choice.column) return "";
  const std::string factor =
      choice.factor == 1 ? "" : (choice.divide ? " /" : " *") + SpacedShortest(choice.factor);
  return columns[*choice.column].name + factor;
}

}  // namespace

void ChooseAxisVariable(const DisplaySettings& display, const PlotColumns& columns, FieldKind factorField,
                        AxisChoice& choice) {
  ClearBox({3, 2, 24, 49}, display.normalAttr);
  PrintAt("Extra Miscellaneous Stuff is at the end (Press <END>)", 3, 3, display.headingAttr);
  std::vector<std::string> names;
  for (const PlotColumn& column : columns) names.push_back(column.name);
  const auto [column, key] = MenuSelect(display, names, {4, 3, 15, display.textLines - 2});
  // Leaves before `choice` is touched; the second test also keeps `names[column]` from indexing an
  // empty list.
  if (key == Key::Esc || names.empty()) return;

  PrintAt(LeftPart(names[column], 47), 13, 3, display.headingAttr);
  PrintAt("Use the following formats:", 15, 3, display.normalAttr);
  PrintAt("*nnn : to multiply by factor nnn", 16, 3, display.normalAttr);
  PrintAt("/nnn : to divide by factor nnn", 17, 3, display.normalAttr);
  PrintAt("-nnn : to invert value and multiply by nnn", 18, 3, display.normalAttr);
  PrintAt("Enter: ", 19, 3, display.headingAttr);
  // What follows the sign must be a plain number: "*1,5" is not taken for *1. Esc leaves it out.
  Field field("", {19, 10, 10, factorField, display.inputAttr, display.bannerAttr});
  std::string entry;
  std::optional<float> factor;
  for (;; PlayTune(kWarningTune)) {
    const FieldResult typed = field.Edit();
    entry = TrimBoth(typed.text);
    // Strips one leading sign, `/` or `*`. A minus stays in the number, since a negative factor is
    // what tells `SeriesOf` to invert: "-5" gives -5, "/1000" gives 1000 with `divide` set.
    const std::string number =
        TrimBoth(entry.substr(entry.starts_with('/') || entry.starts_with('*') ? 1 : 0));
    // An empty or cancelled entry falls back to 0, so it ends the loop; other text that is no
    // number leaves `factor` empty, and the tune sounds before the next attempt.
    factor = number.empty() || typed.Cancelled() ? ParseNumber(number).value_or(0) : ParseNumber(number);
    if (factor) break;
  }
  const bool divide = entry.starts_with('/');
  // 0 stands for "no factor" and becomes 1, which leaves the values as they are and also rules out
  // a division by 0.
  choice = {column, *factor == 0 ? 1 : *factor, divide};
}

void SelectPlotType(const DisplaySettings& display, PlotType& type) {
  ClearWorkArea(display);
  PrintAt("PLOT SELECTION", 4, 35, display.headingAttr);
  // `row` is a copy that moves down with the lines, so the digits land one blank row below the
  // sketch.
  const auto sketch = [&](int row, const std::vector<std::string>& lines, std::string_view digits) {
    for (const std::string& line : lines) PrintAt(line, row++, 15, display.normalAttr);
    PrintAt(digits, row + 1, 15, display.headingAttr);
  };
  // clang-format off
  sketch(7, {R"(   |          y        |           |           |   )",
             R"( y |         / \     y |       y/w |       y/w |   )",
             R"(   |___     /___\      |___        |___        |___)",
             R"(     x      x   z       x/z          x          x/z)"},
               "     1        2          3           4           5 ");
  sketch(14, {"                       |           |           |   ",
              "                     y |       y+w |       y+w |   ",
              "                       |___        |___        |___",
              "                        x+z          x          x+z"},
              "                         6           7           8 ");
  // clang-format on
  PrintAt("Select a plot: ", display.textLines - 3, 3, display.inputAttr);
  // Not among the digits on offer, so it can mean that the type stays as it was.
  constexpr char kUnchanged = '0';
  // Digit 1 is index 0 and digit 8 is index 7, so the sketches above must keep the order of
  // `kPlotTypes`.
  if (const char digit = WaitChoice("12345678", kUnchanged, kUnchanged); digit != kUnchanged)
    type = kPlotTypes[digit - '1'];
}

void ShowStatusPanel(const DisplaySettings& display, const PlotColumns& columns, const PlotType& type,
                     const AxisChoices& choices) {
  // Each item takes two rows. "X/Z - Y/W" shows the type and four variables, rows 4 to 13.
  int row = 4;
  const auto show = [&](const std::string& caption, const std::string& value) {
    PrintAt(caption, row++, 59, display.normalAttr);
    PrintAt(LeftPart(value, 20), row++, 60, display.headingAttr);
  };
  show("Plot Type:", type.name);
  for (const int axis : {kX, kY, kZ, kW}) {
    // The letter is picked by the value of the axis, which relies on `kX` to `kW` being 0 to 3.
    if (type.Uses(axis)) show("XYZW"[axis] + std::string(" Variable:"), Description(columns, choices[axis]));
  }
}

}  // namespace gorvan::discrim
