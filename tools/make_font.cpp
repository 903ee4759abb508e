// make_font OUTPUT  FONT-FILE EM-WIDTH EM-HEIGHT ROWS BASELINE  [FONT-FILE ...]
// Rasterises code page 437 into a font file of the suite, a font for each five arguments. ROWS is the height
// of a line and BASELINE the rows above the base line. An OUTPUT that ends in ".inc" gets the bytes as a C++
// list.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/font.h"

namespace {

using gorvan::Font;
using gorvan::Glyph;

void Check(FT_Error error, const std::string& what) {
  if (error != 0) throw std::runtime_error("cannot " + what);
}

Glyph Rasterise(FT_Face face, char32_t character, int rows, int baseline) {
  Check(FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), "draw a glyph");
  const FT_GlyphSlot slot = face->glyph;
  Glyph glyph{.width = std::min(static_cast<int>(slot->advance.x + 32) / 64, Glyph::kMaxSize)};
  for (int y = 0; y < static_cast<int>(slot->bitmap.rows); ++y) {
    for (int x = 0; x < static_cast<int>(slot->bitmap.width); ++x) {
      const bool inked = (slot->bitmap.buffer[y * slot->bitmap.pitch + x / 8] << x % 8 & 0x80) != 0;
      const int row = baseline - slot->bitmap_top + y;
      const int col = std::max(slot->bitmap_left, 0) + x;
      if (inked && row >= 0 && row < rows && col < Glyph::kMaxSize) glyph.rows[row] |= 0x8000 >> col;
    }
  }
  return glyph;
}

// A capital I that is a bare stem reads as a small l: "AI" as aluminium, and "II" as no number.
void GiveSerifs(Glyph& glyph) {
  const auto top = std::ranges::find_if(glyph.rows, std::identity{});
  const auto end = std::find(top, glyph.rows.end(), 0);
  if (top == end || *top != top[(end - top) / 2]) return;
  const int stem = *top;
  std::fill(top, end, stem >> 1);
  *top = end[-1] = stem | stem >> 1 | stem >> 2;
  glyph.width += 2;
}

Font MakeFont(FT_Library library, char** arguments) {
  const std::string file = arguments[0];
  const int rows = std::stoi(arguments[3]);
  FT_Face face = nullptr;
  Check(FT_New_Face(library, file.c_str(), 0, &face), "open " + file);
  Check(FT_Set_Pixel_Sizes(face, std::stoi(arguments[1]), std::stoi(arguments[2])), "size " + file);
  Font font;
  for (int code = 0; code < 256; ++code) {
    font.glyphs[code] =
        Rasterise(face, gorvan::ToUnicode(static_cast<char>(code)), rows, std::stoi(arguments[4]));
  }
  FT_Done_Face(face);
  GiveSerifs(font.glyphs['I']);
  font.info = {.ascent = rows, .avgWidth = font['0'].width};  // plots are mostly lettered with digits
  return font;
}

}  // namespace

int main(int argc, char** argv) try {
  FT_Library library = nullptr;
  Check(FT_Init_FreeType(&library), "start FreeType");
  std::vector<Font> fonts;
  for (int i = 2; i + 5 <= argc; i += 5) fonts.push_back(MakeFont(library, argv + i));
  FT_Done_FreeType(library);
  if (fonts.empty()) throw std::runtime_error("no font is named");

  std::ofstream out(argv[1], std::ios::binary);
  const bool asList = std::string(argv[1]).ends_with(".inc");
  for (const char byte : gorvan::EncodeFonts(fonts)) {
    if (asList) {
      out << +static_cast<unsigned char>(byte) << ",\n";
    } else {
      out << byte;
    }
  }
  return out.flush() ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << "make_font: " << failure.what() << '\n';
  return 1;
}
