// Prints the text that the suite's window shows, in UTF-8, read back from its pixels. The window must be the
// one that the suite opens on a display of 1280 x 1000, where the middle of each dot is a pixel of its pure
// colour.
#include <bitset>
#include <iostream>
#include <string>
#include <unordered_map>

#include "platform/codepage.h"
#include "platform/hosts/window_picture.h"

// Last, since Xlib makes macros of plain words.
#include <X11/Xutil.h>

namespace {

constexpr int kWidth = 1280, kHeight = 960, kTop = 20;
constexpr int kCellWidth = 8, kCellHeight = 16;

// The dots that differ from the cell's corner.
using Glyph = std::bitset<kCellWidth * kCellHeight>;

Glyph GlyphOf(const auto& dotAt) {
  Glyph glyph;
  for (int i = 0; i < kCellWidth * kCellHeight; ++i)
    glyph[i] = dotAt(i % kCellWidth, i / kCellWidth) != dotAt(0, 0);
  return glyph;
}

// The printable ASCII characters and the code page's accented letters, from 128 to 165, in UTF-8. Where two
// look alike, ASCII wins.
std::unordered_map<Glyph, std::string> Alphabet() {
  constexpr int kLast = 165;
  gorvan::Video video;
  for (int c = ' '; c <= kLast; ++c) video.Cells(1, 1, kLast + 1)[c].ch = static_cast<char>(c);
  const gorvan::WindowPicture picture = gorvan::PictureForWindow(video, true);
  std::unordered_map<Glyph, std::string> alphabet;
  for (int c = kLast; c >= ' '; --c) {
    if (c == 127) continue;
    const int corner = c / 80 * kCellHeight * picture.width + c % 80 * kCellWidth;
    alphabet[GlyphOf([&](int x, int y) { return picture.dots[corner + y * picture.width + x]; })] =
        gorvan::ToUtf8(std::string(1, static_cast<char>(c)));
  }
  return alphabet;
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), 0, kTop, kWidth, kHeight, AllPlanes, ZPixmap);
  const auto alphabet = Alphabet();
  for (const int rows : {25, 30}) {  // as a text screen, and as a plot
    for (int row = 0; row < rows; ++row) {
      std::string line;
      for (int col = 0; col < 80; ++col) {
        const auto known = alphabet.find(GlyphOf([&](int x, int y) {
          return XGetPixel(image, 2 * (col * kCellWidth + x),
                           (2 * (row * kCellHeight + y) + 1) * kHeight / (2 * rows * kCellHeight));
        }));
        line += known == alphabet.end() ? std::string(" ") : known->second;
      }
      std::cout << line << '\n';
    }
  }
}
