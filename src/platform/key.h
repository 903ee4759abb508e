#pragma once

#include <cstdint>
#include <string_view>

#include "platform/codepage.h"

namespace gorvan {

// A key that types a character has that character's code (1 to 255, code page 437);
// every other key has minus its keyboard scan code.
enum class Key : std::int16_t {
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  Esc = 27,
  Space = 32,
  ShiftTab = -15,
  F1 = -59,
  F10 = -68,
  Home = -71,
  Up = -72,
  PgUp = -73,
  Left = -75,
  Right = -77,
  End = -79,
  Down = -80,
  PgDn = -81,
  Ins = -82,
  Del = -83,
  CtrlLeft = -115,
  CtrlRight = -116,
  CtrlEnd = -117,
  CtrlHome = -119,
};

constexpr Key CharKey(char c) { return static_cast<Key>(static_cast<unsigned char>(c)); }

// F1 to F10.
constexpr Key FunctionKey(int number) { return static_cast<Key>(static_cast<int>(Key::F1) - (number - 1)); }

// The character that the key types, or 0.
constexpr char CharOf(Key key) { return key > Key{} ? static_cast<char>(key) : '\0'; }

// The same, with small letters turned into capitals.
constexpr char CapitalOf(Key key) { return CapitalLetter(CharOf(key)); }

// Alt with a letter of either case.
constexpr Key AltKey(char letter) {
  constexpr int kFirstScanCode = 16;
  constexpr std::string_view kByScanCode = "QWERTYUIOP    ASDFGHJKL     ZXCVBNM";
  return static_cast<Key>(-kFirstScanCode - static_cast<int>(kByScanCode.find(CapitalOf(CharKey(letter)))));
}

}  // namespace gorvan
