/*
 * Turns the bytes of a worksheet into a sorted list of cells, and writes cells out as such bytes.
 * Reading goes from record to record by their lengths, checks the size of a cell's body before
 * AddCell decodes it, and passes over records of other opcodes. In writing, the cells go through
 * WriteCell to WriteRecord, and a column's width follows its first cell. The constructor writes
 * the opening record and Finish the closing one, without which ReadWk1Cells reports that the file
 * ends too soon.
 */
#include "launcher/wk1_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>

#include "console/text.h"

namespace gorvan::launcher {
namespace {

// The cell opcodes run without a gap from kBlank, 12, to kFormula, 16. ReadWk1Cells picks out
// cells by that range.
enum Opcode { kBegin = 0, kEnd = 1, kColumnWidth = 8, kBlank = 12, kInteger, kNumber, kLabel, kFormula };

constexpr int kOldestVersion = 0x0404;
constexpr int kVersionWritten = 0x0406;
constexpr std::size_t kRecordHeaderSize = 4;
constexpr std::size_t kCellHeaderSize = 5;     // format, column, row
constexpr std::size_t kFormulaCodeStart = 10;  // behind the last computed value and the length of the code

constexpr int kDefaultFormat = 0xFF;
constexpr int kFixedFormat = 0x80;  // plus the number of decimals
constexpr int kLongestLabel = 240;
constexpr int kUsualWidth = 9;

// Going from the last byte to the first leaves the first one lowest: 06 04 gives 0x0406.
std::uint64_t FromLittleEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
    value = value << 8 | static_cast<unsigned char>(*byte);
  return value;
}

// A negative number arrives sign-extended, so its low bytes are its two's complement: -2 in two
// bytes is FE FF.
std::string ToLittleEndian(std::uint64_t value, int size) {
  std::string bytes;
  for (; size > 0; --size, value >>= 8) bytes += static_cast<char>(value);
  return bytes;
}

std::uint16_t WordAt(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(FromLittleEndian(bytes.substr(at, 2)));
}

std::string Word(int value) { return ToLittleEndian(value, 2); }

bool BeginsAsWorksheet(std::string_view bytes) {
  return bytes.size() >= kRecordHeaderSize + 2 && WordAt(bytes, 0) == kBegin && WordAt(bytes, 2) == 2 &&
         WordAt(bytes, 4) >= kOldestVersion && WordAt(bytes, 4) <= kVersionWritten;
}

bool IsWholeCell(int opcode, std::string_view body) {
  if (body.size() < kCellHeaderSize) return false;
  const std::string_view content = body.substr(kCellHeaderSize);
  switch (opcode) {
    case kBlank: return content.empty();
    case kInteger: return content.size() == sizeof(std::int16_t);
    case kNumber: return content.size() == sizeof(double);
    case kLabel: return content.ends_with('\0');
    // A formula holds a double, a word with the length of its code, and the code: with 7 bytes of
    // code the content must have 17.
    default:
      return content.size() >= kFormulaCodeStart &&
             content.size() == kFormulaCodeStart + WordAt(content, sizeof(double));
  }
}

// A line break within a label would break the sample's line in the data file.
std::string LabelText(std::string_view content) {
  // IsWholeCell has made sure of a closing zero byte, so there is a byte to drop as the prefix.
  // The zero turns into a blank below and is trimmed.
  std::string text(content.substr(1));
  std::ranges::replace_if(
      text, [](unsigned char c) { return c < ' '; }, ' ');
  return TrimBoth(text);
}

void AddCell(std::vector<Wk1Cell>& cells, int opcode, std::string_view body) {
  const int column = WordAt(body, 1);
  const int row = WordAt(body, 3);
  const std::string_view content = body.substr(kCellHeaderSize);
  if (opcode == kBlank || column > kLastWk1Column) return;
  if (opcode == kLabel) {
    std::string text = LabelText(content);
    if (!text.empty()) cells.push_back({row, column, std::move(text)});
    return;
  }
  // A formula is read like a number, as its content begins with the last computed value.
  const double number = opcode == kInteger
                            ? static_cast<std::int16_t>(WordAt(content, 0))
                            : std::bit_cast<double>(FromLittleEndian(content.substr(0, sizeof(double))));
  if (std::isfinite(number)) cells.push_back({row, column, number});
}

}  // namespace

std::vector<Wk1Cell> ReadWk1Cells(std::string_view bytes, const std::string& fileName) {
  if (!BeginsAsWorksheet(bytes)) throw NotAWorksheet(fileName);
  std::vector<Wk1Cell> cells;
  for (;;) {
    // The length is read only once four bytes are there. Each turn removes at least those four, so
    // the loop ends even on empty records.
    if (bytes.size() < kRecordHeaderSize || bytes.size() < kRecordHeaderSize + WordAt(bytes, 2))
      throw FileError(fileName, "The worksheet ends too soon.");
    const int opcode = WordAt(bytes, 0);
    const std::string_view body = bytes.substr(kRecordHeaderSize, WordAt(bytes, 2));
    if (opcode == kEnd) break;
    if (opcode == kBegin && !BeginsAsWorksheet(bytes)) throw NotAWorksheet(fileName);
    if (opcode >= kBlank && opcode <= kFormula) {
      if (!IsWholeCell(opcode, body)) throw FileError(fileName, "A cell of the worksheet is damaged.");
      AddCell(cells, opcode, body);
    }
    bytes.remove_prefix(kRecordHeaderSize + body.size());
  }
  const auto place = [](const Wk1Cell& cell) { return std::pair(cell.row, cell.column); };
  // Stable, so that two records for one cell keep their order in the file.
  if (!std::ranges::is_sorted(cells, {}, place)) std::ranges::stable_sort(cells, {}, place);
  return cells;
}

Wk1Writer::Wk1Writer(std::ostream& out) : out_(out) { WriteRecord(kBegin, Word(kVersionWritten)); }

void Wk1Writer::WriteWk1Label(Wk1Place place, Wk1Alignment alignment, std::string_view text) {
  WriteCell(kLabel, kDefaultFormat, place,
            static_cast<char>(alignment) + LeftPart(text, kLongestLabel) + '\0');
}

void Wk1Writer::WriteWk1Integer(Wk1Place place, int value) {
  // Only the low 16 bits are written, and AddCell reads them as signed: a value comes back
  // unchanged from -32768 to 32767.
  WriteCell(kInteger, kDefaultFormat, place, Word(value));
}

void Wk1Writer::WriteWk1Number(Wk1Place place, int decimals, double value) {
  WriteCell(kNumber, kFixedFormat + decimals, place,
            ToLittleEndian(std::bit_cast<std::uint64_t>(value), sizeof value));
}

void Wk1Writer::Finish() { WriteRecord(kEnd, ""); }

void Wk1Writer::WriteRecord(int opcode, std::string_view body) {
  out_ << Word(opcode) + Word(StringLength(body)) << body;
}

void Wk1Writer::WriteCell(int opcode, int format, Wk1Place place, std::string_view content) {
  WriteRecord(opcode, (static_cast<char>(format) + Word(place.column) + Word(place.row)).append(content));
  WriteWk1ColumnWidth(place.column, place.width);
}

void Wk1Writer::WriteWk1ColumnWidth(int column, int width) {
  // The first width named for a column stands. For a column beyond kLastWk1Column, test throws
  // std::out_of_range.
  if (hasWidth_.test(column)) return;
  hasWidth_.set(column);
  const bool possible = width >= 1 && width <= kLongestLabel;
  WriteRecord(kColumnWidth, Word(column) + static_cast<char>(possible ? width : kUsualWidth));
}

}  // namespace gorvan::launcher
