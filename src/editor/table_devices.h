// What a table can be printed on.
#pragma once

#include <array>
#include <string_view>

namespace gorvan::editor {

struct TableDevice {
  std::string_view menuText;
  int samplesPerPage;
  std::string_view initialisation{};
  bool scripts = false;  // it has Epson's superscripts and subscripts
};

// Condensed print, and the right margin at column 132.
inline constexpr std::string_view kEpsonCondensed = "\017\033Q\204";

// The same with the margin at column 177, where the fifteenth sample ends.
inline constexpr std::string_view kEpsonCondensedWide = "\017\033Q\261";

inline constexpr std::array<TableDevice, 7> kTableDevices = {{
    {"E - Epson (RX-80, etc), Olivetti DM, HP QuietJet", 10, kEpsonCondensed, true},
    {"G - Generic 80 column printer, no super/subscripts", 6},
    {"L - Epson LQ-800, LQ-850", 10, kEpsonCondensed, true},
    {"W - 120 column(FX-286, LQ-1000)", 15, kEpsonCondensedWide, true},
    {"H - HP LaserJet: portrait", 10, "\033E\033&l8d\033(s16.66H"},
    {"I - HP LaserJet: portrait legal", 10, "\033E\033&l3a&l84p\033&l8d\033&l2H\033(s16.66H"},
    {"F - .TAB file, 80 columns, no super/subscripts", 6},
}};

inline constexpr const TableDevice& kFileDevice = kTableDevices.back();

}  // namespace gorvan::editor
