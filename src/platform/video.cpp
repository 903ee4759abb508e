/*
 * Keeps the screen in memory as text cells and, in a graphics mode, one byte for each pixel.
 * Setting a mode sizes and clears what it uses. Pixel access goes through IndexOf, which refuses
 * positions off the screen or without a graphics mode, so that callers need not clip.
 */
#include "platform/video.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

namespace gorvan {

// From 8 on, a colour is the one eight places lower with 85 added to each part. Only 14 differs,
// because 6 is a brown with its green halved.
const Palette kStandardPalette = {{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

std::optional<GraphicsMode> FindGraphicsMode(int number) {
  static constexpr GraphicsMode kModes[] = {
      {1, 0x04, 320, 200, 4},     // CGA
      {2, 0x06, 640, 200, 2},     // CGA
      {3, 0x08, 720, 348, 2},     // Hercules
      {4, 0x40, 640, 400, 2},     // Olivetti/AT&T
      {7, 0x0D, 320, 200, 16},    // EGA
      {8, 0x0E, 640, 200, 16},    // EGA
      {9, 0x10, 640, 350, 16},    // EGA
      {10, 0x0F, 640, 350, 2},    // monochrome EGA
      {11, 0x11, 640, 480, 2},    // VGA, MCGA
      {12, 0x12, 640, 480, 16},   // VGA
      {13, 0x13, 320, 200, 256},  // VGA, MCGA
  };
  const auto* mode = std::ranges::find(kModes, number, &GraphicsMode::number);
  return mode == std::end(kModes) ? std::nullopt : std::optional(*mode);
}

// The list and its index are emptied together, since the index holds positions in the list.
// Graphics mode and pixels are left to the callers.
void Video::Reset(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  cells_.assign(static_cast<std::size_t>(rows * columns), Cell{});
  cursor = {};
  palette = kStandardPalette;
  letterings_.clear();
  letteringIndex_.clear();
}

void Video::SetTextMode(int rows) {
  Reset(rows, 80);
  graphics_.reset();
}

void Video::SetGraphicsMode(const GraphicsMode& mode, int rows, int columns) {
  Reset(rows, columns);
  graphics_ = mode;
  pixels_.assign(static_cast<std::size_t>(mode.width * mode.height), 0);
  // Colour 1 would be blue in the standard palette. Reset has to come first, as it restores that
  // palette.
  if (mode.colours == 2) palette[1] = kStandardPalette.back();
}

std::span<Cell> Video::Cells(int row, int col, std::size_t count) {
  // With 80 columns, (2, 1) is cell 80, and so is (1, 81).
  const int first = (row - 1) * columns_ + (col - 1);
  if (first < 0 || first >= std::ssize(cells_)) return {};
  return std::span(cells_).subspan(first, std::min(count, cells_.size() - first));
}

// The row has to lie between 1 and rows(); unlike in Cells, it is not checked here.
std::span<const Cell> Video::Row(int row) const {
  return std::span(cells_).subspan((row - 1) * columns_, columns_);
}

std::optional<std::size_t> Video::IndexOf(Point at) const {
  if (!graphics_ || at.x < 0 || at.y < 0 || at.x >= graphics_->width || at.y >= graphics_->height)
    return std::nullopt;
  // As y grows upward, the buffer begins with the bottom line of the picture.
  return at.y * graphics_->width + at.x;
}

// Colours are clamped to the mode and to the 16 of the palette: 9 becomes 3 in a mode of four. The
// flags are replaced too, so a plain pixel drawn over a letter removes its mark.
void Video::Store(Point at, int colour, std::uint8_t flags) {
  if (const auto index = IndexOf(at)) {
    pixels_[*index] =
        static_cast<std::uint8_t>(std::clamp(colour, 0, std::min(graphics_->colours, 16) - 1) | flags);
  }
}

void Video::SetPixel(Point at, int colour) { Store(at, colour, 0); }

void Video::SetLetterPixel(Point at, int colour) { Store(at, colour, kLetterBit); }

int Video::Pixel(Point at) const {
  const auto index = IndexOf(at);
  return index ? pixels_[*index] & kColourBits : 0;
}

bool Video::IsLetterPixel(Point at) const {
  const auto index = IndexOf(at);
  return index && (pixels_[*index] & kLetterBit) != 0;
}

void Video::DrawLine(Point from, Point to, int colour, std::uint16_t pattern) {
  // Bresenham's walk. The pattern's phase follows the position, so that a curve of many short lines is
  // dashed as evenly as one long line.
  const int width = std::abs(to.x - from.x);
  const int height = std::abs(to.y - from.y);
  int error = width - height;
  for (Point at = from;;) {
    // The longer direction advances at each step, so no bit of the pattern is skipped. At x = 3
    // bit 12 decides, at x = 16 bit 15 again.
    if (std::rotl(pattern, width >= height ? at.x : at.y) & 0x8000) SetPixel(at, colour);
    if (at == to) return;
    // Both tests need the error from before either step. From (0, 0) to (3, 1) the walk visits (1,
    // 0) and (2, 1).
    const int doubled = 2 * error;
    if (doubled > -height) {
      error -= height;
      at.x += to.x > from.x ? 1 : -1;
    }
    if (doubled < width) {
      error += width;
      at.y += to.y > from.y ? 1 : -1;
    }
  }
}

// The same text at the same centre replaces its earlier entry, so that drawing it again does not
// lengthen the list.
void Video::NoteLettering(Lettering lettering) {
  const auto [entry, isNew] = letteringIndex_.try_emplace(
      {lettering.centre.x, lettering.centre.y, lettering.text}, letterings_.size());
  if (isNew) letterings_.emplace_back();
  letterings_[entry->second] = std::move(lettering);
}

}  // namespace gorvan
