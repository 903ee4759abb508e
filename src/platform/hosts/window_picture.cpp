/*
 * Draws the text or graphics screen as packed colours and scales to the window only the span of
 * rows from the first change to the last. PictureForWindow lays down pixels first and characters
 * over them; ScaleChanges compares two such pictures and returns finished window rows, or an empty
 * band when nothing differs. Only the decoded fonts outlive a call, so the caller keeps the
 * previous picture.
 */
#include "platform/hosts/window_picture.h"

#include <algorithm>
#include <cstring>

#include "platform/font.h"

namespace gorvan {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr Attr kBlinkBit = 0x80;

// A font file, made by the build: the cells of 16 rows and those of 14.
constexpr unsigned char kScreenFonts[] = {
#include "screen_fonts.inc"
};

const Font& FontFor(int cellHeight) {
  static const std::vector<Font> fonts =
      *DecodeFonts({reinterpret_cast<const char*>(kScreenFonts), sizeof kScreenFonts});
  return fonts[cellHeight >= kCellHeight ? 0 : 1];
}

std::uint32_t Packed(Rgb colour) {
  return static_cast<std::uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue);
}

void DrawPixels(WindowPicture& picture, const Video& video) {
  const GraphicsMode& mode = *video.graphics();
  auto dot = picture.dots.begin();
  for (int y = 0; y < picture.height; ++y) {
    // Pixel rows are counted from the bottom, picture rows from the top: with 200 lines doubled to
    // 400, y = 0 and 1 both read row 199, and y = 399 reads row 0.
    const int pixelRow = mode.height - 1 - y * mode.height / picture.height;
    for (int x = 0; x < picture.width; ++x) *dot++ = Packed(video.palette[video.Pixel({x, pixelRow})]);
  }
}

void DrawCell(WindowPicture& picture, const Video& video, int row, int col, Cell cell, bool lit) {
  const int top = (row - 1) * picture.height / video.rows();
  const int height = row * picture.height / video.rows() - top;
  const int left = (col - 1) * picture.width / video.columns();
  const Glyph& glyph = FontFor(height)[lit || (cell.attr & kBlinkBit) == 0 ? cell.ch : ' '];
  const std::uint32_t foreground = Packed(video.palette[cell.attr & 15]);
  const std::uint32_t background = Packed(video.palette[cell.attr >> 4 & 7]);

  // A cursor's shape is given in the lines of a cell of 8, or of 14 on a monochrome adapter.
  const Cursor& cursor = video.cursor;
  const bool hasCursor = lit && cursor.visible && cursor.row == row && cursor.col == col;
  const int cursorTop = hasCursor ? height * cursor.shape.startLine / (cursor.shape.endLine + 1) : height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      picture.dots[(top + y) * picture.width + left + x] =
          y >= cursorTop || glyph.Has(x, y) ? foreground : background;
    }
  }
}

// The two dots under a pixel, and how much of it, in 256ths, the second one covers.
struct Footprint {
  int first, second;
  std::uint32_t share;
};

Footprint FootprintOf(int pixel, int pixels, int dots) {
  const int first = pixel * dots / pixels;
  // Counted in units of 1/pixels of a dot, in which a pixel is `dots` wide. With 640 dots on 960
  // pixels, pixel 1 begins in dot 0 and reaches 2 * 640 - 960 = 320 past it, half its width, so
  // its share is 128.
  const int beyond = std::max((pixel + 1) * dots - (first + 1) * pixels, 0);
  return {first, std::min(first + 1, dots - 1), static_cast<std::uint32_t>(256 * beyond / dots)};
}

std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t share) {
  const auto part = [&](std::uint32_t mask) {
    // Red and blue share one multiplication: the weights add up to 256, so each product stays
    // within the 8 free bits above its channel, and the mask then drops the fractions.
    return ((a & mask) * (256 - share) + (b & mask) * share) >> 8 & mask;
  };
  return part(0xFF00FF) | part(0x00FF00);
}

}  // namespace

bool Blinks(const Video& video) {
  for (int row = 1; row <= video.rows(); ++row) {
    if (std::ranges::any_of(video.Row(row), [](Cell cell) { return (cell.attr & kBlinkBit) != 0; }))
      return true;
  }
  return video.cursor.visible;
}

WindowPicture PictureForWindow(const Video& video, bool lit) {
  WindowPicture picture{video.columns() * kCellWidth, video.rows() * kCellHeight, {}};
  if (const auto& mode = video.graphics()) {
    picture.width = mode->width;
    picture.height = mode->height == 200 ? 400 : mode->height;  // each line twice, as a VGA shows them
  }
  picture.dots.resize(static_cast<std::size_t>(picture.width * picture.height));
  if (video.graphics()) DrawPixels(picture, video);
  for (int row = 1; row <= video.rows(); ++row) {
    for (int col = 1; const Cell cell : video.Row(row)) {
      // Over graphics a space is skipped, as its background would wipe out the pixels.
      if (!video.graphics() || cell.ch != ' ') DrawCell(picture, video, row, col, cell, lit);
      ++col;
    }
  }
  return picture;
}

Band ScaleChanges(const WindowPicture& before, const WindowPicture& after, int width, int height) {
  const auto rowOf = [](const WindowPicture& picture, int y) {
    return std::span(picture.dots).subspan(y * picture.width, picture.width);
  };
  const bool comparable = before.width == after.width && before.height == after.height;
  const auto same = [&](int y) {
    // Tested first, since rows of pictures of different sizes cannot be compared; all then count
    // as changed.
    return comparable &&
           std::memcmp(rowOf(before, y).data(), rowOf(after, y).data(), rowOf(after, y).size_bytes()) == 0;
  };
  int first = 0;
  int end = after.height;
  while (first < end && same(first)) ++first;
  while (first < end && same(end - 1)) --end;
  if (first == end) return {};

  std::vector<Footprint> columns;
  for (int x = 0; x < width; ++x) columns.push_back(FootprintOf(x, width, after.width));
  Band band{first * height / after.height, {}};
  // One row more, because a pixel can straddle the edge: with 400 dots on 600 pixels, a change in
  // dot row 0 alone gives 600 / 400 + 1 = 2, and pixel row 1 does blend dot rows 0 and 1.
  const int bottom = std::min(end * height / after.height + 1, height);
  band.dots.resize(static_cast<std::size_t>(bottom - band.top) * width);
  auto pixel = band.dots.begin();
  std::vector<std::uint32_t> line(after.width);
  for (int y = band.top; y < bottom; ++y) {
    const Footprint rows = FootprintOf(y, height, after.height);
    std::ranges::transform(rowOf(after, rows.first), rowOf(after, rows.second), line.begin(),
                           [&](std::uint32_t a, std::uint32_t b) { return Blend(a, b, rows.share); });
    for (const Footprint& at : columns) *pixel++ = Blend(line[at.first], line[at.second], at.share);
  }
  return band;
}

}  // namespace gorvan
