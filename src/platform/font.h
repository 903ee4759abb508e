// Bitmap fonts and their .FON files.
//
// A file is the eight bytes "GVFONT1\n" and a count byte, then for each font its height and average width
// (a byte each) and 256 glyphs: a width byte, then per row a 16-bit word, high byte first, whose high bit is
// the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/video.h"

namespace gorvan {

struct FontInfo {
  int ascent = 0;  // the height of a line of text
  int avgWidth = 0;
};

struct Glyph {
  static constexpr int kMaxSize = 16;

  int width = 0;
  std::array<std::uint16_t, kMaxSize> rows{};

  bool Has(int x, int row) const { return (rows[row] << x & 0x8000) != 0; }
};

struct Font {
  FontInfo info;
  std::array<Glyph, 256> glyphs;

  const Glyph& operator[](char c) const { return glyphs[static_cast<unsigned char>(c)]; }
};

std::string EncodeFonts(std::span<const Font> fonts);

// Nothing when the bytes are not a whole font file.
std::optional<std::vector<Font>> DecodeFonts(std::string_view bytes);

int FontTextWidth(const Font& font, std::string_view text);

// `corner` is the top left corner of the first character, as its reader sees it. A text that would leave
// the screen is moved back onto it.
void FontDrawText(Video& video, const Font& font, std::string_view text, Point corner, int colour,
                  TextDirection direction);

}  // namespace gorvan
