/*
 * Wraps text into a framed box over the screen and waits for a key or an answer. Lines prepares
 * loose lines as pieces of equal length, and MessageBox joins the pieces and wraps them again at
 * the length of the first. The functions that wait hold a MessageBox as a local, so the box stands
 * until the answer is in. File errors caught by TryFileOperation end in the same box.
 */
#include "core/widgets/message_box.h"

#include <algorithm>

#include "console/speaker.h"
#include "console/text.h"
#include "core/widgets/frame.h"

namespace gorvan {
namespace {

constexpr int kWidestText = 74;

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width) {
  const auto longest = static_cast<std::size_t>(std::max(width - 1, 1));
  std::vector<std::string> lines;
  while (!text.empty()) {
    // The search includes the character just after the longest line, so a word that fits exactly
    // is kept whole. At width 6, "Hello world" breaks at index 5 into "Hello" and "world".
    const std::size_t blank = text.size() <= longest ? text.size() : text.rfind(' ', longest);
    const bool unbroken = blank == std::string_view::npos || blank == 0;
    lines.emplace_back(text.substr(0, unbroken ? longest : blank));
    // The blank at the break is dropped too. After the last line there is none, hence the min.
    text.remove_prefix(std::min(unbroken ? longest : blank + 1, text.size()));
  }
  return lines;
}

Message Lines(const std::vector<std::string>& lines) {
  Message pieces;
  for (const std::string& line : lines) {
    // WrapText gives no line for empty text, so a blank line needs its own piece.
    if (line.empty()) pieces.emplace_back();
    for (std::string& piece : WrapText(line, kWidestText)) pieces.push_back(std::move(piece));
  }
  int width = 0;
  // One more than the longest piece, for the blank that ends each piece and that WrapText leaves
  // out of the line.
  for (const std::string& piece : pieces) width = std::max(width, StringLength(piece) + 1);
  for (std::string& piece : pieces) piece = PadRight(piece, width);
  return pieces;
}

MessageBox::MessageBox(const DisplaySettings& display, const Message& message, int row)
    : under_({1, 1, display.textLines, kScreenColumns}) {  // a long box rises above its row
  std::string text;
  for (const std::string& piece : message) text += piece;
  // The message must have at least one piece, as its first sets the width.
  const int width = std::min(StringLength(message.front()), kWidestText);
  std::vector<std::string> lines = WrapText(text, width);
  // The box ends above the status line, rising as far as the top row; what does not fit then goes from the
  // middle, since the last line says what to do.
  const auto most = static_cast<std::size_t>(std::max(display.textLines - 3, 1));
  // With 25 text lines most is 22, so of 30 lines the first 21 and the last remain.
  if (lines.size() > most)
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(most) - 1, lines.end() - 1);
  row = std::max(1, std::min(row, display.textLines - 2 - static_cast<int>(lines.size())));

  // The 4 extra columns are a frame line and a blank on either side.
  const int left = kScreenColumns / 2 - (width + 4) / 2;
  const Area box{row, left, row + static_cast<int>(lines.size()) + 1, left + width + 3};
  ClearBox(box, display.messageFrameAttr);
  DrawBox(box, FrameStyle::Double, display.messageFrameAttr);
  for (const std::string& line : lines) PrintAt(line, ++row, left + 2, display.messageTextAttr);
  DrawShadow(box);
}

Key Notify(const DisplaySettings& display, const Message& message, int row) {
  // The box needs a name: a temporary would be gone before the wait began.
  const MessageBox box(display, message, row);
  return WaitKey();
}

Key Warn(const DisplaySettings& display, const Message& message, int row) {
  PlayTune(kWarningTune);
  return Notify(display, message, row);
}

void ReportProblem(const DisplaySettings& display, std::vector<std::string> lines) {
  lines.emplace_back("Press any key to continue");
  Warn(display, Lines(lines));
}

bool AskYesNo(const DisplaySettings& display, const Message& question, Default usual, int row) {
  const MessageBox box(display, question, row);
  return WaitYesNo(usual);
}

bool AskSaveAndGetAnother(const DisplaySettings& display) {
  return AskYesNo(display, {"Save the changes and get a new file? ([y]/n) "}, Default::Yes);
}

bool TryFileOperation(const DisplaySettings& display, const std::function<void()>& operation) {
  try {
    operation();
    return true;
  } catch (const FileError& error) {
    ReportProblem(display, {error.Where(), error.what()});
    return false;
  }
}

}  // namespace gorvan
