/*
 * Converts text between a one-byte code page and Unicode, as code points or as UTF-8. Two tables
 * give the character for each code outside the plain range. The way to UTF-8 is exact, while the
 * way back falls to the nearest likeness and at last to a question mark. Upper case for UTF-8 goes
 * through the code page one character at a time.
 */
#include "platform/codepage.h"

#include <cstddef>
#include <utility>

namespace gorvan {
namespace {

// Indexed by code, from 0. Only ToUnicode reads it, so these pictures do not convert back:
// FromUnicode finds no code for them.
constexpr std::u32string_view kBelowBlank = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr unsigned kFirstHighCode = 127;
constexpr std::u32string_view kHighCodes =
    U"⌂ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛"
    U"┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";

template <char (*Letter)(char)>
std::string EachLetter(std::string_view text) {
  std::string changed(text);
  for (char& c : changed) c = Letter(c);
  return changed;
}

// Of U+00C0 to U+017F.
constexpr char32_t kFirstAccented = U'À';
constexpr std::string_view kBaseLetters =
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUY?saaaaaaaceeeeiiiidnooooo?ouuuuy?y"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOoOo??RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// One letter for each code point, so a letter added or lost would shift all that follow.
static_assert(kFirstAccented + kBaseLetters.size() == 0x180);

constexpr std::pair<std::u32string_view, char32_t> kLikenesses[] = {
    {U"−‐‑‒–—―⁻₋﹣－\u00AD", U'-'},
    {U"‘’′ʻ", U'\''},
    {U"“”„″", U'"'},
    {U"μ", U'µ'},
    {U"β", U'ß'},
    {U"Ș", U'S'},
    {U"ș", U's'},
    {U"Ț", U'T'},
    {U"ț", U't'},
};

constexpr char32_t kUnreadable = U'\uFFFD';

char Nearest(char32_t point) {
  if (point < 0x80) return static_cast<char>(point);
  for (const auto& [points, likeness] : kLikenesses) {
    if (points.find(point) != std::u32string_view::npos) point = likeness;
  }
  const bool accented = point >= kFirstAccented && point - kFirstAccented < kBaseLetters.size();
  // The code page's own character comes first, then the bare letter. As ã has no code, it becomes
  // a, from index 35 of the table.
  return FromUnicode(point).value_or(accented ? kBaseLetters[point - kFirstAccented] : '?');
}

// An accent that follows its letter as a character of its own.
bool IsCombining(char32_t point) { return point >= 0x300 && point < 0x370; }

}  // namespace

char32_t ToUnicode(char c) {
  // Where char is signed, codes from 128 on would otherwise be negative indices.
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

std::string Upper(std::string_view text) { return EachLetter<CapitalLetter>(text); }

std::string Lower(std::string_view text) { return EachLetter<SmallLetter>(text); }

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char c : text) {
    // A line feed stays one; ToUnicode would turn code 10 into a picture.
    const char32_t point = c == '\n' ? U'\n' : ToUnicode(c);
    // Three bytes are enough, as neither table goes beyond U+FFFF.
    const int trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : 2;
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0};
    utf8 += static_cast<char>(kLeadBits[trailing] | point >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (point >> (6 * i) & 0x3F));
  }
  return utf8;
}

std::string UpperUtf8(std::string_view utf8) {
  std::string upper;
  while (!utf8.empty()) {
    const std::string_view bytes = utf8.substr(0, Utf8Length(utf8));
    utf8.remove_prefix(bytes.size());
    const std::string character = FromUtf8(bytes);
    // Only a character that survives the round trip is changed. The letter ã would come back as a,
    // so its bytes are kept.
    upper += ToUtf8(character) == bytes ? ToUtf8(Upper(character)) : std::string(bytes);
  }
  return upper;
}

// Needs at least one byte. A broken sequence counts as 1, but one cut off by the end of the text
// still gives its full length, which FromUtf8 compares with the bytes at hand.
std::size_t Utf8Length(std::string_view utf8) {
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const std::size_t length = lead < 0xC2 || lead > 0xF4 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  for (const char c : utf8.substr(1, length - 1)) {
    if ((c & 0xC0) != 0x80) return 1;
  }
  return length;
}

std::string FromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    const std::size_t length = Utf8Length(utf8);
    const std::string_view bytes = utf8.substr(0, length);
    utf8.remove_prefix(bytes.size());
    char32_t point = static_cast<unsigned char>(bytes[0]);
    if (point >= 0x80) {
      // Strips the length marker from the lead byte. For C3 A9, 3 is left, and the next byte makes
      // it U+00E9.
      point &= 0x7F >> length;
      for (const char c : bytes.substr(1)) point = point << 6 | (c & 0x3F);
      if (length == 1 || bytes.size() < length) point = kUnreadable;
    }
    if (!IsCombining(point)) text += Nearest(point);
  }
  return text;
}

}  // namespace gorvan
