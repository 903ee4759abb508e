// The records of a worksheet file (.WK1): an opcode word, a length word and a body, all little-endian.
// Rows and columns count from 0.
#pragma once

#include <bitset>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/files.h"

namespace gorvan::launcher {

inline constexpr int kLastWk1Column = 300;

struct Wk1Cell {
  int row, column;
  std::variant<double, std::string> content;  // a number, or a label without its prefix and outer blanks
};

struct NotAWorksheet : FileError {
  explicit NotAWorksheet(const std::string& file) : FileError(file, "This is not a Lotus file!") {}
};

// The cells that hold something, by row and then by column. Blank cells, error values and columns beyond the
// last are left out. Throws NotAWorksheet, or FileError for a damaged one.
std::vector<Wk1Cell> ReadWk1Cells(std::string_view bytes, const std::string& fileName);

enum class Wk1Alignment : char { Left = '\'', Right = '"' };

// A cell to be written. Its column gets the width that the first of its cells names.
struct Wk1Place {
  int row, column, width;
};

class Wk1Writer {
 public:
  explicit Wk1Writer(std::ostream& out);

  void WriteWk1Label(Wk1Place place, Wk1Alignment alignment, std::string_view text);
  void WriteWk1Integer(Wk1Place place, int value);
  void WriteWk1Number(Wk1Place place, int decimals, double value);
  void Finish();

 private:
  void WriteRecord(int opcode, std::string_view body);
  void WriteCell(int opcode, int format, Wk1Place place, std::string_view content);
  void WriteWk1ColumnWidth(int column, int width);

  std::ostream& out_;
  std::bitset<kLastWk1Column + 1> hasWidth_;
};

}  // namespace gorvan::launcher
