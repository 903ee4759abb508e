/*
 * Carries out the two models as dialogues: the parameters are settled first, then the results go
 * to the listing and the screen through a Reporter, which stops for a key before unread rows
 * scroll away. Melting repeats for one degree after another until the user stops, and leaves the
 * last residue in the tables, where ConcentrationMenu can pick it up. Crystallisation asks for one
 * range and shows its tables block by block. The parameter screens write into the tables directly,
 * so a run that is given up halfway still leaves its changes there.
 */
#include "models/melting_runs.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "console/rounding.h"
#include "console/speaker.h"
#include "console/teletype.h"
#include "console/text.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"
#include "models/melting_model.h"
#include "models/melting_parameters.h"
#include "models/melting_reports.h"

namespace gorvan::models {
namespace {

// Just short of 100 %, where no residue would be left to calculate a mode from.
constexpr float kMostMelting = 99.99F;

enum class Process { Melting, Crystallisation };

// Prints from the cursor on, and waits for a key before a line would scroll away unread.
class Reporter {
 public:
  Reporter(const DisplaySettings& display, Listing& listing) : display_(display), listing_(listing) {}

  // A listing that fails does not keep the results from the screen.
  void List(const MeltingReport& report) {
    TryFileOperation(display_, [&] { ListReport(listing_, report); });
  }

  void Show(const MeltingReport& report) {
    // One row is the prompt's, and a terminal of 24 lines hides another.
    const int pageRows = display_.textLines - 2;
    for (const std::string& line : report) {
      // Rows taken up once the line has wrapped. An empty line counts as 1, since -1 divided by
      // the columns truncates to 0, and a line that just fills the row is also 1.
      const int rows = 1 + (StringLength(line) - 1) / kScreenColumns;
      // With 25 text lines a page has 23 rows: after 22 unread ones a line of two rows has to wait
      // for a key.
      if (unreadRows_ + rows > pageRows) {
        if (line.empty()) continue;  // not worth a page of its own
        Pause();
      }
      PrintLine(line, display_.normalAttr);
      unreadRows_ += rows;
    }
  }

  void ListAndShow(const MeltingReport& report) {
    List(report);
    Show(report);
  }

  // The prompt ends without a line break, so its row can be cleared and used for the next line of
  // the report.
  void Pause() {
    Print("Press any key to continue", display_.normalAttr);
    WaitKey();
    ClearRow(CursorRow(), display_.normalAttr);
    MoveCursor(CursorRow(), 1);
    unreadRows_ = 0;
  }

  // Whoever answers has read what stands above, so the count starts anew. The result is empty when
  // the input was broken off.
  std::optional<std::string> Ask(std::string_view prompt) {
    Print(prompt, display_.normalAttr);
    std::optional<std::string> answer = ReadLine(display_.normalAttr);
    PrintLine("", display_.normalAttr);
    unreadRows_ = 0;
    return answer;
  }

 private:
  const DisplaySettings& display_;
  Listing& listing_;
  // Rows printed since the last pause or question.
  int unreadRows_ = 0;
};

// Tells whether a run can start without asking for anything. The liquid matters only to melting. A
// single concentration may be 0 as long as the sum is not, and with no element chosen the sum is
// 0, so that case fails too.
bool Complete(const MeltingTables& tables, Process process) {
  return MakesAWhole(tables.sourceFractions, tables.usedMinerals) &&
         (process == Process::Crystallisation ||
          (MakesAWhole(tables.liquidFractions, tables.usedMinerals) && !MeltsFromNothing(tables))) &&
         SumOfUsed(tables.initialConcentrations, tables.usedElements) > 0;
}

// False when the run cannot go on.
bool SettleParameters(SharedData& shared, MeltingTables& tables, Process process) {
  const DisplaySettings& display = shared.display;
  // The question is put only if minerals are chosen. A yes with incomplete parameters leads into
  // the full entry below, just as a no does.
  if (!tables.usedMinerals.empty() &&
      AskYesNo(display, {"Do you wish to use the parameters already loaded? ([y]/n) "}, Default::Yes) &&
      Complete(tables, process))
    return true;

  // Minerals and elements come first, because the screens for the values go through the used
  // lists.
  ChooseMinerals(display, tables);
  if (tables.usedMinerals.empty()) return false;
  ChooseElements(display, tables);
  if (tables.usedElements.empty()) return false;
  if (!EnterSourceFractions(shared, tables)) {
    if (process == Process::Crystallisation)
      Warn(display, {"Your weight fractions do not add up to 100% ! ", "Press any key to continue   "});
    return false;
  }
  // After the source, since a mineral that gives liquid is checked against the source fractions.
  if (process == Process::Melting && !EnterLiquidFractions(shared, tables)) return false;
  EnterConcentrations(display, tables);
  return true;
}

// In percent; nothing when the user stops. The model goes no further than the first exhaustion, nor to the
// whole source.
std::optional<float> AskDegreeOfMelting(Reporter& reporter, float firstExhaustion) {
  // A first exhaustion at 40 % limits the melt to 40; one at 100 % limits it to 99.99.
  const float most = std::min(firstExhaustion, kMostMelting);
  for (;;) {
    reporter.Show({"", "(0 = First phase disappearance, -1 = Stop) "});
    const std::optional<std::string> answer = reporter.Ask("Enter degree of partial melting: ");
    if (!answer) return std::nullopt;
    // Just pressing <ENTER> counts as 0 and so means the first exhaustion.
    const std::optional<float> percent = TrimBoth(*answer).empty() ? 0.0F : ParseNumber(*answer);
    if (!percent) {
      PlayTune(kWarningTune);
      reporter.Show({"The degree of melting has to be a number."});
      continue;
    }
    // Any negative number stops, not only -1.
    if (*percent < 0) return std::nullopt;
    if (*percent > most)
      reporter.Show({FormatListing("Degree of melting too large. It will be set to ###.##%", {most})});
    // With a limit of 40, an answer of 0 gives 40, 25 gives 25 and 55 gives 40.
    return *percent == 0 ? most : std::min(*percent, most);
  }
}

// Each degree overwrites the one before, so the last one shown is what remains. A residue that is
// not finite is kept as 0, since it could otherwise be taken over as an initial concentration and
// spoil the next run.
void KeepResidue(MeltingTables& tables, float percentMelted) {
  for (const int element : tables.usedElements) {
    const float residue = MeltBatch(tables, element, percentMelted).residue;
    tables.residualConcentrations[element] = std::isfinite(residue) ? residue : 0;
  }
}

// Repeats until the number fits, with the refused text offered again; <ESC> is no way out. The
// number is rounded before it is tested, so 0.4 becomes 0 and is refused, while 99.6 passes as 100
// where the limit is 100.
int AskPercent(const DisplaySettings& display, int row, std::string_view prompt, std::string text, int most,
               std::string_view complaint) {
  constexpr Area kComplaint{5, 3, 5, 79};
  PrintAt(prompt, row, 1, display.normalAttr);
  for (;;) {
    text = EditField(text, NumberField(display, row, 32, 5, display.headingAttr)).text;
    ClearBox(kComplaint, display.normalAttr);
    if (const int percent = Nearest(LeadingNumber(text)); percent >= 1 && percent <= most) return percent;
    PlayTune(kWarningTune);
    PrintAt(complaint, kComplaint.top, kComplaint.left, display.warningAttr);
  }
}

// Start and end may be typed in either order: 95 and 5 give 5 to 95. With the increment at least
// 1, the loop in CrystallisationBlock runs at least once and comes to an end.
CrystallisationRange AskRange(const DisplaySettings& display) {
  const int start = AskPercent(display, 1, "Enter start of crystallization:", "5", 100,
                               "The start has to > 0% and <= 100%.");
  const int end = AskPercent(display, 2, "Enter end of crystallization:", "95", 100,
                             "The finish has to be > 0% and <= 100%.");
  const int increment =
      AskPercent(display, 3, "Enter increment:", "5", 99, "The step rate has to be > 0 and < 100.");
  return {std::min(start, end), std::max(start, end), increment};
}

}  // namespace

void RunPartialMelting(SharedData& shared, MeltingTables& tables, Listing& listing) {
  if (!SettleParameters(shared, tables, Process::Melting)) return;
  ClearScreen(shared.display.normalAttr);
  Reporter reporter(shared.display, listing);
  reporter.ListAndShow(MeltingHeading(tables));
  // Goes to the listing only; on the screen the limit appears when a larger degree is typed.
  reporter.List(ExhaustionReport(tables));
  // Every degree is calculated from the same initial concentrations, so 5 and then 10 are two
  // separate melts, not one on top of the other. KeepResidue changes only the residual values,
  // which leaves the limit as it is.
  while (const std::optional<float> percent = AskDegreeOfMelting(reporter, FirstExhaustion(tables).percent)) {
    KeepResidue(tables, *percent);
    reporter.ListAndShow(MeltingStepReport(tables, *percent));
    reporter.Pause();
  }
}

void RunCrystallisation(SharedData& shared, MeltingTables& tables, Listing& listing) {
  if (!SettleParameters(shared, tables, Process::Crystallisation)) return;
  ClearScreen(shared.display.normalAttr);
  const CrystallisationRange range = AskRange(shared.display);
  // Below the three questions, which stand in rows 1 to 3.
  MoveCursor(4, 1);
  Reporter reporter(shared.display, listing);
  reporter.ListAndShow(CrystallisationHeading(tables));
  for (const MeltingReport& block : CrystallisationBlocks(tables, range)) {
    reporter.ListAndShow(block);
    // Lets the user read the block to its end before the next one, or the end of the run, takes
    // over the screen.
    reporter.Pause();
  }
}

}  // namespace gorvan::models
