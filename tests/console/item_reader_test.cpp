#include "console/item_reader.h"

#include <gmock/gmock.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>

#include "console/cell_value.h"

namespace gorvan {
namespace {

std::vector<std::string> ItemsOf(const std::string& text) {
  std::istringstream in(text);
  ItemReader reader(in, "T");
  std::vector<std::string> items;
  while (!reader.AtEnd()) items.push_back(reader.Text());
  return items;
}

TEST(ItemReader, TakesEveryKindOfTextFileApart) {
  using testing::ElementsAre;
  for (const char* text :
       {"a,\" b, c\",,d", "a\r\" b, c\",,\r\rd\r\x1A", " a , \" b, c\" ,,\r\n\r\nd \r\n\x1A",
        "\xEF\xBB\xBF"
        "a\n\" b, c\"\n\"\"\nd\n\n"}) {
    EXPECT_THAT(ItemsOf(text), ElementsAre("a", " b, c", "", "d")) << text;
  }
}

// A text whose double quote is not closed on its line would take in the items behind it, and the reader
// would fail on a later line, or read them as others.
TEST(ItemReader, RefusesATextWhoseQuoteIsNotClosedOnItsLine) {
  std::istringstream in("a,b\n1,\"unclosed, quote,2\n3\n");
  ItemReader reader(in, "T.DAT");
  EXPECT_EQ(reader.Text(), "a");
  EXPECT_EQ(reader.Text(), "b");
  EXPECT_EQ(reader.Number(), 1);
  try {
    reader.Text();
    FAIL() << "read";
  } catch (const FileError& error) {
    EXPECT_EQ(error.Where(), "T.DAT, line 2");
    EXPECT_STREQ(error.what(), "The text that begins \"unclosed, quote,2\" has no closing double quote.");
  }
}

TEST(ItemReader, MixesItemsAndLinesAndNamesTheLineOfAFault) {
  std::istringstream in("1,rest\n2\ntitle\n3,\n4,\n2.5,x");
  ItemReader reader(in, "T.DAT");
  EXPECT_EQ(reader.Integer(1, 1), 1);
  EXPECT_EQ(reader.Line(), "rest");
  EXPECT_EQ(reader.Number(), 2);
  EXPECT_EQ(reader.Line(), "title");
  EXPECT_EQ(reader.Number(), 3);
  EXPECT_EQ(reader.Number(), 4);
  EXPECT_EQ(reader.Number(ItemReader::Place::LastOfRecord), 0);
  EXPECT_THROW(reader.Integer(0, 9), FileError);
  EXPECT_THROW(reader.StrictNumber(), FileError);
  EXPECT_THAT([&] { reader.Text(); },
              testing::Throws<FileError>(testing::Property(&FileError::Where, "T.DAT, line 6")));
}

// What Number reads, item by item as any text is read, and then told apart by ReadCell: the number, or the
// failure that names the damaged item and its line.
std::string PlainNumber(ItemReader& reader, ItemReader::Place place) {
  try {
    const std::string item = reader.Text(place);
    const CellValue cell = ReadCell(item);
    if (cell.IsDamaged()) return WhyDamaged(item) + " line " + std::to_string(reader.lineNumber());
    return std::to_string(std::bit_cast<std::uint32_t>(cell.number));
  } catch (const FileError& error) {
    return error.what() + (" line " + std::to_string(error.line()));
  }
}

std::string NumberOf(ItemReader& reader, ItemReader::Place place) {
  try {
    return std::to_string(std::bit_cast<std::uint32_t>(reader.Number(place)));
  } catch (const FileError& error) {
    return error.what() + (" line " + std::to_string(error.line()));
  }
}

// Untidy lines of numbers as files hold them: blanks, quotes, damaged numbers, limits, empty items, a
// record going on in the next line, every line end and none at the end of the file.
TEST(ItemReader, ReadsNumbersAsTheirItemsAreRead) {
  const char* const cells[] = {
      // numbers
      "48.89", "0", ".16", "-3", "+2.5", " 7 ", "\t1e5\t", "1D2", "2.5d-1", "-0", "5.", "007", "12.5(3)",
      "12.5 +-.3", "\"12.5\"", "\" 3 \"",
      // long digit runs and the limits of a float
      "123456789012345", "1234567890123456", "1.2345678901", "123456789012345678901234567890", "3.4028235e38",
      "3.4028236e38", "1e39", "1.4e-45", "1e-46", "1e-50",
      // not determined
      "", " ", "n.d.", "<0.1", "-", ".", "\"x\"",
      // damaged
      "1e", "1e+", "5O.21", "49.1.2", "1 2", "12 ppm", "--1", "inf", "nan", "#", "0x10", "\"unclosed",
      "\"a\"b"};
  const char* const separators[] = {",", ",", ",", ", ", " ,", ",\n", ",\r\n", "\n", "\r", "\r\n"};
  std::mt19937 random(3);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  for (int file = 0; file < 20000; ++file) {
    std::string text;
    for (std::size_t n = 1 + pick(12); n > 0; --n)
      text +=
          std::string(cells[pick(std::size(cells))]) + (n > 1 ? separators[pick(std::size(separators))] : "");
    if (pick(2) == 0) text += "\r\n";

    std::istringstream in(text), plainIn(text);
    ItemReader reader(in, "T"), plainReader(plainIn, "T");
    for (;;) {
      const bool end = reader.AtEnd();
      ASSERT_EQ(end, plainReader.AtEnd()) << text;
      if (end) break;
      const auto place = pick(3) == 0 ? ItemReader::Place::LastOfRecord : ItemReader::Place::InsideRecord;
      const std::string number = NumberOf(reader, place), plain = PlainNumber(plainReader, place);
      ASSERT_EQ(number, plain) << text;
      if (!std::isdigit(static_cast<unsigned char>(number.front()))) break;
      ASSERT_EQ(reader.lineNumber(), plainReader.lineNumber()) << text;
      if (pick(8) == 0 && !reader.OutOfLines() && !plainReader.OutOfLines()) {
        ASSERT_EQ(reader.Line(), plainReader.Line()) << text;
      }
    }
  }
}

}  // namespace
}  // namespace gorvan
