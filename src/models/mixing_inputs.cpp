/*
 * Runs the screens on which the end members, the norms and the mixing interval of a model are
 * typed in, changed and shown. EnterEndMembers asks for the names first, then fills a grid with a
 * row for each shown quantity and three columns of values, and can hand over to ChangeMixingValues
 * for corrections. EnterMixingInterval sets the range of Z and the number of steps. The entries go
 * straight into the caller's MixingModel, whose Quantities() supplies the rows of the grids.
 */
#include "models/mixing_inputs.h"

#include <cstdlib>

#include "console/item_reader.h"
#include "console/rounding.h"
#include "console/speaker.h"
#include "console/text.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"

namespace gorvan::models {
namespace {

// Of the values in end member 1, in end member 2, and of the norms.
constexpr std::array<int, 3> kValueColumns = {21, 41, 61};
constexpr int kColumnWidth = 20;
constexpr int kNumberLength = 10;

// In double precision. The field's own reading is 0 for what is no number or is out of all proportion.
double TypedNumber(const FieldResult& field) {
  // A typed 0, a blank field and unreadable text all come out as 0, so the callers cannot tell
  // them apart.
  return field.Number() == 0 ? 0 : std::strtod(field.text.c_str(), nullptr);
}

std::string ValueText(double value) { return ListingNumber(value, "######.#####"); }

void ClearRows(const DisplaySettings& display, int first, int last) {
  // The first and the last screen column are left out, so that the sides of the frame stay.
  ClearBox({first, 2, last, kScreenColumns - 1}, display.normalAttr);
}

void Prompt(const DisplaySettings& display, std::string_view text, int row, int col) {
  ClearRows(display, row, row);
  PrintAt(text, row, col, display.headingAttr);
}

FieldResult AskNumber(const DisplaySettings& display, std::string_view text, int row, int col,
                      int width = kNumberLength) {
  return EditField(text, NumberField(display, row, col, width, display.normalAttr));
}

FieldResult AskName(const DisplaySettings& display, const std::string& whose, int row, int col, int width) {
  Prompt(display, "Enter name of " + whose, display.textLines - 3, 20);
  FieldResult field = EditField("", TextField(display, row, col, width, display.normalAttr));
  // Only the text is trimmed. The result still tells whether the user cancelled, which
  // EnterEndMembers checks for the end members and the Y axis.
  field.text = TrimBoth(field.text);
  return field;
}

bool AskForChanges(const DisplaySettings& display, int row) {
  // The cleared rows hold the last prompts, and both callers put the question on one of these
  // rows, so the clearing has to come first.
  ClearRows(display, display.textLines - 6, display.textLines - 3);
  PrintAt("Any changes? (y/[n])", row, 20, display.headingAttr);
  return WaitYesNo(Default::No);
}

// Three rows from `row` on. `title` is followed by the end member's number.
void PrintColumnHeads(const DisplaySettings& display, int row, const std::string& title,
                      const std::array<std::string, 2>& names) {
  for (const int i : {0, 1}) {
    PrintAt(title + std::to_string(i + 1), row, kValueColumns[i], display.headingAttr);
    PrintAt(names[i], row + 1, kValueColumns[i], display.normalAttr);
  }
  PrintAt("Variable", row + 1, 3, display.normalAttr);
  PrintAt("Norm", row + 1, kValueColumns[MixedQuantity::kNorm], display.normalAttr);
  PrintAt(Rule(76), row + 2, 3, display.normalAttr);
}

FieldResult AskVariableName(const DisplaySettings& display, const std::string& axis, int row) {
  // A full field ends by itself, and the Enter after it would answer the next question.
  constexpr int kWidth = 13;  // one more than the longest name, "Fe2O3*/Al2O3"
  PrintAt(axis, row, 3, display.headingAttr);
  return AskName(display, axis + " variable", row, 10, kWidth);
}

std::string NoSuchVariable(const std::string& name) {
  return QuotedText(name) + " is not the name of a variable.";
}

void ShowVariable(const DisplaySettings& display, const std::string& axis, int row,
                  const MixedVariable& mixed) {
  ClearRows(display, row, row);
  PrintAt(axis + ' ' + mixed.quantity.name, row, 3, display.normalAttr);
  if (mixed.denominator.Shown()) PrintAt("denom  " + mixed.denominator.name, row + 1, 3, display.normalAttr);
  if (mixed.InSamples()) return;
  const std::string& name = mixed.quantity.name;
  // When the quantity's variable is 0, the part before the slash is named, "Zr" for "Zr/Y"; a name
  // without a slash is given whole, since find then returns npos. Otherwise the denominator is
  // named.
  ReportProblem(display, {NoSuchVariable(mixed.quantity.variable == 0 ? name.substr(0, name.find('/'))
                                                                      : mixed.denominator.name),
                          "The curve will be drawn without samples."});
}

void AskValues(const DisplaySettings& display, MixingModel& model) {
  for (int column = 0; column < std::ssize(kValueColumns); ++column) {
    const bool norms = column == MixedQuantity::kNorm;
    Prompt(display,
           norms ? "Enter normalization values"
                 : "Enter data values for Endmember " + SpacedShortest(column + 1),
           display.textLines - 5, 3);
    for (int row = 10; MixedQuantity * quantity : model.Quantities()) {
      // The row advances before the test, so a hidden quantity leaves its row empty. The fields
      // must meet the rows where ShowVariable has written: Y on 11, its denominator on 12, X on 13
      // and its denominator on 14. This rests on the order of Quantities().
      ++row;
      if (!quantity->Shown()) continue;
      Prompt(display, (norms ? "Enter norm value for " : "Enter value for ") + quantity->name,
             display.textLines - 3, 3);
      // The last field stops short of the frame.
      const double value =
          TypedNumber(AskNumber(display, "", row, kValueColumns[column], kColumnWidth - (norms ? 1 : 0)));
      // A norm left blank or typed as 0 becomes 1; an end member's 0 stays 0.
      quantity->values[column] = norms && value == 0 ? 1 : value;
    }
  }
}

void ChangeValue(const DisplaySettings& display, MixedQuantity& quantity, int column, int row) {
  double& value = quantity.values[column];
  Prompt(display, "press <ESC> for no change", display.textLines - 6, 3);
  Prompt(display, "Current value for " + quantity.name + " :" + SpacedShortest(static_cast<float>(value)),
         display.textLines - 4, 3);
  Prompt(display, "Enter new value:", display.textLines - 3, 3);
  // The field may not hold every digit, and merely passing through it must lose none.
  const std::string shown = Shortest(static_cast<float>(value), kNumberLength);
  const FieldResult field = AskNumber(display, shown, display.textLines - 3, 20);
  // A blank keeps the old value, so a 0 has to be typed. Leaving here also skips the reprint
  // below.
  if (field.Cancelled() || field.text.empty()) return;
  // Thus 0.123456789012 stays whole when Enter is pressed on its shortened text, because the text
  // is read back only if it was changed.
  if (field.text != shown) value = TypedNumber(field);
  PrintAt(Fit(ValueText(value), kColumnWidth - 1), row, kValueColumns[column], display.headingAttr);
}

template <typename Test>
double AskLimit(const DisplaySettings& display, std::string_view question, int row, std::string_view usual,
                Test acceptable) {
  // The tune plays only between two tries. The loop ends with an acceptable number and in no other
  // way, so the test must leave room for at least one.
  for (;; PlayTune(kWarningTune)) {
    Prompt(display, question, row, 3);
    if (const double limit = TypedNumber(AskNumber(display, usual, row, 52)); acceptable(limit)) return limit;
  }
}

}  // namespace

void EnterEndMembers(SharedData& shared, MixingModel& model) {
  const DisplaySettings& display = shared.display;
  DrawMainFrame(shared, "Firrow");
  PrintHeading(display, "Input of values of variables");
  PrintColumnHeads(display, 7, "End Member ", {});
  // The names are held here until Y has been asked for as well, so that cancelling any of the
  // first three questions leaves the model as it was.
  std::array<std::string, 2> names;
  for (const int i : {0, 1}) {
    const FieldResult name =
        AskName(display, "Endmember" + SpacedShortest(i + 1), 8, kValueColumns[i], kColumnWidth);
    if (name.Cancelled()) return;
    names[i] = name.text;
  }
  const FieldResult yName = AskVariableName(display, "Y axis", 11);
  if (yName.Cancelled()) return;

  model.endMemberNames = names;
  model.y = MatchMixedVariable(shared.variableNames, yName.text);
  // A Y variable that is not in the samples is still accepted if it has a denominator, so a ratio
  // can be mixed without samples. With neither, the flag goes false, and the menu entries that
  // need end members refuse to run.
  model.endMembersEntered = model.y.InSamples() || model.y.denominator.Shown();
  if (!model.endMembersEntered) return ReportProblem(display, {NoSuchVariable(yName.text)});
  ShowVariable(display, "Y axis", 11, model.y);

  const std::string xName = AskVariableName(display, "X axis", 13).text;
  // Without a name, X takes the variable of Y. X is not tested as Y is: one that the samples lack
  // only brings the message from ShowVariable.
  model.x = MatchMixedVariable(shared.variableNames, xName.empty() ? yName.text : xName);
  ShowVariable(display, "X axis", 13, model.x);

  AskValues(display, model);
  if (AskForChanges(display, display.textLines - 4)) ChangeMixingValues(shared, model);
}

void ChangeMixingValues(SharedData& shared, MixingModel& model) {
  constexpr int kFirstRow = 10;
  const DisplaySettings& display = shared.display;
  do {
    DrawMainFrame(shared, "Firrow");
    PrintAt("Change Variable Values", 5, 10, display.headingAttr);
    PrintColumnHeads(display, 7, "Endmember", model.endMemberNames);
    std::vector<MixedQuantity*> shown;
    for (int number = 0; MixedQuantity * quantity : model.Quantities()) {
      // The number counts hidden quantities too, while the rows close up: if only the second is
      // hidden, numbers 1 and 3 stand on rows 10 and 11.
      ++number;
      if (!quantity->Shown()) continue;
      const int row = kFirstRow + static_cast<int>(shown.size());
      shown.push_back(quantity);
      PrintAt(SpacedShortest(number) + "  " + quantity->name, row, 3, display.normalAttr);
      for (int column = 0; const double value : quantity->values)
        PrintAt(SpacedShortest(static_cast<float>(value)), row, kValueColumns[column++], display.normalAttr);
    }
    for (int column = 0; column < std::ssize(kValueColumns); ++column) {
      // The rows follow the order of `shown`, so that ChangeValue reprints each value where the
      // loop above has put it.
      for (int row = kFirstRow; MixedQuantity * quantity : shown)
        ChangeValue(display, *quantity, column, row++);
    }
  } while (AskForChanges(display, display.textLines - 5));
}

void EnterMixingInterval(SharedData& shared, MixingModel& model) {
  static constexpr std::pair<int, const char*> kExplanation[] = {
      {6, "Z is the composition of the mix and varies from 0 to 100"},
      {8, "Where:"},
      {10, "   Z =    0  --> mix composition   100% Endmember 1"},
      {11, "                                     0% Endmember 2"},
      {13, "   Z = 37.5  --> mix composition  62.5% Endmember 1"},
      {14, "                                  37.5% Endmember 2"},
      {16, "   Z =  100  --> mix composition     0% Endmember 1"},
      {17, "                                   100% Endmember 2"},
  };
  const DisplaySettings& display = shared.display;
  DrawMainFrame(shared, "Firrow");
  PrintAt("Input of Mixing Interval and Number of Increments", 4, 10, display.headingAttr);
  for (const auto& [row, text] : kExplanation) PrintAt(text, row, 3, display.normalAttr);

  // The lower limit has to stay below 100, or the next question, which wants more than the lower
  // limit and at most 100, would have no acceptable answer.
  const double lower =
      AskLimit(display, "Lower limit of mixing-interval (min value of Z):", display.textLines - 6, "0",
               [](double limit) { return limit >= 0 && limit < 100; });
  const double upper =
      AskLimit(display, "Upper limit of mixing-interval (max value of Z):", display.textLines - 5, "100",
               [&](double limit) { return limit > lower && limit <= 100; });
  // Z is typed in percent and stored as a fraction: 37.5 becomes 0.375. ShowMixingParameters
  // multiplies by 100 again.
  model.zMin = lower / 100;
  model.zMax = upper / 100;
  Prompt(display, "Number of steps (max = 100):", display.textLines - 3, 3);
  const int steps = Nearest(TypedNumber(AskNumber(display, "100", display.textLines - 3, 32)));
  // Anything outside 1 to kMostMixingSteps, a blank or 0 included, gives the greatest number of
  // steps. The count is therefore above 0 from here on, which the menu takes as the sign that the
  // interval has been entered.
  model.stepCount = steps >= 1 && steps <= kMostMixingSteps ? steps : kMostMixingSteps;
}

void ShowMixingParameters(SharedData& shared, const MixingModel& model) {
  const DisplaySettings& display = shared.display;
  DrawMainFrame(shared, "Firrow");
  PrintAt("Parameters for Firrow", 4, 10, display.headingAttr);
  PrintColumnHeads(display, 6, "End Member ", model.endMemberNames);
  for (int row = 9; const MixedQuantity* quantity : model.Quantities()) {
    if (!quantity->Shown()) continue;
    PrintAt(quantity->name, row, 3, display.normalAttr);
    for (int column = 0; const double value : quantity->values)
      PrintAt(LeftPart(ValueText(value), kColumnWidth - 1), row, kValueColumns[column++], display.normalAttr);
    // Only a shown quantity takes up a row; four of them would fill rows 9 to 12, just above the
    // heading on row 13.
    ++row;
  }
  PrintAt("Mixing Interval:", 13, 3, display.headingAttr);
  PrintAt("  Minimum: " + ListingNumber(model.zMin * 100, "###.###"), 15, 3, display.normalAttr);
  PrintAt("  Maximum: " + ListingNumber(model.zMax * 100, "###.###"), 16, 3, display.normalAttr);
  PrintAt("Intervals:" + SpacedShortest(model.stepCount), 17, 3, display.normalAttr);
  Prompt(display, "                 Press any key to continue...", display.textLines - 3, 3);
  WaitKey();
}

}  // namespace gorvan::models
