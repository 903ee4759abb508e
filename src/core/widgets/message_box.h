// Messages and questions in a box over the screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/data/display_settings.h"

namespace gorvan {

// The pieces of a message, each ending in a blank. They are joined and wrapped at the length of the first,
// so that pieces of equal length become a line each.
using Message = std::vector<std::string>;

inline constexpr int kMessageRow = 10;

// Shows a box, its top on `row`, for as long as it lives.
class MessageBox {
 public:
  MessageBox(const DisplaySettings& display, const Message& message, int row = kMessageRow);

 private:
  SavedArea under_;
};

// Lines of at most width - 1 characters, broken at blanks where there are any.
std::vector<std::string> WrapText(std::string_view text, int width);

// Pads lines of any lengths into the pieces of a message, and wraps those that are too long for the screen.
Message Lines(const std::vector<std::string>& lines);

// Shows the box until a key is pressed, and returns the key.
Key Notify(const DisplaySettings& display, const Message& message, int row = kMessageRow);

// The same after the warning tune.
Key Warn(const DisplaySettings& display, const Message& message, int row = kMessageRow);

// A warning of the lines, as Lines pads them, and "Press any key to continue".
void ReportProblem(const DisplaySettings& display, std::vector<std::string> lines);

// Shows the box until it is answered.
bool AskYesNo(const DisplaySettings& display, const Message& question, Default usual, int row = kMessageRow);

// Asked before another file would take the place of unsaved work. True: store the work, then get the file;
// false: keep the work, and get nothing.
bool AskSaveAndGetAnother(const DisplaySettings& display);

// Runs an operation on files. A FileError ends it with a warning that names the file, the line and the
// reason, and gives false.
bool TryFileOperation(const DisplaySettings& display, const std::function<void()>& operation);

}  // namespace gorvan
