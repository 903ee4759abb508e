/*
 * Packs bitmap fonts into bytes, unpacks them again and draws text with them. EncodeFonts and
 * DecodeFonts must keep to the same field order, since nothing in the bytes names a field.
 * FontDrawText measures the text, shifts it towards the screen, sets its pixels through Video and
 * then reports the lettering as text.
 */
#include "platform/font.h"

#include <algorithm>

namespace gorvan {
namespace {

constexpr std::string_view kSignature = "GVFONT1\n";

// The shift that brings the span between a and b into 0 to size - 1; its end `a` has priority.
int ShiftInto(int a, int b, int size) {
  // On 640 pixels a span from 600 to 700 gets -61 and ends at 639. One from 10 to 700 is too long:
  // -61 would put its start at -51, so the second clamp makes the shift -10 and the start lands on
  // 0.
  const int shift = std::clamp(b, 0, size - 1) - b;
  return std::clamp(a + shift, 0, size - 1) - a;
}

}  // namespace

std::string EncodeFonts(std::span<const Font> fonts) {
  std::string bytes(kSignature);
  const auto put = [&](auto value) { bytes += static_cast<char>(value); };
  put(fonts.size());
  for (const Font& font : fonts) {
    put(font.info.ascent);
    put(font.info.avgWidth);
    for (const Glyph& glyph : font.glyphs) {
      put(glyph.width);
      for (int row = 0; row < font.info.ascent; ++row) {
        put(glyph.rows[row] >> 8);
        put(glyph.rows[row]);
      }
    }
  }
  return bytes;
}

std::optional<std::vector<Font>> DecodeFonts(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) return std::nullopt;
  std::size_t at = kSignature.size();
  bool sound = true;
  const auto next = [&](int least, int most) {
    // Past the end the value is -1, which fails the range check. Reading goes on with clamped
    // values, so that the font count and the row indexes stay in range until the result is
    // dropped.
    const int value = at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : -1;
    sound = sound && value >= least && value <= most;
    return std::clamp(value, least, most);
  };
  constexpr int kMostFonts = 6;
  std::vector<Font> fonts(next(1, kMostFonts));
  for (Font& font : fonts) {
    font.info.ascent = next(1, Glyph::kMaxSize);
    font.info.avgWidth = next(1, Glyph::kMaxSize);
    for (Glyph& glyph : font.glyphs) {
      glyph.width = next(0, Glyph::kMaxSize);
      for (int row = 0; row < font.info.ascent; ++row) {
        // Read in a statement of its own, because the operands of | may be evaluated in either
        // order.
        const int high = next(0, 255);
        glyph.rows[row] = static_cast<std::uint16_t>(high << 8 | next(0, 255));
      }
    }
  }
  return sound ? std::optional(std::move(fonts)) : std::nullopt;
}

int FontTextWidth(const Font& font, std::string_view text) {
  int width = 0;
  for (const char c : text) width += font[c].width;
  return width;
}

void FontDrawText(Video& video, const Font& font, std::string_view text, Point corner, int colour,
                  TextDirection direction) {
  if (text.empty() || !video.graphics()) return;
  constexpr Point kAdvance[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  const Point step = kAdvance[static_cast<int>(direction)];
  const auto place = [&](int along, int down) {
    return Point{corner.x + along * step.x + down * step.y, corner.y + along * step.y - down * step.x};
  };

  const int width = FontTextWidth(font, text);
  const Point far = place(width - 1, font.info.ascent - 1);
  // place holds corner by reference, so these shifts move all that is drawn below.
  corner.x += ShiftInto(corner.x, far.x, video.graphics()->width);
  corner.y += ShiftInto(corner.y, far.y, video.graphics()->height);

  int along = 0;
  for (const char c : text) {
    const Glyph& glyph = font[c];
    for (int row = 0; row < font.info.ascent; ++row) {
      for (int x = 0; x < Glyph::kMaxSize; ++x) {
        if (glyph.Has(x, row)) video.SetLetterPixel(place(along + x, row), colour);
      }
    }
    along += glyph.width;
  }
  // In a mode of 2 colours, colour 7 is noted as 1.
  const int shown = std::min(colour, video.graphics()->colours - 1);
  video.NoteLettering({std::string(text), place(width / 2, font.info.ascent / 2), direction, shown & 15});
}

}  // namespace gorvan
