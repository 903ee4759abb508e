#include "platform/codepage.h"

#include <cstddef>

namespace gorvan {
namespace {

constexpr std::u32string_view kBelowBlank = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr unsigned kFirstHighCode = 127;
constexpr std::u32string_view kHighCodes =
    U"⌂ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛"
    U"┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
  }
  return shifted;
}

}  // namespace

char32_t ToUnicode(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (code < kBelowBlank.size()) return kBelowBlank[code];
  return code < kFirstHighCode ? code : kHighCodes[code - kFirstHighCode];
}

std::optional<char> FromUnicode(char32_t codePoint) {
  if (codePoint >= U' ' && codePoint < kFirstHighCode) return static_cast<char>(codePoint);
  const std::size_t at = kHighCodes.find(codePoint);
  if (at == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(kFirstHighCode + at);
}

std::string Upper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string Lower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char c : text) {
    const char32_t point = c == '\n' ? U'\n' : ToUnicode(c);
    const int trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : 2;
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0};
    utf8 += static_cast<char>(kLeadBits[trailing] | point >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (point >> (6 * i) & 0x3F));
  }
  return utf8;
}

std::string FromUtf8(std::string_view utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    char32_t point = lead < 0x80 ? lead : lead < 0xE0 ? lead & 0x1F : lead & 0x0F;
    while (lead >= 0xC0 && i < utf8.size() && (utf8[i] & 0xC0) == 0x80)
      point = point << 6 | (utf8[i++] & 0x3F);
    const bool stray = lead >= 0x80 && point < 0x80;
    if (const auto c = FromUnicode(point); c && !stray) text += *c;
  }
  return text;
}

}  // namespace gorvan
