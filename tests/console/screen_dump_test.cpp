/*
 * Draws random pixels on a simulated screen, encodes the screen as printer commands and decodes
 * those bytes back into a set of dots, which must equal the set that was drawn. The decoders
 * consume their input from the front, command by command, so a byte out of order fails the test. A
 * second decoder, for whole printouts, then checks how the dump lies on the sheet.
 */
#include "console/screen_dump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "support/printout_decoder.h"

namespace gorvan {
namespace {

using test::DecodePrintout;
using test::PrinterLanguage;
using test::Printout;

using Dots = std::set<std::pair<int, int>>;  // column, and row from the top

// A mismatch returns before the prefix is removed, so the view advances over matched commands
// alone.
void Expect(std::string_view& bytes, std::string_view command) {
  ASSERT_EQ(bytes.substr(0, command.size()), command);
  bytes.remove_prefix(command.size());
}

// The highest bit is the leftmost dot: byte 0x41 in group 2 gives columns 17 and 23.
void AddDots(Dots& dots, char byte, int group, int row) {
  for (int bit = 0; bit < 8; ++bit) {
    if (byte & 0x80 >> bit) dots.emplace(8 * group + bit, row);
  }
}

Dots DecodeLaserJet(std::string_view bytes, int bytesPerRow) {
  Dots dots;
  Expect(bytes, "\033*t150R\033*r1A");
  // The closing command is 4 bytes long, so more than 4 bytes left means another row.
  for (int row = 0; bytes.size() > 4; ++row, bytes.remove_prefix(bytesPerRow)) {
    Expect(bytes, "\033*b" + std::to_string(bytesPerRow) + "W");
    for (int group = 0; group < bytesPerRow; ++group) AddDots(dots, bytes[group], group, row);
  }
  Expect(bytes, "\033*rB");
  return dots;
}

Dots DecodeEpson(std::string_view bytes, int repeat) {
  Dots dots;
  Expect(bytes, "\0333\x18");
  for (int group = 0; bytes.starts_with("\r\n"); ++group) {
    Expect(bytes, "\r\n\033K");
    const int count = static_cast<unsigned char>(bytes[0]) + 256 * bytes[1];
    // The picture is printed sideways, each line from the bottom row up. With count 400 and repeat
    // 2, byte 0 belongs to row 199 and byte 399 to row 0.
    for (int i = 0; i < count; ++i) AddDots(dots, bytes[2 + i], group, (count - 1 - i) / repeat);
    bytes.remove_prefix(2 + count);
  }
  Expect(bytes, "\0332");  // lines of 1/6 inch again
  EXPECT_EQ(bytes, "");
  return dots;
}

TEST(ScreenDump, DecodesBackToThePixelsThatWereDrawn) {
  std::mt19937 random(1);
  for (const int number : {1, 2, 3, 7, 8, 9, 10, 11, 12}) {
    const GraphicsMode mode = *FindGraphicsMode(number);
    Video video;
    video.SetGraphicsMode(mode, 25, 80);
    Dots drawn = {{0, 0}, {mode.width - 1, mode.height - 1}};
    for (int i = 0; i < 300; ++i) drawn.emplace(random() % mode.width, random() % mode.height);
    // SetPixel counts y from the bottom, the set from the top. The colour runs from 1 to 15, never
    // 0.
    for (const auto& [x, row] : drawn) video.SetPixel({x, mode.height - 1 - row}, 1 + x % 15);

    EXPECT_EQ(DecodeLaserJet(EncodeScreenDump(video, {DumpFormat::Printer::LaserJet, 150}), mode.width / 8),
              drawn)
        << number;
    EXPECT_EQ(DecodeEpson(EncodeScreenDump(video, {}), number == 2 ? 2 : 1), drawn) << number;

    // A line for each column of 8 dots, on one sheet, and the next printout at 6 lines an inch at the top of
    // the next sheet.
    const Printout printout =
        DecodePrintout(EncodeScreenDump(video, {.formFeed = true}), PrinterLanguage::Epson);
    EXPECT_THAT(printout.faults, testing::IsEmpty()) << number;
    ASSERT_EQ(printout.sheets.size(), 1U) << number;
    EXPECT_EQ(printout.sheets[0].lines.size(), mode.width / 8U + 1) << number;
    EXPECT_LT(printout.sheets[0].inches, printout.sheets[0].room) << number;
    EXPECT_DOUBLE_EQ(printout.lineInches, 1.0 / 6) << number;
    const auto laserJet = EncodeScreenDump(video, {DumpFormat::Printer::LaserJet, 300, false, true});
    EXPECT_THAT(DecodePrintout(laserJet, PrinterLanguage::LaserJet).faults, testing::IsEmpty()) << number;
  }
}

TEST(ScreenDump, DithersBlueToOneDotInEightAndPrintsNoTextScreen) {
  Video video;
  EXPECT_EQ(EncodeScreenDump(video, {}), "");
  video.SetGraphicsMode(*FindGraphicsMode(12), 30, 80);
  // 64 pixels of colour 1, of which one in eight is printed: 8 dots.
  for (int y = 0; y < 8; ++y) video.DrawLine({0, y}, {7, y}, 1);
  EXPECT_EQ(DecodeEpson(EncodeScreenDump(video, {.dither = true}), 1).size(), 8U);
}

}  // namespace
}  // namespace gorvan
