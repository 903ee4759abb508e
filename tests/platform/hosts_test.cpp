/*
 * Checks how bytes from a terminal become keys and how the screen becomes a terminal's cells or a
 * window's dots, without opening either. The decoder answers a byte string with a key, if there is
 * one, and the number of bytes used up, where 0 asks for more. The picture tests write to the
 * machine's video through PrintAt or PlotScreen, then read back a row or some dots of the picture
 * made from it.
 */
#include "console/screen.h"
#include "platform/codepage.h"
#include "platform/hosts/key_decoder.h"
#include "platform/hosts/terminal_picture.h"
#include "platform/hosts/window_picture.h"
#include "plot/plot_screen.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using testing::HasSubstr;

// Terminals send different bytes for one key, and all must give the same code: "\033[H" and
// "\033[1~" are both -71. Keys without a character have negative codes. Passing false says that no
// further bytes are to come.
TEST(KeyDecoder, KnowsTheCommonDialects) {
  const std::pair<std::string_view, int> cases[] = {
      {"a", 'a'},          {"\r", 13},          {"\x7F", 8},         {"\033", 27},        {"\xC3\xA9", 130},
      {"\033[A", -72},     {"\033OD", -75},     {"\033[H", -71},     {"\033[1~", -71},    {"\033[4~", -79},
      {"\033OF", -79},     {"\033[2~", -82},    {"\033[3~", -83},    {"\033[5~", -73},    {"\033[6~", -81},
      {"\033OP", -59},     {"\033[11~", -59},   {"\033[[A", -59},    {"\033[17~", -64},   {"\033[21~", -68},
      {"\033[1;5D", -115}, {"\033[1;5C", -116}, {"\033[1;5H", -119}, {"\033[1;5F", -117}, {"\033Oc", -116},
      {"\033[7^", -119},   {"\033c", -46},      {"\033R", -19},      {"\033m", -50},      {"\033h", -35},
  };
  for (const auto& [bytes, code] : cases) {
    const DecodedKey decoded = DecodeKey(bytes, false);
    EXPECT_EQ(decoded.key, static_cast<Key>(code)) << bytes.substr(1);
    EXPECT_EQ(decoded.length, bytes.size());
  }
}

TEST(KeyDecoder, LetsNoCharacterVanish) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"−3.5e–2", "-3.5e-2"}, {"Tromsø", "Tromso"}, {"Ślęża Łódź", "Sleza Lódz"},
      {"Ağrı Þ", "Agri ?"},   {"5 μm", "5 µm"},     {"Pele’s", "Pele's"},
      {"Урал 🌋", "???? ?"},   {"O\u0308l", "Ol"},   {"Troms\xF8 \xE9t\xE9", "Troms? ?t?"},
  };
  for (auto [bytes, expected] : cases) {
    std::string typed;
    while (!bytes.empty()) {
      const DecodedKey decoded = DecodeKey(bytes, false);
      if (decoded.key) typed += CharOf(*decoded.key);
      bytes.remove_prefix(decoded.length);
    }
    EXPECT_EQ(ToUtf8(typed), expected);
  }
}

TEST(KeyDecoder, WaitsForTheRestAndSkipsWhatItDoesNotKnow) {
  for (const char* start : {"\033", "\033[", "\033[1;5", "\xC3"})
    EXPECT_EQ(DecodeKey(start, true).length, 0U);
  // The first escape is a key of its own, since the second begins the arrow's sequence.
  EXPECT_EQ(DecodeKey("\033\033[A", true).length, 1U);
  const DecodedKey unknown = DecodeKey("\033[24~x", true);
  EXPECT_FALSE(unknown.key);
  EXPECT_EQ(unknown.length, 5U);
}

class Pictures : public SuiteTest {
 protected:
  // Braille dots become "*".
  std::string TerminalRow(int row, int rows = 24, int columns = 80) {
    std::string text;
    for (const TerminalPicture picture = PictureForTerminal(machine.video, rows, columns);
         const TerminalCell& cell : picture.rows[row]) {
      text += FromUnicode(cell.ch).value_or('*');
    }
    return text;
  }
};

TEST_F(Pictures, ATerminalOf24RowsLosesTheRowThatMattersLeast) {
  PrintAt("top", 1, 1, 7);
  EXPECT_THAT(TerminalRow(0), HasSubstr("top"));
  PrintAt("bottom", 25, 1, 7);
  EXPECT_THAT(TerminalRow(23), HasSubstr("bottom"));
  EXPECT_THAT(TerminalRow(0, 25), HasSubstr("top"));
  EXPECT_THAT(TerminalRow(0, 23), HasSubstr("enlarge"));
  EXPECT_THAT(TerminalRow(0, 24, 79), HasSubstr("enlarge"));
  SetTextScreen(50);
  // A screen of 50 rows may lose one, as one of 25 may, so 49 are asked for.
  EXPECT_THAT(TerminalRow(23), HasSubstr("80 x 49"));
}

TEST_F(Pictures, APlotInATerminalHasDotsForLinesAndCharactersForTexts) {
  InitPlotGraphics(shared);
  PlotScreen screen(shared);
  // Plot points count from the bottom left, and a cell covers 8 by 20 dots. The text at y 250
  // falls into row (479 - 250) / 20 = 11, and x 300 into column 37.
  screen.Line({0, 479}, {639, 479});
  screen.DrawPlotText("basalt", {300, 250});
  screen.Prompt("Continue?");
  EXPECT_EQ(TerminalRow(0), std::string(80, '*'));
  EXPECT_EQ(TerminalRow(11), std::string(37, ' ') + "basalt" + std::string(37, ' '));
  EXPECT_THAT(TerminalRow(23), testing::StartsWith("Continue?"));
}

// Each label clears its line in the window, but lies in the same row of characters as the line.
TEST_F(Pictures, ALabelBesideALineKeepsOffItAndToItsOwnSideInATerminal) {
  struct Case {
    int lineY;
    const char* label;
    int labelTop, lineRow, labelRow;
  };
  for (const auto& [lineY, label, labelTop, lineRow, labelRow] :
       {Case{295, "IV", 292, 9, 10}, {300, "II", 317, 8, 7}}) {
    SCOPED_TRACE(label);
    InitPlotGraphics(shared);
    PlotScreen screen(shared);
    screen.Line({0, lineY}, {639, lineY});
    screen.DrawPlotText(label, {300, labelTop});
    EXPECT_EQ(TerminalRow(lineRow), std::string(80, '*'));
    EXPECT_EQ(TerminalRow(labelRow), std::string(37, ' ') + label + std::string(41, ' '));
  }
}

// Between two lines seven characters apart, a text shows whole, without its blanks, or cut with a point, but
// a number is never cut: it is left out. Nor is a text cut into another that the plot has, as a field's name
// into its neighbour's.
TEST_F(Pictures, ATextWithoutRoomIsCutOrLeftOutButNeverCoversALine) {
  struct Case {
    std::string_view text, shown, elsewhere;
  };
  for (const auto& [text, shown, elsewhere] : {Case{"  basalt   ", "*basalt *", ""},
                                               {"basaltic", "*basalt.*", ""},
                                               {"basaltic", "*basal. *", "basalt"},
                                               {"1000000", "*1000000*", ""},
                                               {"10000000", "*       *", ""}}) {
    SCOPED_TRACE(text);
    InitPlotGraphics(shared);
    PlotScreen screen(shared);
    for (const int x : {284, 348}) screen.Line({x, 100}, {x, 400});
    if (!elsewhere.empty()) screen.DrawPlotText(elsewhere, {100, 150});
    // Centred on 316, midway between the lines, at 8 dots a character. The lines fall into columns
    // 35 and 43, which leaves 36 to 42 for the text.
    screen.DrawPlotText(text, {316 - 4 * static_cast<int>(text.size()), 250});
    EXPECT_EQ(TerminalRow(11).substr(35, 9), shown);
  }
}

// The number lies along a line and goes below it, into the row of the title drawn under it, which goes lower.
TEST_F(Pictures, ATextMovedDownKeepsTheOneDrawnBelowItBeneathItInATerminal) {
  InitPlotGraphics(shared);
  PlotScreen screen(shared);
  // By their heights the line and the number belong in row 11 and the title in row 12; the two
  // texts end up in 12 and 13.
  screen.Line({290, 250}, {340, 250});
  screen.DrawPlotText("45", {308, 251});
  screen.DrawPlotText("SiO2 (wt %)", {272, 238});
  EXPECT_THAT(TerminalRow(12), testing::MatchesRegex(" +45 +"));
  EXPECT_THAT(TerminalRow(13), testing::MatchesRegex(" +SiO2 \\(wt %\\) +"));
}

TEST_F(Pictures, TheWindowRedrawsOnlyWhatBlinks) {
  PrintAt("\xDB", 2, 1, 0x9E);
  const WindowPicture lit = PictureForWindow(machine.video, true);
  const WindowPicture dark = PictureForWindow(machine.video, false);
  EXPECT_EQ(lit.dots[16 * 640], 0xFFFF55U);
  EXPECT_EQ(dark.dots[16 * 640], 0x0000AAU);

  const Band band = ScaleChanges(dark, lit, 1280, 800);
  EXPECT_EQ(band.top, 32);
  EXPECT_LE(band.dots.size(), 33U * 1280);
  EXPECT_EQ(band.dots[15], 0xFFFF55U);
  EXPECT_EQ(band.dots[16], 0U);
}

}  // namespace
}  // namespace gorvan::test
