/*
 * Splits the first key off a terminal's bytes. DecodeKey hands an escape character to
 * DecodeEscape, which passes longer sequences to DecodeSequence, and anything else to
 * DecodeCharacter. A length of 0 from them means that the bytes break off too early. With
 * moreMayCome false, DecodeKey settles such a beginning itself, so the length it returns is then
 * above 0.
 */
#include "platform/hosts/key_decoder.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/codepage.h"

namespace gorvan {
namespace {

constexpr char kEscape = '\033';
constexpr DecodedKey kIncomplete{std::nullopt, 0};

// Keys without a Ctrl form here pass unchanged, so Ctrl+Up is plain Up.
std::optional<Key> WithControl(std::optional<Key> key) {
  if (key == Key::Left) return Key::CtrlLeft;
  if (key == Key::Right) return Key::CtrlRight;
  if (key == Key::Home) return Key::CtrlHome;
  if (key == Key::End) return Key::CtrlEnd;
  return key;
}

// ESC [ number ~
std::optional<Key> NumberedKey(int number) {
  constexpr Key kEditingKeys[] = {Key::Home, Key::Ins,  Key::Del,  Key::End,
                                  Key::PgUp, Key::PgDn, Key::Home, Key::End};
  if (number >= 1 && number <= 8) return kEditingKeys[number - 1];
  if (number >= 11 && number <= 15) return FunctionKey(number - 10);
  // The numbers skip 16: F5 is 15 and F6 is 17.
  if (number >= 17 && number <= 21) return FunctionKey(number - 11);
  return std::nullopt;
}

// ESC [ letter, ESC O letter
std::optional<Key> LetteredKey(char letter) {
  switch (letter) {
    case 'A': return Key::Up;
    case 'B': return Key::Down;
    case 'C': return Key::Right;
    case 'D': return Key::Left;
    case 'H': return Key::Home;
    case 'F': return Key::End;
    case 'M': return Key::Enter;
    case 'Z': return Key::ShiftTab;
    case 'c': return Key::CtrlRight;
    case 'd': return Key::CtrlLeft;
    default:
      return letter >= 'P' && letter <= 'S' ? std::optional(FunctionKey(letter - 'P' + 1)) : std::nullopt;
  }
}

// ESC [ or ESC O, an optional number, an optional ";modifiers", and a final character.
DecodedKey DecodeSequence(std::string_view bytes) {
  if (bytes.substr(1).starts_with("[[")) {  // F1 to F5 on the Linux console
    if (bytes.size() < 4) return kIncomplete;
    return {
        bytes[3] >= 'A' && bytes[3] <= 'E' ? std::optional(FunctionKey(bytes[3] - 'A' + 1)) : std::nullopt,
        4};
  }
  // In ESC [ 1 ; 5 C the final character is at index 5, number is 1 and modifiers is 5. Less one
  // that is 4, the Ctrl bit, so Right becomes CtrlRight and 6 bytes are used.
  const std::size_t last = bytes.find_first_not_of("0123456789;:<=>?", 2);
  if (last == std::string_view::npos) return kIncomplete;
  int number = 0;
  int modifiers = 1;
  const char* next = std::from_chars(&bytes[2], &bytes[last], number).ptr;
  // Without digits from_chars stores nothing, so modifiers stays 1, which stands for no modifier.
  if (*next == ';') std::from_chars(next + 1, &bytes[last], modifiers);

  constexpr unsigned kControlBit = 4;
  const char final = bytes[last];
  const auto key = final == '~' || final == '^' ? NumberedKey(number) : LetteredKey(final);
  const bool control = final == '^' || ((static_cast<unsigned>(modifiers) - 1) & kControlBit) != 0;
  return {control ? WithControl(key) : key, last + 1};
}

DecodedKey DecodeEscape(std::string_view bytes) {
  if (bytes.size() == 1) return kIncomplete;
  if (bytes[1] == '[' || bytes[1] == 'O') return DecodeSequence(bytes);
  const char letter = CapitalOf(CharKey(bytes[1]));
  // ESC before a letter is Alt with that letter. Before other characters it is the Esc key alone,
  // and the byte behind it is left for the next call.
  return letter >= 'A' && letter <= 'Z' ? DecodedKey{AltKey(letter), 2} : DecodedKey{Key::Esc, 1};
}

DecodedKey DecodeCharacter(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead == 0) return {std::nullopt, 1};
  if (lead == 127) return {Key::Backspace, 1};
  if (lead == '\n') return {Key::Enter, 1};
  if (lead < 127) return {CharKey(bytes[0]), 1};
  const std::size_t length = Utf8Length(bytes);
  if (bytes.size() < length) return kIncomplete;
  const std::string text = FromUtf8(bytes.substr(0, length));
  return {text.empty() ? std::nullopt : std::optional(CharKey(text[0])), length};
}

}  // namespace

DecodedKey DecodeKey(std::string_view bytes, bool moreMayCome) {
  const DecodedKey decoded = bytes[0] == kEscape ? DecodeEscape(bytes) : DecodeCharacter(bytes);
  if (decoded.length > 0 || moreMayCome) return decoded;
  // What is still incomplete is used up whole: a broken character becomes "?", ESC O is Alt+O
  // since nothing followed, and an unfinished sequence such as ESC [ 1 gives no key.
  if (bytes[0] != kEscape) return {CharKey('?'), bytes.size()};
  if (bytes == "\033O") return {AltKey('O'), 2};
  return {bytes.size() == 1 ? std::optional(Key::Esc) : std::nullopt, bytes.size()};
}

}  // namespace gorvan
