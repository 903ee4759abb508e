/*
 * Provides the screens for a table's decimal places, printed categories and ratios. They change
 * the caller's data directly, answer by answer, so there is nothing to confirm at the end, and
 * leaving a screen keeps what was entered. Most are loops that draw the current state, ask for one
 * change and draw again. Numbers shown to the user start at 1, which leaves 0 free to mean
 * leaving, and are lowered by one where they index a list that starts at 0.
 */
#include "editor/table_settings.h"

#include <algorithm>
#include <limits>

#include "console/text.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"
#include "core/widgets/message_box.h"
#include "editor/prompts.h"

namespace gorvan::editor {
namespace {

// Ratios are made of the variables up to the stable isotopes.
int LastRatioVariable(const SharedData& shared) {
  // Groups count from 0, so this is the tenth. The ratio screens offer variables 1 up to its last
  // one, which leaves out the two groups behind it.
  constexpr int kStableIsotopes = 9;
  return shared.groups[kStableIsotopes].last;
}

void AskDecimalsOf(SharedData& shared, int variable) {
  int& decimals = shared.decimalPlaces[variable];
  // Named so that it lives until the end of the function and the question stays on the screen
  // while WaitDecimals waits for the key.
  const MessageBox box(shared.display,
                       Lines({shared.variableNames[variable] +
                                  "   number of decimal places:" + SpacedShortest(decimals) + Blanks(6),
                              "Enter number of decimal places (0-6):"}));
  decimals = WaitDecimals(decimals);
}

void SetGroupDecimals(SharedData& shared, const VariableGroup& group) {
  const DisplaySettings& display = shared.display;
  ClearWorkArea(display);
  PrintHeading(display, group.name);
  // Reads the decimal places at each call, so a line made after a correction shows the new number.
  // Its 15 + 2 characters match the width of 17 given below.
  const auto line = [&](int variable) {
    return Fit(shared.variableNames[variable], 15) + FormatNumber(shared.decimalPlaces[variable], "##");
  };
  std::vector<int> variables;
  for (int variable = group.first; variable <= group.last; ++variable) variables.push_back(variable);
  OfferCorrections(display, variables, {6, 3, 17, display.textLines - 2}, line,
                   [&](int variable) { AskDecimalsOf(shared, variable); });
}

void SetRatioDecimals(const DisplaySettings& display, std::vector<Ratio>& ratios) {
  // Can be taken once, as this screen changes the decimals of ratios but never adds or removes
  // one.
  const int count = static_cast<int>(ratios.size());
  for (;;) {
    ClearScreen(display.normalAttr);
    PrintAt("Ratio print defaults", 1, 1, display.bannerAttr);
    if (ratios.empty()) {
      Notify(display, {"No ratios have been created.....Press any key to continue "});
      return;
    }
    for (int i = 0; i < count; ++i) {
      PrintAt(FormatListing(R"(## - \           \ : ##)", {i + 1, ratios[i].Label(), ratios[i].decimals}),
              2 + i, 1, display.normalAttr);
    }
    // A cancelled question counts as 0 and leaves the screen. Other answers run from 1 to count,
    // so number - 1 is a valid index.
    const int number =
        AskInteger(display, "Enter number of ratio that you wish to change (0 to exit) ", 0, count)
            .value_or(0);
    if (number == 0) return;
    Ratio& ratio = ratios[number - 1];
    const std::string prompt = "Enter number of decimal places for " + ratio.Label() + " (0-6): ";
    // Cancelling here keeps the old number of decimals and returns to the list.
    ratio.decimals = AskInteger(display, prompt, 0, kMostDecimals).value_or(ratio.decimals);
  }
}

void ShowRatioScreen(const SharedData& shared, const std::vector<Ratio>& ratios) {
  constexpr int kVariablesPerRow = 5;
  constexpr int kRatiosPerRow = 3;
  const DisplaySettings& display = shared.display;
  ClearScreen(display.normalAttr);
  PrintAt("Creation of Ratios", 1, 1, display.headingAttr);
  int row = 3;
  for (int i = 0; i < LastRatioVariable(shared); ++i) {
    const std::string item = FormatListing(R"(## - \     \  )", {i + 1, shared.variableNames[i + 1]});
    // The row is kept after the loop, to place the ratios below the last variable. At a width of
    // 14, the seventh variable (i = 6) goes to row 4, column 15.
    row = 3 + i / kVariablesPerRow;
    PrintAt(item, row, 1 + i % kVariablesPerRow * StringLength(item), display.normalAttr);
  }
  if (ratios.empty()) return;

  // The two empty lines give way as the list grows, so that no variable scrolls out of sight.
  const int count = static_cast<int>(ratios.size());
  // Rounds up, so that a row begun counts in full: 4 ratios give (4 + 2) / 3 = 2 rows.
  const int ratioRows = (count + kRatiosPerRow - 1) / kRatiosPerRow;
  // Normally two lines are left empty. On 25 lines, 10 ratios need 4 rows, so the heading goes no
  // lower than row 20, the ratios end on row 24 and the last line stays free for the question.
  row = std::min(row + 3, display.textLines - 1 - ratioRows);
  PrintAt("Ratios already set up :", row, 1, display.headingAttr);
  for (int i = 0; i < count; ++i) {
    const std::string item =
        FormatListing(R"(## - \         \ : ##    )", {i + 1, ratios[i].Label(), ratios[i].decimals});
    PrintAt(item, row + 1 + i / kRatiosPerRow, 1 + i % kRatiosPerRow * StringLength(item),
            display.normalAttr);
  }
}

// The rest of a ratio whose top is a variable's number, or -1; nothing when the user thinks again.
std::optional<Ratio> AskRatioWithTop(const SharedData& shared, int top) {
  const DisplaySettings& display = shared.display;
  const std::string prompt = "Top: " + SpacedShortest(top) + " Enter number of element on bottom: ";
  // The lowest bound lets negative numbers through, so that they, like 0 and a cancelled question,
  // mean a change of mind instead of being out of range.
  const int bottom =
      AskInteger(display, prompt, std::numeric_limits<int>::min(), LastRatioVariable(shared)).value_or(0);
  // A variable over itself is turned down as well. A reciprocal cannot be caught by this test,
  // since its top is -1 and the bottom is above 0 here.
  if (bottom <= 0 || bottom == top) return std::nullopt;
  const auto decimals = AskInteger(display, "Enter number of decimal places (0-6) ", 0, kMostDecimals);
  if (!decimals) return std::nullopt;
  // The ratio keeps names, not numbers, and they are looked up again when the table is made. The
  // sign is tested first because -1 is no index into the names.
  return Ratio{top < 0 ? kReciprocal : shared.variableNames[top], shared.variableNames[bottom], *decimals};
}

}  // namespace

void SetTableDecimals(EditorState& state) {
  SharedData& shared = state.shared;
  // The place in this list is used directly as an index into the groups, so the order must be that
  // of the groups, with the ratios last at kRatioCategory, 12.
  const std::vector<std::string> categories = {"Majors",
                                               "Transition Metals",
                                               "Granitoids",
                                               "Misc Others",
                                               "Precious Metals",
                                               "Low Field Strength Elements",
                                               "High Field Strength Elements",
                                               "Rare Earths",
                                               "Halogens",
                                               "Stable Isotopes",
                                               "Radiogenics",
                                               "R/S Ratios",
                                               "Other Ratios"};
  // The chosen item is kept from round to round, so the list opens where the user left it.
  for (std::optional<int> category = 0;;) {
    DrawMainFrame(shared, kTitle);
    PrintHeading(shared.display, "Set/View Decimal Places");
    category = ChooseItem(shared.display, categories, {6, 3, 28, shared.display.textLines - 2}, *category);
    if (!category) return;
    if (*category == kRatioCategory) {
      SetRatioDecimals(shared.display, state.setup.ratios);
    } else {
      SetGroupDecimals(shared, shared.groups[*category]);
    }
  }
}

void SetPrintOptions(SharedData& shared, Categories& categories) {
  // In the order of Category, since the index selects the bit: entry 13 goes with
  // kMgNumberCategory and 14 with kDensityCategory. A new category needs its name here, as a
  // missing one would leave a null pointer.
  constexpr const char* kNames[kCategoryCount] = {"Majors",
                                                  "Transition Metals",
                                                  "Granitoids",
                                                  "Misc Others",
                                                  "Precious Metals",
                                                  "Low Field Elements",
                                                  "High Field Elements",
                                                  "Rare Earths",
                                                  "Halogens",
                                                  "Stable Isotopes",
                                                  "Radiogenics",
                                                  "R/S Ratios",
                                                  "Other Ratios",
                                                  "LOI and Mg no.",
                                                  "Density"};
  constexpr int kFirstRow = 7;
  const DisplaySettings& display = shared.display;
  for (;;) {
    DrawMainFrame(shared, kTitle);
    PrintAt(" Print Options:   -1 = Print Category, 0 = Do not print Category", 5, 2, display.headingAttr);
    for (int i = 0; i < kCategoryCount; ++i) {
      PrintAt(FormatListing(R"(## - \                  \: ##)", {i + 1, kNames[i], categories[i] ? -1 : 0}),
              kFirstRow + i, 3, display.normalAttr);
    }
    PrintAt(" 0 - Exit", kFirstRow + kCategoryCount, 3, display.normalAttr);
    const auto number = AskInteger(display, "Enter number of category that you wish to change (0 to end) ", 0,
                                   kCategoryCount);
    // Takes a cancelled question like 0, so the number has a value below. Entering 13 flips bit
    // 12, the ratios, and entering it again flips it back.
    if (number.value_or(0) == 0) return;
    categories.flip(*number - 1);
  }
}

void CreateRatios(EditorState& state) {
  const SharedData& shared = state.shared;
  std::vector<Ratio>& ratios = state.setup.ratios;
  for (;;) {
    ShowRatioScreen(shared, ratios);
    const auto top = AskInteger(shared.display, "Enter number of element on top (-1 for recip) (0 to end) ",
                                -1, LastRatioVariable(shared));
    if (top.value_or(0) == 0) return;
    // Tested only after the top has been asked for, so a full list can still be viewed and left
    // with 0.
    if (std::ssize(ratios) >= kMostRatios)
      return ReportProblem(shared.display, {"A table can have no more than 10 ratios."});
    // When the user thinks again nothing is added, and the screen is drawn anew for another try.
    if (const auto ratio = AskRatioWithTop(shared, *top)) ratios.push_back(*ratio);
  }
}

}  // namespace gorvan::editor
