/*
 * Pages through a text file by byte offsets, without keeping an index of its lines. At loads the
 * part of the file around an offset, and LineStart and PastLineEnd look there for the line ends by
 * which top_ moves. Handle changes top_ or skippedColumns_ and then draws. Draw can set atEnd_ but
 * does not clear it, so whatever moves back must do that first.
 */
#include "console/viewer.h"

#include <algorithm>
#include <istream>

#include "console/dos.h"
#include "console/files.h"
#include "console/keyboard.h"
#include "console/text.h"

namespace gorvan {
namespace {

constexpr std::int64_t kHalfBuffer = 16384;

}  // namespace

TextViewer::TextViewer(const std::string& path, const ViewWindow& window)
    : file_(OpenInput(path)), window_(window) {
  size_ = std::max<std::int64_t>(file_->seekg(0, std::ios::end).tellg(), 0);
  // True when there is no line feed: "a\rb" is a single line of 3 bytes, and its last byte is no
  // line feed either.
  returnEndsLine_ = size_ > 0 && PastLineEnd(0) == size_ && At(size_ - 1) != '\n';
  // The buffer was loaded before the flag was known; emptying it makes At load again and turn CR
  // into line feeds.
  buffer_.clear();
}

// Defined here because the header only declares std::istream, and deleting file_ needs the full
// type.
TextViewer::~TextViewer() = default;

// Loads half a buffer to either side, so that searches both ways seldom read: offset 40000 loads
// from 23616. Places past the end of the file keep their '\n', which stops the search in
// PastLineEnd.
char TextViewer::At(std::int64_t offset) {
  if (offset < bufferStart_ || offset >= bufferStart_ + std::ssize(buffer_)) {
    bufferStart_ = std::max<std::int64_t>(offset - kHalfBuffer, 0);
    buffer_.assign(2 * kHalfBuffer, '\n');
    // A read cut short by the end of the file leaves the stream failed, and seekg would then not
    // move.
    file_->clear();
    file_->seekg(bufferStart_).read(buffer_.data(), std::ssize(buffer_));
    if (returnEndsLine_) std::ranges::replace(buffer_, '\r', '\n');
  }
  return buffer_[offset - bufferStart_];
}

std::int64_t TextViewer::LineStart(std::int64_t offset) {
  while (offset > 0 && At(offset - 1) != '\n') --offset;
  return offset;
}

std::int64_t TextViewer::PastLineEnd(std::int64_t offset) {
  while (offset < size_ && At(offset) != '\n') {
    offset = bufferStart_ +
             (std::find(buffer_.begin() + (offset - bufferStart_), buffer_.end(), '\n') - buffer_.begin());
  }
  return std::min(offset + 1, size_);
}

// Columns below 0 are scrolled off to the left and are counted but not stored. After a CR the row
// is written over from its start, so "abc\rX" shows "Xbc".
std::string TextViewer::ShownPart(std::int64_t lineStart) {
  const int width = window_.area.Width();
  std::string row = Blanks(width);
  int column = -skippedColumns_;
  for (std::int64_t offset = lineStart; offset < size_ && column < width && At(offset) != '\n'; ++offset) {
    const char c = At(offset);
    if (c == '\r') {
      column = -skippedColumns_;
      continue;
    }
    const bool tab = c == '\t' && window_.tabWidth > 0;
    do {
      if (column >= 0) row[column] = tab ? ' ' : c;
    } while (++column < width && tab && column % window_.tabWidth != 0);
  }
  return row;
}

void TextViewer::Draw() {
  std::int64_t line = top_;
  for (int row = window_.area.top; row <= window_.area.bottom; ++row) {
    if (line >= size_) atEnd_ = true;
    PrintAt(ShownPart(line), row, window_.area.left, window_.colour);
    line = PastLineEnd(line);
  }
}

void TextViewer::MoveUp(int lines) {
  atEnd_ = false;
  // The byte at top_ - 1 ends the line before, and LineStart looks only at bytes in front of its
  // offset, so it finds that line's start.
  for (; lines > 0 && top_ > 0; --lines) top_ = LineStart(top_ - 1);
}

bool TextViewer::MoveDown(int lines) {
  for (; lines > 0; --lines) {
    const std::int64_t next = PastLineEnd(top_);
    if (next >= size_) return false;
    top_ = next;
  }
  return true;
}

void TextViewer::ShowLastPage() {
  top_ = size_;
  MoveUp(window_.area.Height() - 1);
}

void TextViewer::Handle(Key key) {
  const int rows = window_.area.Height();
  switch (key) {
    case Key::Up: MoveUp(1); break;
    case Key::PgUp: MoveUp(rows); break;
    case Key::Down:
      if (!atEnd_) atEnd_ = !MoveDown(1);
      break;
    case Key::PgDn:
      if (atEnd_) break;
      // Looking two lines further keeps the last page from being nearly empty.
      if (MoveDown(rows + 2)) {
        // With 25 rows this is 27 lines down and 2 up, a full page.
        MoveUp(2);
      } else {
        ShowLastPage();
      }
      break;
    case Key::End:
      if (!atEnd_) ShowLastPage();
      break;
    case Key::Home:
      top_ = skippedColumns_ = 0;
      atEnd_ = false;
      break;
    case Key::Left: skippedColumns_ = std::max(skippedColumns_ - 1, 0); break;
    case Key::Right: ++skippedColumns_; break;
    default: return;
  }
  Draw();
}

void TextViewer::GoTo(std::int64_t offset) {
  // The inner limit takes offsets past the end to the last line; the outer one serves an empty
  // file, where size_ - 1 is -1.
  top_ = LineStart(std::max<std::int64_t>(std::min(offset, size_ - 1), 0));
  atEnd_ = false;
  Draw();
}

void ViewTextFile(const std::string& path, const ViewWindow& window) {
  if (!FileExists(path)) return;
  TextViewer viewer(path, window);
  viewer.Draw();
  for (Key key = ReadKey(); key != Key::Esc; key = ReadKey()) viewer.Handle(key);
}

}  // namespace gorvan
