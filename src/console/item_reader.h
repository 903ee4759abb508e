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
void AppendQuotedText(std::string& line, std::string_view text);

inline constexpr char kItemsLeftOver[] = "Items are left over. Is there a decimal comma, or a wrong count?";
inline constexpr char kSemicolons[] =
    "Semicolons separate the items. They must be commas, and numbers must have a decimal point.";

// Reads a text file by items and by lines. An item ends at a comma or a line end; blanks around it, and
// blank lines before it, do not count; in double quotes, which it must close on its line, it may hold commas.
// Lines end in LF, CR or CR LF; a leading byte-order mark and a closing Ctrl-Z are ignored. Reading past the
// end throws FileError.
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

  // The same where nothing but empty items may stand there; anything else throws FileError.
  void EndLine();

  // The same where a comment may stand there. Returns how many numbers stood there instead.
  int SkipComment();

  // A sample may run over several lines, and would take in the start of the next one if it lacked an item; so
  // it must end its last line. BeginRecord refuses semicolons for commas, and returns the line for EndRecord.
  int BeginRecord();
  void EndRecord(int firstLine);

  // Throws FileError unless the last item of the file has been read.
  void EndFile();

  // Drops a line of nothing but commas, if that is what comes next.
  bool SkipEmptyItems();

  std::string Text(Place place = Place::InsideRecord) { return std::string(Item(place)); }

  // For data: the number that the item is; 0, or `none`, for what is not determined, such as "n.d." or
  // "<0.1". A damaged number, such as "5O.21", "49,5" or "1e39", throws FileError.
  float Number(Place place = Place::InsideRecord);
  float DataNumber(std::string_view item, float none = 0) const;

  // For tables and parameters: anything but a number (a whole one within the limits) throws FileError.
  float StrictNumber();
  int Integer(int least, int most);

  // The same test for an item that has been read as text.
  int WholeNumber(std::string_view item, int least, int most) const;

  // Throws a FileError that names the file and the line last read.
  [[noreturn]] void Fail(const std::string& reason) const { Fail(reason, lineNumber_); }
  [[noreturn]] void Fail(const std::string& reason, int line) const;

  // Of the line last read, from 1. After AtEnd, of the line that holds the next item.
  int lineNumber() const { return lineNumber_; }

 private:
  float NumberOf(std::string_view item) const;
  bool LoadLine();
  std::string_view RestOfLine() const;
  bool OnlyEmptyItemsLeft() const;
  std::string_view Item(Place place);

  std::unique_ptr<std::istream> owned_;
  std::istream& in_;
  std::string name_;
  std::string upToLineFeed_;                  // several lines, where CR alone ends them
  std::size_t nextLine_ = std::string::npos;  // within that
  std::string line_;
  std::size_t at_ = 0;
  bool inLine_ = false;  // whether line_ from at_ on is still to be read
  int lineNumber_ = 0;
};

}  // namespace gorvan
