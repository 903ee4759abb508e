/*
 * Trims, cuts, pads, compares and sorts strings, with lengths that may be negative or too large
 * brought into range before they reach the standard library.
 */
#include "console/text.h"

#include <algorithm>

namespace gorvan {
namespace {

// The length is given because the NUL would otherwise end the literal after the blank.
constexpr std::string_view kPadding(" \0", 2);

std::string_view WithoutLeading(std::string_view text) {
  // A text of padding alone gives npos, which substr would reject with an exception; the text's
  // size gives an empty result.
  return text.substr(std::min(text.find_first_not_of(kPadding), text.size()));
}

std::string_view WithoutTrailing(std::string_view text) {
  // When nothing but padding is found, npos + 1 wraps round to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(kPadding) + 1);
}

}  // namespace

std::string TrimLeft(std::string_view text) { return std::string(WithoutLeading(text)); }

std::string TrimRight(std::string_view text) { return std::string(WithoutTrailing(text)); }

std::string TrimBoth(std::string_view text) { return TrimLeft(WithoutTrailing(text)); }

std::string LeftPart(std::string_view text, int n) {
  // A negative n becomes a huge count here, which substr cuts to the whole text.
  return std::string(text.substr(0, static_cast<std::size_t>(n)));
}

std::string RightPart(std::string_view text, int n) {
  return std::string(text.substr(text.size() - std::min(text.size(), static_cast<std::size_t>(n))));
}

std::string PadRight(std::string_view text, int width) {
  return std::string(text) + Blanks(width - StringLength(text));
}

std::string PadLeft(std::string_view text, int width) {
  return Blanks(width - StringLength(text)).append(text);
}

std::string Fit(std::string_view text, int width) {
  // Fit("basalt", 4) gives "basa"; a negative width gives an empty string, unlike LeftPart.
  return PadRight(text.substr(0, std::max(width, 0)), width);
}

std::string Blanks(int count) { return std::string(std::max(count, 0), ' '); }

std::string Rule(int length) { return std::string(std::max(length, 0), kRuleChar); }

bool SameName(std::string_view a, std::string_view b) { return Upper(TrimBoth(a)) == Upper(TrimBoth(b)); }

void SortStrings(std::span<std::string> strings, SortOrder order) {
  std::ranges::sort(strings);
  if (order == SortOrder::Descending) std::ranges::reverse(strings);
}

}  // namespace gorvan
