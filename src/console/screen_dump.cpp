#include "console/screen_dump.h"

#include <algorithm>
#include <cstdint>

#include "console/equipment.h"
#include "console/files.h"
#include "platform/machine.h"

namespace gorvan {
namespace {

struct Picture {
  int biosMode;
  int bytesPerRow;
  int rows;
  int epsonRepeat = 1;
};

constexpr Picture kPictures[] = {
    {0x04, 40, 200}, {0x06, 80, 200, 2}, {0x08, 90, 350}, {0x0D, 40, 200}, {0x0E, 80, 200},
    {0x0F, 80, 350}, {0x10, 80, 350},    {0x11, 80, 480}, {0x12, 80, 480},
};

// For each of four successive rows, the dots that each colour plane may print.
constexpr std::uint8_t kDitherMasks[4][4] = {
    {0x40, 0x8A, 0x77, 0x00},
    {0x04, 0x15, 0xBB, 0x40},
    {0x10, 0x2A, 0xDD, 0x00},
    {0x01, 0x54, 0xEE, 0x00},
};

// The dots of the eight pixels of a column group, the leftmost in the high bit. Rows count from the top.
char Dots(const Video& video, int group, int row, bool dither) {
  const GraphicsMode& mode = *video.graphics();
  int dots = 0;
  for (int x = 0; x < 8; ++x) {
    const int colour = video.Pixel({group * 8 + x, mode.height - 1 - row});
    const bool solid = !dither || mode.colours == 2 || (mode.colours == 4 && colour == 3);
    for (int plane = 0; plane < 4; ++plane) {
      if (colour >> plane & 1) dots |= (solid ? 0xFF : kDitherMasks[row % 4][plane]) & 0x80 >> x;
    }
  }
  return static_cast<char>(dots);
}

std::string LaserJetRaster(const Video& video, const Picture& picture, int dotsPerInch, bool dither) {
  std::string bytes = "\033*t" + std::to_string(dotsPerInch) + "R\033*r1A";
  for (int row = 0; row < picture.rows; ++row) {
    bytes += "\033*b" + std::to_string(picture.bytesPerRow) + 'W';
    for (int group = 0; group < picture.bytesPerRow; ++group) bytes += Dots(video, group, row, dither);
  }
  return bytes + "\033*rB";
}

std::string EpsonBitImage(const Video& video, const Picture& picture, bool dither) {
  std::string bytes = {'\033', '3', 24};  // lines of 24/216 inch, the height of eight pins
  const int count = picture.rows * picture.epsonRepeat;
  for (int group = 0; group < picture.bytesPerRow; ++group) {
    bytes += {'\r', '\n', '\033', 'K', static_cast<char>(count), static_cast<char>(count >> 8)};
    for (int row = picture.rows - 1; row >= 0; --row)
      bytes.append(picture.epsonRepeat, Dots(video, group, row, dither));
  }
  return bytes + "\0332";  // lines of 1/6 inch again, as printers start, for what is printed next
}

}  // namespace

std::string EncodeScreenDump(const Video& video, const DumpFormat& format) {
  if (!video.graphics()) return {};
  const auto* picture = std::ranges::find(kPictures, video.graphics()->biosMode, &Picture::biosMode);
  if (picture == std::end(kPictures)) return {};
  std::string bytes = format.printer == DumpFormat::Printer::LaserJet
                          ? LaserJetRaster(video, *picture, format.dotsPerInch, format.dither)
                          : EpsonBitImage(video, *picture, format.dither);
  // The line ends before the form feed, so that the paper stops at the top of the next sheet, where what is
  // printed next expects it.
  if (format.formFeed) bytes.append(kLineEnd).append(1, '\f');
  return bytes;
}

bool DumpScreenToPrinter(const DumpFormat& format, int port) {
  Machine& machine = ThisMachine();
  if (machine.hardware.adapter.monochromePort && DetectAdapter() != Adapter::Hercules) return true;
  const std::string bytes = EncodeScreenDump(machine.video, format);
  return bytes.empty() || machine.Print(port, bytes);
}

}  // namespace gorvan
