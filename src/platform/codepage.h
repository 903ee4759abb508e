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

// These turn a to z into A to Z, or back, and leave every other character alone.
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

std::string ToUtf8(std::string_view text);

// The bytes of the first character, of which the text may hold only the beginning; 1 where it is not UTF-8.
std::size_t Utf8Length(std::string_view utf8);

// What the code page does not have becomes its nearest likeness ("-" for a minus or a dash, a letter without
// its accent), or else "?".
std::string FromUtf8(std::string_view utf8);

}  // namespace gorvan
