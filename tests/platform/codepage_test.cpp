#include "platform/codepage.h"

#include <locale>

#include "support/suite_test.h"

namespace gorvan::test {
namespace {

// Checked against the C library's own capitals, which know nothing of the code page. Its Greek letters are
// signs here, for sums, deviations and diameters, and stay as they are.
TEST(CodePage, EveryLetterThatHasACapitalInItGetsThatCapital) {
  const std::locale unicode("C.UTF-8");
  for (int code = 1; code < 256; ++code) {
    const char c = static_cast<char>(code);
    const auto codePoint = static_cast<wchar_t>(ToUnicode(c));
    const bool greek = codePoint >= 0x370 && codePoint < 0x400;
    const auto inCodePage = [&](wchar_t other) {
      return other == codePoint || greek ? c : FromUnicode(other).value_or(c);
    };
    EXPECT_EQ(CapitalLetter(c), inCodePage(std::toupper(codePoint, unicode))) << ToUtf8(std::string(1, c));
    EXPECT_EQ(SmallLetter(c), inCodePage(std::tolower(codePoint, unicode))) << ToUtf8(std::string(1, c));
  }
  EXPECT_EQ(ToUtf8(Upper(FromUtf8("Ölfus, crème, Æsir, ñandú, σ"))), "ÖLFUS, CRèME, ÆSIR, ÑANDú, σ");
  // A host's name keeps what the code page does not have, and the bytes of UTF-8 are not taken for letters.
  EXPECT_EQ(UpperUtf8("Ölfus, crème, Ærø, äñ"), "ÖLFUS, CRèME, ÆRø, ÄÑ");
}

}  // namespace
}  // namespace gorvan::test
