// Small services on strings of code page 437.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace gorvan {

// The single horizontal line of frames, rules and menu separators.
inline constexpr char kRuleChar = '\xC4';

// The trims remove blanks and NUL characters.
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string TrimBoth(std::string_view text);

// The first or last n characters; all of them when n is negative or too large.
std::string LeftPart(std::string_view text, int n);
std::string RightPart(std::string_view text, int n);

// Padded with blanks to at least `width` characters.
std::string PadRight(std::string_view text, int width);
std::string PadLeft(std::string_view text, int width);

// Cut or padded to exactly `width` characters, like a fixed-length field.
std::string Fit(std::string_view text, int width);

std::string Blanks(int count);
std::string Rule(int length);

inline int StringLength(std::string_view text) { return static_cast<int>(text.size()); }

// Equal but for capitals and for blanks at either end.
bool SameName(std::string_view a, std::string_view b);

// By character code.
enum class SortOrder { Ascending, Descending };
void SortStrings(std::span<std::string> strings, SortOrder order = SortOrder::Ascending);

}  // namespace gorvan
