// The text-file viewer.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "console/screen.h"
#include "platform/key.h"

namespace gorvan {

struct ViewWindow {
  Area area;
  Attr colour;
  int tabWidth = 0;  // 0 shows a tab as a character
};

// Shows a file of any size through a buffer of 32 KB, for a caller that reads the keys itself.
class TextViewer {
 public:
  // Throws FileError.
  TextViewer(const std::string& path, const ViewWindow& window);
  ~TextViewer();

  void Draw();

  // Acts on a cursor key and draws again; other keys do nothing.
  void Handle(Key key);

  // Brings the line that holds a file offset to the top.
  void GoTo(std::int64_t offset);

 private:
  char At(std::int64_t offset);
  std::int64_t LineStart(std::int64_t offset);
  std::int64_t PastLineEnd(std::int64_t offset);
  std::string ShownPart(std::int64_t lineStart);
  void MoveUp(int lines);
  bool MoveDown(int lines);
  void ShowLastPage();

  std::unique_ptr<std::istream> file_;
  ViewWindow window_;
  std::int64_t size_ = 0;
  bool returnEndsLine_ = false;  // in a file without line feeds; in others, CR overprints
  std::vector<char> buffer_;
  std::int64_t bufferStart_ = 0;
  std::int64_t top_ = 0;  // the offset of the top line
  int skippedColumns_ = 0;
  bool atEnd_ = false;
};

// Shows the file from its first line until Esc. A file that does not exist shows nothing.
void ViewTextFile(const std::string& path, const ViewWindow& window);

}  // namespace gorvan
