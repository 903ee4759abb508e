/*
 * Asks for a digit, a line or a whole number, and blocks until there is an answer; AskInteger
 * repeats AskLine and passes its empty result on.
 */
#include "editor/prompts.h"

#include "console/keyboard.h"
#include "console/rounding.h"
#include "console/teletype.h"
#include "console/text.h"
#include "core/widgets/frame.h"

namespace gorvan::editor {

int WaitDecimals(int present) {
  const auto digit = static_cast<char>('0' + present);
  // The present number must be a single digit: 3 goes in as '3' and comes back as 3.
  return WaitChoice("0123456", digit, digit) - '0';
}

std::optional<std::string> AskLine(const DisplaySettings& display, int row, std::string_view prompt) {
  constexpr int kLongestPrompt = kScreenColumns - 4;  // leaves room for an answer without scrolling
  ClearRow(row, display.normalAttr);
  MoveCursor(row, 1);
  Print(RightPart(prompt, kLongestPrompt), display.headingAttr);
  return ReadLine(display.headingAttr);
}

std::optional<int> AskInteger(const DisplaySettings& display, std::string_view prompt, int least, int most) {
  while (const auto answer = AskLine(display, display.textLines, prompt)) {
    const std::optional<float> number = TrimBoth(*answer).empty() ? 0 : ParseNumber(*answer);
    // Rounding comes before the limits, so 10.4 passes as 10 where 10 is the most.
    if (number && Nearest(*number) >= least && Nearest(*number) <= most) return Nearest(*number);
  }
  return std::nullopt;
}

}  // namespace gorvan::editor
