// What the PC shows: a grid of text cells and, in a graphics mode, pixels behind it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace gorvan {

// Bits 0-3 foreground, 4-6 background, 7 blink.
using Attr = std::uint8_t;

struct Cell {
  char ch = ' ';
  Attr attr = 0x07;
  bool operator==(const Cell&) const = default;
};

struct CursorShape {
  int startLine = 6;
  int endLine = 7;
  bool IsBlock() const { return endLine - startLine >= 4; }
};

struct Cursor {
  int row = 1;
  int col = 1;
  bool visible = false;
  CursorShape shape{};
};

struct Rgb {
  std::uint8_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

using Palette = std::array<Rgb, 16>;
extern const Palette kStandardPalette;

struct GraphicsMode {
  int number;  // the suite's screen mode
  int biosMode;
  int width, height;
  int colours;
};

std::optional<GraphicsMode> FindGraphicsMode(int number);

// A pixel position, x growing to the right and y upward.
struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

enum class TextDirection { Normal = 0, Upward = 1, UpsideDown = 2, Downward = 3 };

// A text that was drawn in pixels, remembered for a host that can only show it as characters.
struct Lettering {
  std::string text;
  Point centre;
  TextDirection direction;
  int colour;
};

class Video {
 public:
  static constexpr std::uint16_t kSolid = 0xFFFF;

  Video() { SetTextMode(25); }

  // Either call clears the screen and restores the standard palette.
  void SetTextMode(int rows);
  void SetGraphicsMode(const GraphicsMode& mode, int rows, int columns);

  const std::optional<GraphicsMode>& graphics() const { return graphics_; }
  int rows() const { return rows_; }
  int columns() const { return columns_; }

  // Up to `count` cells from (row, col) on, both counted from 1. A run goes on in the next row, as in video
  // memory, and is cut at the end of the screen. In a graphics mode, blank cells let the pixels through.
  std::span<Cell> Cells(int row, int col, std::size_t count);
  std::span<const Cell> Row(int row) const;

  // Drawing outside the screen, or in a text mode, does nothing.
  void SetPixel(Point at, int colour);
  void SetLetterPixel(Point at, int colour);
  void DrawLine(Point from, Point to, int colour, std::uint16_t pattern = kSolid);
  int Pixel(Point at) const;
  bool IsLetterPixel(Point at) const;

  void NoteLettering(Lettering lettering);
  const std::vector<Lettering>& letterings() const { return letterings_; }

  Cursor cursor;
  Palette palette = kStandardPalette;

 private:
  static constexpr std::uint8_t kColourBits = 0x0F;
  static constexpr std::uint8_t kLetterBit = 0x80;

  void Reset(int rows, int columns);
  std::optional<std::size_t> IndexOf(Point at) const;
  void Store(Point at, int colour, std::uint8_t flags);

  std::optional<GraphicsMode> graphics_;
  int rows_ = 0;
  int columns_ = 0;
  std::vector<Cell> cells_;
  std::vector<std::uint8_t> pixels_;
  std::vector<Lettering> letterings_;
  std::map<std::tuple<int, int, std::string>, std::size_t> letteringIndex_;
};

}  // namespace gorvan
