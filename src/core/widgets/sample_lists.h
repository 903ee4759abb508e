// Samples and groups of samples as lists to choose from.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/analysis.h"
#include "core/data/display_settings.h"

namespace gorvan {

// Which text of the header forms the groups: &SampleHeader::rockType or &SampleHeader::locality1.
using GroupField = std::string SampleHeader::*;

struct SampleGroup {
  std::string text;
  std::vector<int> members;  // indices of samples
};

// In the order of first appearance. Blanks at either end do not count; capitals do.
std::vector<SampleGroup> GroupSamples(std::span<const SampleHeader> headers, GroupField field);

// The columns that the lists share, and the heading lines above them.
std::string SampleLine(const SampleHeader& header);
std::string SampleHeading();
std::string GroupLine(std::string_view text, int symbol, int colour);
std::string GroupHeading(std::string_view caption);

// Beside a list: how to work it.
void ShowListHints(const DisplaySettings& display);

// Clears the work area and lets the user pick from a heading and a line for each sample; the samples picked.
std::vector<int> PickSamples(const DisplaySettings& display, const std::vector<std::string>& headingAndLines);

}  // namespace gorvan
