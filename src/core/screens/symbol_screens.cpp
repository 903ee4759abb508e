/*
 * Lets the user give samples a plot symbol and a colour: singly, several at once, by group, or by
 * replacing one symbol with another. Each of these ways ends in Assign, which asks for a marker
 * and writes it into the shared headers at the positions it is handed. The marker given last is
 * remembered, and the next menus open at it. The menus themselves are in the functions at the end,
 * which can also be called without the screen.
 */
#include "core/screens/symbol_screens.h"

#include <map>

#include "console/text.h"
#include "core/screens/data_screens.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"
#include "core/widgets/menu_loop.h"
#include "core/widgets/sample_lists.h"

namespace gorvan {
namespace {

using Names = std::array<const char*, 15>;

constexpr Names kSymbolNames = {"Circle - Open",
                                "Circle - Half-filled",
                                "Circle - Filled",
                                "Box - Open",
                                "Box - Half-filled",
                                "Box - Filled",
                                "Triangle - Open Up",
                                "Triangle - Filled Up",
                                "Triangle - Open Down",
                                "Triangle - Filled Down",
                                "Asterisk",
                                "X",
                                "Cross",
                                "Diamond - Open",
                                "Diamond - Filled"};

constexpr Names kColourNames = {"Blue",       "Green",     "Cyan",          "Red",        "Magenta",
                                "Brown",      "White",     "Grey",          "Light Blue", "Light Green",
                                "Light Cyan", "Light Red", "Light Magenta", "Yellow",     "Bright White"};

// Converts between the numbers stored in the headers, which count from 1, and the menu's
// positions, which count from 0: number 4 opens the menu at position 3, and Enter there gives 4
// again. The choice is filled in whichever key ended the menu, so a caller that allows cancelling
// must look at the key.
MenuResult ChooseNumbered(const DisplaySettings& display, const Names& names, int width, int number) {
  std::vector<std::string> items;
  for (const char* name : names)
    items.push_back(FormatNumber(static_cast<int>(items.size()) + 1, "##") + " : " + name);
  MenuResult result =
      MenuSelect(display, std::move(items), {2, 45, width, display.textLines - 2}, number - 1);
  ++result.choice;
  return result;
}

class SymbolScreen {
 public:
  explicit SymbolScreen(SharedData& shared)
      : shared_(shared), display_(shared.display), headers_(shared.data.sampleHeaders) {}

  void Run(HeaderSaving saving) {
    for (SampleHeader& header : headers_) {
      // The colour menu counts from 1 and has no entry for 0, so such samples get a real colour
      // before any menu opens.
      if (header.colour == 0) header.colour = kLastColour;
    }
    const auto hints = [&] {
      PrintAt("Use arrows to select,", 6, 45, display_.headingAttr);
      PrintAt("then press <SPACE> or <ENTER>.", 7, 45, display_.headingAttr);
      PrintAt("Press <ESC> when finished.", 8, 45, display_.headingAttr);
    };
    RunMenu(
        shared_,
        {.heading = "Change Symbols and Colours", .width = 18, .onF1 = OnF1::StartAgain, .decorate = hints},
        [&] {
          // When saving is not offered a separator takes its place, so the menu keeps its eight
          // lines and the quit entry does not move.
          return MenuEntries{
              {"Individual Samples", [&] { PickSampleSymbols(); }},
              {"Multiple Samples", [&] { ChangePickedSamples(); }},
              {"Rock Type", [&] { ChangeGroups(&SampleHeader::rockType, "Rock Type"); }},
              {"Locality1", [&] { ChangeGroups(&SampleHeader::locality1, "Locality 1"); }},
              {"Symbols", [&] { ReplaceSymbol(); }},
              saving == HeaderSaving::Offered
                  ? MenuEntry{"Save header data", [&] { SaveHeaderData(shared_); }}
                  : Separator(),
              Separator(),
              QuitEntry("Quit to Main Menu"),
          };
        });
    ClearWorkArea(display_);
  }

  void PickSampleSymbols() {
    const std::vector<int> samples = SamplesWith([](const SampleHeader& header) { return header.plotFlag; });
    // Starts this list afresh, without the marker of an earlier menu entry; within the list each
    // sample then opens at the marker given before it.
    last_ = {};
    for (std::optional<int> line = 0;;) {
      // Built again on each round so that a new symbol shows at once. The heading takes entry 0,
      // so entry 3 is samples[2]; this holds only as long as the heading itself cannot be chosen.
      std::vector<std::string> lines = {Rule(1) + " Sample " + Rule(11) + " Symbol " + Rule(1) + " Colour " +
                                        Rule(1)};
      for (const int i : samples) {
        const SampleHeader& header = headers_[i];
        lines.push_back(Fit(header.name, 23) + FormatNumber(header.symbol, "##") + Blanks(7) +
                        FormatNumber(header.colour, "##"));
      }
      ClearWorkArea(display_);
      PrintHeading(display_, "Choose the sample with <SPACE> or <ENTER>");
      PrintAt("Press <ESC> when finished", 5, 4, display_.headingAttr);
      // The old line is passed back in, so the list opens again at the sample that was just
      // changed.
      line = ChooseItem(display_, std::move(lines), {7, 3, 38, 24}, *line);
      if (!line) return;
      ShowSample(samples[*line - 1]);
      Assign({samples[*line - 1]});
    }
  }

 private:
  // Asks for a symbol and a colour and gives them to the samples.
  bool Assign(const std::vector<int>& samples) {
    // Leaving the symbol menu changes neither the samples nor last_, and the false tells
    // ChangeGroups not to record a marker.
    const auto marker = ChooseSymbolAndColour(display_, last_);
    if (!marker) return false;
    last_ = *marker;
    for (const int i : samples) {
      headers_[i].symbol = marker->symbol;
      headers_[i].colour = marker->colour;
      // Noted once for each sample, so an empty list leaves no mark of an edit.
      shared_.data.origin.Note(Edits::Symbols);
    }
    return true;
  }

  // Gives positions in headers_ and not copies, because Assign has to write to the headers
  // themselves.
  template <typename Predicate>
  std::vector<int> SamplesWith(Predicate predicate) const {
    std::vector<int> samples;
    for (int i = 0; i < std::ssize(headers_); ++i) {
      if (predicate(headers_[i])) samples.push_back(i);
    }
    return samples;
  }

  void ShowSample(int index) const {
    const SampleHeader& header = headers_[index];
    PrintAt(TrimBoth(header.name), display_.textLines - 3, 60, display_.headingAttr);
    PrintAt("Symbol:" + SpacedShortest(header.symbol), display_.textLines - 2, 60, display_.headingAttr);
    PrintAt("Colour:" + SpacedShortest(header.colour), display_.textLines - 1, 60, display_.headingAttr);
    if (shared_.debugFlag) PrintAt("Picked = " + SpacedShortest(index + 1), 3, 3, display_.headingAttr);
  }

  void ChangePickedSamples() {
    std::vector<std::string> lines = {SampleHeading()};
    for (const SampleHeader& header : headers_) lines.push_back(SampleLine(header) + Blanks(4));
    if (const std::vector<int> samples = PickSamples(display_, lines); !samples.empty()) Assign(samples);
  }

  void ChangeGroups(GroupField field, const std::string& caption) {
    const std::vector<SampleGroup> groups = GroupSamples(headers_, field);
    std::vector<Marker>& given = givenToGroups_[caption];
    // Remembers what each group was given, not what its samples have now: a group untouched during
    // this visit shows 0 and 0 even if its samples have symbols. The caption is the key, so rock
    // types and localities are kept apart, and coming back to either shows its earlier choices.
    given.resize(groups.size());
    for (std::optional<int> line = 0;;) {
      std::vector<std::string> lines = {GroupHeading(caption)};
      for (std::size_t i = 0; i < groups.size(); ++i)
        lines.push_back(GroupLine(groups[i].text, given[i].symbol, given[i].colour));
      ClearWorkArea(display_);
      ShowListHints(display_);
      PrintHeading(display_, "Choose Plot Symbols by " + caption);
      line = ChooseItem(display_, std::move(lines), {6, 3, 40, display_.textLines - 3}, *line);
      if (!line) return;
      // Assign has just stored the chosen marker in last_, so it can be copied from there; after a
      // cancelled menu the group keeps its old entry.
      if (Assign(groups[*line - 1].members)) given[*line - 1] = last_;
    }
  }

  void ReplaceSymbol() {
    ClearWorkArea(display_);
    PrintAt("Choose symbol to change", 4, 4, display_.inputAttr);
    const auto old = ChooseSymbol(display_, last_.symbol);
    if (!old) return;
    ClearWorkArea(display_);
    PrintAt("Change symbol " + FormatNumber(*old, "##") + " to:", 4, 4, display_.inputAttr);
    // The samples are collected before Assign asks for the new marker. They all get the new colour
    // as well, so samples that shared the symbol but differed in colour look alike afterwards.
    Assign(SamplesWith([&](const SampleHeader& header) { return header.symbol == *old; }));
  }

  SharedData& shared_;
  const DisplaySettings& display_;
  std::vector<SampleHeader>& headers_;
  Marker last_;
  std::map<std::string, std::vector<Marker>> givenToGroups_;  // during this visit, by kind of group
};

}  // namespace

std::optional<int> ChooseSymbol(const DisplaySettings& display, int symbol) {
  const MenuResult result = ChooseNumbered(display, kSymbolNames, 27, symbol);
  // Space needs no test here, because Menu::NextKey already reports it as Enter.
  return result.key == Key::Enter ? std::optional(result.choice) : std::nullopt;
}

std::optional<Marker> ChooseSymbolAndColour(const DisplaySettings& display, Marker marker) {
  const auto symbol = ChooseSymbol(display, marker.symbol);
  if (!symbol) return std::nullopt;
  const MenuResult colour = ChooseNumbered(display, kColourNames, 18, marker.colour);
  // Only the symbol menu can cancel. In the colour menu F1 stands for colour 1, and Esc takes the
  // highlighted colour just as Enter does.
  return Marker{*symbol, colour.key == Key::F1 ? 1 : colour.choice};
}

void PickSampleSymbols(SharedData& shared) { SymbolScreen(shared).PickSampleSymbols(); }

void ChangeSymbolsAndColours(SharedData& shared, HeaderSaving saving) {
  if (shared.data.sampleCount() > 0) SymbolScreen(shared).Run(saving);
}

}  // namespace gorvan
