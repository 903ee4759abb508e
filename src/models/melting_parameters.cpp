/*
 * Lets the user pick minerals and elements and type the percentages and concentrations that a run
 * needs, writing them straight into the caller's tables. The source and the liquid pass through
 * the same two functions, steered by a FractionScreens record: entry field by field, then a
 * correction list, then the check of the total. Percentages are typed as 0 to 100 and kept as
 * fractions of 1. Values are indexed by the number of the mineral or element, not by its place in
 * the used lists, so what was typed for an item stays when it is deselected. A failed check
 * returns false but does not undo the typing.
 */
#include "models/melting_parameters.h"

#include <functional>
#include <optional>
#include <string>

#include "console/speaker.h"
#include "console/text.h"
#include "core/data/recalculation.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"
#include "core/widgets/menu_loop.h"
#include "core/widgets/message_box.h"
#include "core/widgets/pick_list.h"

namespace gorvan::models {
namespace {

// Screen rows of the value lists: 6 to 22, which is 17 rows.
constexpr int kFirstRow = 6;
constexpr int kLastRow = 22;

// What tells the screens of the source mode from those of the liquid.
struct FractionScreens {
  // Pointer to member, so that a constant can name the vector before there is a table to take it
  // from.
  std::vector<float> MeltingTables::*fractions;
  const char* entryHeading;
  int entryTotalRow;
  const char* editHeading;
  int editTotalCol;
  const char* prompt;
  const char* complaint;
  bool fromSource = false;  // the liquid can only take what the source has
};

// Leaves fromSource false: when the source is typed, the liquid fractions may still be those of an
// earlier run and need not fit it yet.
constexpr FractionScreens kSource{.fractions = &MeltingTables::sourceFractions,
                                  .entryHeading = "Enter Weight Percentages for Source Rock",
                                  .entryTotalRow = 23,
                                  .editHeading = "Change Initial Weight Fractions (percent) in Source",
                                  .editTotalCol = 45,
                                  .prompt = "Enter initial weight fraction (in %) of ",
                                  .complaint = "** Your source rock does not add up to 100% ** "};

// Must be entered after the source, because fromSource compares the two.
constexpr FractionScreens kLiquid{.fractions = &MeltingTables::liquidFractions,
                                  .entryHeading = "Enter Liquid Fractions (in percent)",
                                  .entryTotalRow = 22,
                                  .editHeading = "Change Liquid Weight Fractions (percent) in Source",
                                  .editTotalCol = 40,
                                  .prompt = "Enter liquid fraction (in %) of ",
                                  .complaint = "** Your liquid does not add up to 100% ** ",
                                  .fromSource = true};

void ShowInstructions(const DisplaySettings& display, const std::string& heading, int col,
                      const std::vector<std::string>& hints) {
  ClearWorkArea(display);
  PrintHeading(display, heading);
  int row = kFirstRow;
  for (const std::string& hint : hints) PrintAt(hint, row++, col, display.headingAttr);
}

void ChooseUsed(const DisplaySettings& display, const std::string& kind,
                const std::vector<std::string>& names, std::vector<int>& used) {
  ShowInstructions(
      display, "Choose the " + kind + " that you wish to use", 40,
      {"Use the arrow keys to select,", "then press <SPACE> or <ENTER>.", "Press <INS> to select all.",
       "Press <DEL> to de-select all.", "Press <ESC> when finished."});
  // The former choice is handed in as the picked items, and the result replaces it. The result may
  // be empty, which callers have to test.
  used = PickItems(display, names, {.row = kFirstRow, .col = 3, .picked = used});
}

// What may be typed into a field, and what is said of anything else.
struct Admitted {
  float divisor;  // from the number typed to the value stored
  // Judges the stored value, not the typed one: 45 typed as a percentage is tested as 0.45.
  bool (*possible)(float);
  const char* complaint;
};

constexpr Admitted kPercent{100, IsFraction, "A share must lie between 0 and 100 %."};
constexpr Admitted kPpm{1, IsAmount, "A concentration must not be below 0."};

struct Spot {
  int row, col;
};

constexpr Spot kEntryComplaint{24, 4};  // below the fields and their total

// The number typed; nothing when the old value is to stay. A value that no rock can have is refused where
// the complaint goes, and the field is offered again with it, to be mended.
std::optional<float> AskValue(const DisplaySettings& display, float old, int row, int col, int width,
                              const Admitted& admitted, Spot complaint) {
  // Just as wide as the message, so that clearing it wipes nothing beside it: the 37 characters of
  // the percentage complaint, put at column 4, take columns 4 to 40.
  const Area complaintArea{complaint.row, complaint.col, complaint.row,
                           complaint.col + StringLength(admitted.complaint) - 1};
  // The old value is kept apart from the one on offer, because a cancel after a refused number has
  // to bring the old one back.
  for (float offered = old;;) {
    const EditedNumber field =
        EditNumber(offered, NumberField(display, row, col, width, display.headingAttr));
    // The cancel is tested first, so the user can leave even while the field holds a refused
    // number. Either way out also removes an earlier complaint.
    if (field.cancelled || admitted.possible(field.value / admitted.divisor)) {
      ClearBox(complaintArea, display.normalAttr);
      // Returned as typed; the caller divides by 100 where a fraction is stored.
      if (!field.cancelled) return field.value;
      // The field may still show a refused or half-typed number. The old value is cut and padded
      // to the full width, so that it covers all of it.
      PrintAt(PadRight(LeftPart(Shortest(old, width), width), width), row, col, display.headingAttr);
      return std::nullopt;
    }
    PlayTune(kWarningTune);
    PrintAt(admitted.complaint, complaint.row, complaint.col, display.warningAttr);
    offered = field.value;
  }
}

// Borrows a box beside the list: prompt in row 10, field in row 11, complaint in row 12, the hint
// on <ESC> in row 13. The whole box is cleared afterwards. An empty result means that the value
// stays.
std::optional<float> AskCorrection(const DisplaySettings& display, const std::string& prompt, float old,
                                   const Admitted& admitted) {
  constexpr Area kPlace{10, 30, 13, 79};
  PrintAt("Press <ESC> to cancel input.", kPlace.bottom, kPlace.left, display.headingAttr);
  PrintAt(LeftPart(prompt, kPlace.Width()), kPlace.top, kPlace.left, display.headingAttr);
  const std::optional<float> value =
      AskValue(display, old, kPlace.top + 1, kPlace.left, 15, admitted, {kPlace.top + 2, kPlace.left});
  ClearBox(kPlace, display.normalAttr);
  return value;
}

MenuPlace CorrectionPlace(const DisplaySettings& display) {
  return {kFirstRow, 3, 18, display.textLines - 2};
}

// Takes the stored fraction: 0.125 is shown as 12.5 %.
std::string PercentText(float fraction) { return FormatNumber(fraction * 100, "###.###"); }

void ShowTotal(const DisplaySettings& display, float total, int row, int col) {
  PrintAt("Total: " + PercentText(total) + '%', row, col, display.headingAttr);
}

// Shows the used minerals with their percentages for correction and judges the mode only when the
// user leaves the list, so the total may be off while several values are being changed.
// EnterFractions ends here too, which makes this the one place where a mode is accepted or
// refused.
bool EditFractions(SharedData& shared, MeltingTables& tables, const FractionScreens& screens) {
  const DisplaySettings& display = shared.display;
  // A reference into the tables: corrections take effect at once and stay there even when the
  // function returns false.
  std::vector<float>& fractions = tables.*screens.fractions;
  // Adds up the used minerals only; a fraction left over from a deselected mineral does not count.
  const auto showTotal = [&] {
    ShowTotal(display, SumOfUsed(fractions, tables.usedMinerals), kLastRow, screens.editTotalCol);
  };
  DrawMainFrame(shared, kMeltingTitle);
  ShowInstructions(display, screens.editHeading, 40,
                   {"Select Mineral Phase with arrow keys,", "then press <SPACE> or <ENTER>.",
                    "Press <ESC> when finished."});
  showTotal();
  OfferCorrections(
      display, tables.usedMinerals, CorrectionPlace(display),
      [&](int mineral) {
        return Fit(tables.mineralNames[mineral], 10) + ' ' + PercentText(fractions[mineral]);
      },
      [&](int mineral) {
        const std::string prompt = screens.prompt + tables.mineralNames[mineral];
        // Multiplying a stored float by 100 can bring up stray digits, so the offer is rounded to
        // the three decimals that the list shows. On <ESC> the stored value stays unrounded.
        if (const auto percent =
                AskCorrection(display, prompt, RoundTo(fractions[mineral] * 100, 3), kPercent))
          fractions[mineral] = *percent / 100;
        showTotal();
      });

  // Holds at most one complaint. The total is judged first, and only a mode that makes a whole is
  // searched for a mineral that melts without being in the source.
  std::optional<std::string> complaint;
  if (!MakesAWhole(fractions, tables.usedMinerals)) {
    complaint = screens.complaint;
  } else if (const auto absent = MeltsFromNothing(tables); absent && screens.fromSource) {
    complaint = "** " + TrimBoth(tables.mineralNames[*absent]) + " gives liquid but is not in the source ** ";
  }
  if (complaint) {
    // The other lines are padded to the width of the complaint, to cover the same columns.
    const int width = StringLength(*complaint);
    Warn(display, {*complaint, PadRight("   You have to re-enter the values.", width),
                   PadRight("      Press any key to continue", width)});
  }
  ClearWorkArea(display);
  return !complaint;
}

// Asks for the fractions one below the other with a running total, then passes on to the
// correction list, whose verdict it returns.
bool EnterFractions(SharedData& shared, MeltingTables& tables, const FractionScreens& screens) {
  // The last mineral then stands in row 21 at most, which keeps row 22 free for the liquid's
  // total.
  static_assert(kFirstRow + kMostMinerals <= kLastRow, "the minerals fit into one column");
  const DisplaySettings& display = shared.display;
  std::vector<float>& fractions = tables.*screens.fractions;
  DrawMainFrame(shared, kMeltingTitle);
  PrintAt(screens.entryHeading, 4, 4, display.normalAttr);
  int row = kFirstRow;
  for (const int mineral : tables.usedMinerals)
    PrintAt(LeftPart(tables.mineralNames[mineral], 15), row++, 4, display.headingAttr);

  // Back to the first row, so that the fields stand beside the names just printed.
  row = kFirstRow;
  float total = 0;
  for (const int mineral : tables.usedMinerals) {
    // On <ESC> the old fraction stays and still counts: answers of 60, 30 and 10 show totals of
    // 60, 90 and 100, and so does an <ESC> on a field that already held 30.
    if (const auto percent =
            AskValue(display, fractions[mineral] * 100, row++, 19, 10, kPercent, kEntryComplaint))
      fractions[mineral] = *percent / 100;
    total += fractions[mineral];
    ShowTotal(display, total, screens.entryTotalRow, 40);
  }
  // The total has not been judged up to here.
  return EditFractions(shared, tables, screens);
}

// Unlike the fractions, concentrations have no total to meet, so there is nothing to refuse at the
// end.
void EditConcentrations(const DisplaySettings& display, MeltingTables& tables) {
  std::vector<float>& ppm = tables.initialConcentrations;
  ShowInstructions(
      display, "Change Element Concentrations", 45,
      {"Select element with arrow keys,", "then press <SPACE> or <ENTER>.", "Press <ESC> when finished."});
  OfferCorrections(
      display, tables.usedElements, CorrectionPlace(display),
      [&](int element) {
        return Fit(tables.elementNames[element], 7) + FormatNumber(ppm[element], "#####.#####");
      },
      [&](int element) {
        const std::string prompt = "Enter concentration (in ppm) for " + tables.elementNames[element];
        // On <ESC> value_or puts back the stored number itself, not the rounded one that was
        // offered.
        ppm[element] = AskCorrection(display, prompt, RoundTo(ppm[element], 5), kPpm).value_or(ppm[element]);
      });
}

}  // namespace

void WarnOfNoCoefficients(const DisplaySettings& display) {
  Warn(display, {"You have to load/create some KD values!! ", "Press any key to continue "});
}

void ChooseElements(const DisplaySettings& display, MeltingTables& tables) {
  ChooseUsed(display, "elements", tables.elementNames, tables.usedElements);
}

void ChooseMinerals(const DisplaySettings& display, MeltingTables& tables) {
  // Without a table there is nothing to pick from; the selection is left as it was.
  if (tables.mineralNames.empty()) return WarnOfNoCoefficients(display);
  ChooseUsed(display, "minerals", tables.mineralNames, tables.usedMinerals);
}

bool EnterSourceFractions(SharedData& shared, MeltingTables& tables) {
  return EnterFractions(shared, tables, kSource);
}

bool EnterLiquidFractions(SharedData& shared, MeltingTables& tables) {
  return EnterFractions(shared, tables, kLiquid);
}

// Asks for the concentrations of the used elements in turn and ends in the correction list. With
// no element chosen it returns at once and draws nothing.
void EnterConcentrations(const DisplaySettings& display, MeltingTables& tables) {
  constexpr int kRows = kLastRow - kFirstRow + 1;
  if (tables.usedElements.empty()) return;
  for (int place = 0; place < std::ssize(tables.usedElements); ++place) {
    // A screen holds 17 fields: place 16 stands in row 22, and place 17 clears the work area and
    // starts again in row 6.
    if (place % kRows == 0) {
      ClearWorkArea(display);
      PrintAt("Enter the initial source rock concentrations (in ppm): ", 4, 4, display.normalAttr);
    }
    const int element = tables.usedElements[place];
    const int row = kFirstRow + place % kRows;
    const int col = place < kRows ? 4 : 34;
    float& ppm = tables.initialConcentrations[element];
    PrintAt(LeftPart(tables.elementNames[element], 10), row, col, display.headingAttr);
    ppm = AskValue(display, ppm, row, col + 10, 10, kPpm, kEntryComplaint).value_or(ppm);
  }
  EditConcentrations(display, tables);
}

// Changes the initial concentrations between runs, either by hand or by taking over what the last
// melt left behind, so that a depleted source can be melted again.
void ConcentrationMenu(SharedData& shared, MeltingTables& tables) {
  // Copies rather than exchanges: the residual values stay as they are, and choosing the entry
  // twice has the same effect as once. Only the elements used now are touched.
  const auto takeResidue = [&] {
    for (const int element : tables.usedElements)
      tables.initialConcentrations[element] = tables.residualConcentrations[element];
  };
  // With elements already chosen the list alone is enough. Otherwise they are chosen first and
  // asked for in turn; if the user picks none, EnterConcentrations returns at once.
  const auto enterValues = [&] {
    if (!tables.usedElements.empty()) return EditConcentrations(shared.display, tables);
    ChooseElements(shared.display, tables);
    EnterConcentrations(shared.display, tables);
  };
  RunMenu(
      shared,
      {.title = kMeltingTitle, .heading = "Change Elemental Concentrations", .width = 62, .alwaysFrom = 0},
      [&] {
        return MenuEntries{
            {"Swap residual concs of last melt for initial concs of new melt", takeResidue},
            {"Enter new values for concentrations", enterValues},
            Separator(),
            QuitEntry("Quit to Menu above"),
        };
      });
}

}  // namespace gorvan::models
