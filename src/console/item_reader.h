#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "console/files.h"

namespace gorvan {

// A text as an item that reads back: in double quotes, any double quote within it turned into an apostrophe.
std::string QuotedText(std::string_view text);

// Reads a text file by items and by lines. An item ends at a comma or a line end; blanks around it, and
// blank lines before it, do not count; in double quotes it may hold commas. Lines end in LF or CR LF; a
// leading byte-order mark and a closing Ctrl-Z are ignored. Reading past the end throws FileError.
class ItemReader {
 public:
  // A comma at the end of a line usually means that the record goes on in the next line. Before the last
  // item of a record it means that this item is empty, as spreadsheets write it.
  enum class Place { InsideRecord, LastOfRecord };

  explicit ItemReader(const std::string& path);
  ItemReader(std::istream& in, std::string name);
  ~ItemReader();

  // Whether nothing but blanks and line ends is left.
  bool AtEnd();

  // Whether no line, not even a blank one, is left.
  bool OutOfLines();

  // The next line or, after an item that ended at a comma, the rest of that item's line.
  std::string Line();

  // Drops what stands behind the last item on its line.
  void SkipRestOfLine() { inLine_ = false; }

  std::string Text(Place place = Place::InsideRecord) { return std::string(Item(place)); }

  // For data: the number with which the item begins; 0 for text such as "n.d." or "<0.1".
  float Number(Place place = Place::InsideRecord);

  // For tables and parameters: anything but a number (a whole one within the limits) throws FileError.
  float StrictNumber();
  int Integer(int least, int most);

  // The same test for an item that has been read as text.
  int WholeNumber(std::string_view item, int least, int most) const;

  // Throws a FileError that names the file and the line last read.
  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  float NumberOf(std::string_view item) const;
  bool LoadLine();
  std::string_view Item(Place place);

  std::unique_ptr<std::istream> owned_;
  std::istream& in_;
  std::string name_;
  std::string line_;
  std::size_t at_ = 0;
  bool inLine_ = false;  // whether line_ from at_ on is still to be read
  int lineNumber_ = 0;
};

}  // namespace gorvan
