// Code page 437, the character set of the screen, the keyboard and every file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gorvan {

// The character as the screen shows it: the control codes have pictures, and code 0 is a blank.
char32_t ToUnicode(char c);

// The printable character (code 32 and up) for a code point, if the code page has one.
std::optional<char> FromUnicode(char32_t codePoint);

// The letters that have a capital in the code page, and their capitals. Every other character is its own
// capital: the accented letters that have none (a grave, e circumflex, o acute ...) stay as they are.
inline constexpr std::string_view kSmallLetters =
    "abcdefghijklmnopqrstuvwxyz\x87\x81\x82\x84\x86\x91\x94\xA4";
inline constexpr std::string_view kCapitalLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x80\x9A\x90\x8E\x8F\x92\x99\xA5";

constexpr char CapitalLetter(char c) {
  const std::size_t at = kSmallLetters.find(c);
  return at == std::string_view::npos ? c : kCapitalLetters[at];
}

constexpr char SmallLetter(char c) {
  const std::size_t at = kCapitalLetters.find(c);
  return at == std::string_view::npos ? c : kSmallLetters[at];
}

// Of a whole text. Names that differ only in what these change are one name.
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

std::string ToUtf8(std::string_view text);

// Upper for a host's name: the characters of the code page get their capitals, and all others stay.
std::string UpperUtf8(std::string_view utf8);

// The bytes of the first character, of which the text may hold only the beginning; 1 where it is not UTF-8.
std::size_t Utf8Length(std::string_view utf8);

// What the code page does not have becomes its nearest likeness ("-" for a minus or a dash, a letter without
// its accent), or else "?".
std::string FromUtf8(std::string_view utf8);

}  // namespace gorvan
