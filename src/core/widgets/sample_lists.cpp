/*
 * Lays out samples and groups of samples as lines of fixed columns with matching heading lines,
 * and gathers samples into groups by a text of their header. The headings begin with the line
 * character, so a menu treats them as separators. Samples are known by their index throughout, and
 * PickSamples turns menu lines back into such indices.
 */
#include "core/widgets/sample_lists.h"

#include <unordered_map>

#include "console/text.h"
#include "core/widgets/frame.h"
#include "core/widgets/pick_list.h"

namespace gorvan {
namespace {

std::string MarkerColumns(int symbol, int colour) {
  return Blanks(3) + FormatNumber(symbol, "##") + Blanks(8) + FormatNumber(colour, "##");
}

std::string MarkerHeadings() { return " Symbol " + Rule(1) + " Colour " + Rule(1); }

}  // namespace

std::vector<SampleGroup> GroupSamples(std::span<const SampleHeader> headers, GroupField field) {
  std::vector<SampleGroup> groups;
  std::unordered_map<std::string, std::size_t> byText;
  for (int i = 0; i < std::ssize(headers); ++i) {
    // The number of groups so far is the index that a new group will get, so the group must be
    // added before the next lookup. The texts "basalt", "granite", " basalt" give the members {0,
    // 2} and {1}.
    const auto [entry, isNew] = byText.try_emplace(TrimBoth(headers[i].*field), groups.size());
    if (isNew) groups.push_back({entry->first, {}});
    groups[entry->second].members.push_back(i);
  }
  return groups;
}

std::string SampleLine(const SampleHeader& header) {
  return Fit(TrimLeft(header.name), 21) + Fit(header.rockType, 20) +
         MarkerColumns(header.symbol, header.colour);
}

std::string SampleHeading() {
  // The part before the marker headings is 1 + 8 + 11 + 11 + 10 = 41 characters, the same as the
  // 21 + 20 of SampleLine. A change to one needs a change to the other.
  return Rule(1) + " Sample " + Rule(11) + " Rock Type " + Rule(10) + MarkerHeadings();
}

std::string GroupLine(std::string_view text, int symbol, int colour) {
  return Fit(text, 21) + MarkerColumns(symbol, colour);
}

std::string GroupHeading(std::string_view caption) {
  // The rule takes up what a caption of up to 19 characters leaves, so the marker headings start
  // at the same column for each.
  return Rule(1) + ' ' + std::string(caption) + ' ' + Rule(19 - StringLength(caption)) + MarkerHeadings();
}

void ShowListHints(const DisplaySettings& display) {
  PrintAt("Use arrows to select,", 6, 52, display.headingAttr);
  PrintAt("Press <SPACE> or <ENTER>.", 7, 52, display.headingAttr);
  PrintAt("Press <ESC> when finished.", 8, 52, display.headingAttr);
}

std::vector<int> PickSamples(const DisplaySettings& display,
                             const std::vector<std::string>& headingAndLines) {
  ClearWorkArea(display);
  PrintAt("Use <SPACE> or <ENTER> to pick samples. Press <ESC> when finished.", 4, 4, display.headingAttr);
  PrintAt("Press <INS> to select all.  Press <DEL> to deselect all.", 5, 4, display.headingAttr);
  std::vector<int> samples = PickItems(display, headingAndLines, {7, 3});
  for (int& line : samples) --line;
  return samples;
}

}  // namespace gorvan
