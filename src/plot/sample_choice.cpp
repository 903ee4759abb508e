/*
 * Runs the menu that sets two flags on the loaded samples: whether a sample is plotted and whether
 * its name is. The ways of selecting samples, by list, group, symbol or all together, end in the
 * same question, whose answer is written straight into the shared headers. When the menu returns,
 * plotted samples that still lack a usable symbol or colour are given one.
 */
#include "plot/sample_choice.h"

#include <algorithm>
#include <numeric>

#include "console/text.h"
#include "core/data/data_file.h"
#include "core/screens/symbol_screens.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"
#include "core/widgets/menu_loop.h"
#include "core/widgets/message_box.h"
#include "core/widgets/sample_lists.h"

namespace gorvan {
namespace {

using Flag = bool SampleHeader::*;
// Pointers to members let the same selection code serve both flags; comparing with kPlotFlag picks
// the wording and the repairs.
constexpr Flag kPlotFlag = &SampleHeader::plotFlag;
constexpr Flag kNameFlag = &SampleHeader::nameFlag;

std::string FlagColumn(bool flag) { return Blanks(7) + (flag ? 'T' : 'F') + Blanks(4); }

std::string FlagHeading() { return " Plot " + Rule(1); }

// Its action is empty, so choosing a caption changes nothing.
MenuEntry Caption(const std::string& text) {
  return {Rule(3) + ' ' + text + ' ' + Rule(3), [] {}};
}

class SampleChoice {
 public:
  // The headers are held by reference: an answer takes effect at once, and leaving the menu does
  // not undo it.
  explicit SampleChoice(SharedData& shared)
      : shared_(shared), display_(shared.display), headers_(shared.data.sampleHeaders) {}

  void Run() {
    const auto advice = [&] {
      PrintAt("Reset all Samples (Names) to DO NOT plot first,    ", 20, 4, display_.emphasisAttr);
      PrintAt("then set the samples (names) that you want to plot.", 21, 4, display_.emphasisAttr);
      PrintAt("(Or vice versa)                            ", 22, 4, display_.emphasisAttr);
    };
    RunMenu(shared_,
            {.heading = "Choose Which Samples (or Names) to Plot",
             .width = 33,
             .onF1 = OnF1::StartAgain,
             .choice = &choice_,
             .decorate = advice},
            [&] { return Entries(); });
    // A colour of 0 or less would erase the symbol instead of drawing it. Samples that are not to
    // be plotted keep what they have.
    for (SampleHeader& header : headers_) {
      if (header.plotFlag && header.symbol <= 0) header.symbol = kLastSymbol;
      if (header.plotFlag && header.colour <= 0) header.colour = 7;
    }
    ClearWorkArea(display_);
  }

 private:
  MenuEntries Entries() {
    return {
        Caption("Set Plot Symbol Flag"),
        {"Individual Samples", [this] { SetPicked(kPlotFlag); }},
        {"Rock Type", [this] { SetGroup(kPlotFlag, &SampleHeader::rockType, "Rock Type"); }},
        {"Locality 1", [this] { SetGroup(kPlotFlag, &SampleHeader::locality1, "Loc1"); }},
        {"Symbol", [this] { SetBySymbol(kPlotFlag, "Choose which Symbol to plot"); }},
        {"Reset all Samples", [this] { SetAll(kPlotFlag); }},
        Caption("Set Plot Sample Name Flag"),
        {"Individual Samples", [this] { SetPicked(kNameFlag); }},
        {"Rock Type", [this] { SetGroup(kNameFlag, &SampleHeader::rockType, "Rock Type"); }},
        {"Symbol", [this] { SetBySymbol(kNameFlag, "Choose which Symbol Names to plot"); }},
        {"Reset all Samples", [this] { SetAll(kNameFlag); }},
        QuitEntry("Quit to Main Menu"),
    };
  }

  // Asks the plot question and gives the samples the answer; false when it is cancelled.
  bool Set(Flag flag, const std::vector<int>& samples) {
    // The flag chooses the first line; the answers are the same for both.
    Key key = Notify(
        display_,
        {flag == kPlotFlag ? "Do you wish to set samples as      " : "Do you wish to set sample names as ",
         "[P]lot or [D]on't plot?            ", "  <Esc> cancels                    "});
    while (key != Key::Esc && CapitalOf(key) != 'P' && CapitalOf(key) != 'D') key = WaitKey();
    if (key == Key::Esc) return false;
    // One answer goes to the whole selection, replacing whatever mixture of flags it had.
    for (const int i : samples) headers_[i].*flag = CapitalOf(key) == 'P';
    return true;
  }

  // Indices into the headers, from 0: three samples give 0, 1, 2.
  std::vector<int> AllSamples() const {
    std::vector<int> samples(headers_.size());
    std::iota(samples.begin(), samples.end(), 0);
    return samples;
  }

  // Resetting asks the question as well, so it can turn the flag on for all samples as readily as
  // off.
  void SetAll(Flag flag) { Set(flag, AllSamples()); }

  void SetPicked(Flag flag) {
    std::vector<std::string> lines = {SampleHeading() + FlagHeading()};
    for (const SampleHeader& header : headers_)
      lines.push_back(SampleLine(header) + FlagColumn(header.*flag));
    // An empty selection ends here without a question.
    if (const std::vector<int> samples = PickSamples(display_, lines); !samples.empty()) Set(flag, samples);
  }

  // A group shows the symbol and colour of its first sample, and "T" when any of its samples has the flag.
  void SetGroup(Flag flag, GroupField field, const std::string& caption) {
    const std::vector<SampleGroup> groups = GroupSamples(headers_, field);
    std::vector<std::string> lines = {GroupHeading(caption) + FlagHeading()};
    for (const SampleGroup& group : groups) {
      const SampleHeader& first = headers_[group.members.front()];
      // One flagged member is enough, so "T" does not promise that the whole group is plotted.
      const bool flagged = std::ranges::any_of(group.members, [&](int i) { return headers_[i].*flag; });
      lines.push_back(GroupLine(group.text, first.symbol, first.colour) + FlagColumn(flagged));
    }
    ClearWorkArea(display_);
    ShowListHints(display_);
    PrintHeading(
        display_,
        (flag == kPlotFlag ? "Choose Samples to Plot by " : "Choose Sample Names to Plot by ") + caption);
    const auto [line, key] =
        MenuSelect(display_, std::move(lines), {6, 3, 45, display_.textLines - 3}, choice_);
    // Leaving the list without Enter puts the highlight back to 0.
    choice_ = key == Key::Enter ? line : 0;
    if (key != Key::Enter || !Set(flag, groups[line - 1].members) || flag != kPlotFlag) return;
    for (const int i : groups[line - 1].members) RepairSymbolAndColour(headers_[i]);
  }

  void SetBySymbol(Flag flag, std::string_view heading) {
    ClearWorkArea(display_);
    PrintHeading(display_, heading);
    const auto symbol = ChooseSymbol(display_, lastSymbol_);
    // Remembered for the next call of ChooseSymbol, whichever flag that is for; cancelling forgets
    // it.
    lastSymbol_ = symbol.value_or(0);
    if (!symbol) return;
    std::vector<int> samples = AllSamples();
    // Starts from all the samples and drops those with another symbol. If none is left, the
    // question is still asked but changes no flag.
    std::erase_if(samples, [&](int i) { return headers_[i].symbol != *symbol; });
    if (!Set(flag, samples) || flag != kPlotFlag) return;
    // Goes through all the headers, not just the selected ones, and replaces colours of 0 or less.
    // Symbols are left alone.
    for (SampleHeader& header : headers_) {
      if (header.colour <= 0) header.colour = kLastColour;
    }
  }

  SharedData& shared_;
  const DisplaySettings& display_;
  std::vector<SampleHeader>& headers_;
  int choice_ = 0;  // one highlight serves the menu and its group lists
  int lastSymbol_ = 0;
};

}  // namespace

void ChooseSamplesToPlot(SharedData& shared) {
  // With no samples loaded the menu does not open, so its lists have at least one sample to show.
  if (shared.data.sampleCount() > 0) SampleChoice(shared).Run();
}

}  // namespace gorvan
