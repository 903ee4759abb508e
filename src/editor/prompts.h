// The small questions that several of the editor's screens ask.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data/display_settings.h"

namespace gorvan::editor {

// Waits for a digit from 0 to 6. Enter, Space and Esc keep the present number.
int WaitDecimals(int present);

// Clears the row and reads a line behind the prompt; nothing after Esc.
std::optional<std::string> AskLine(const DisplaySettings& display, int row, std::string_view prompt);

// Asks on the last row until the answer lies within the limits. An empty answer is 0; nothing after Esc.
std::optional<int> AskInteger(const DisplaySettings& display, std::string_view prompt, int least, int most);

}  // namespace gorvan::editor
