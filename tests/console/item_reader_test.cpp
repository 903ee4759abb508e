#include "console/item_reader.h"

#include <gmock/gmock.h>

#include <sstream>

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

}  // namespace
}  // namespace gorvan
