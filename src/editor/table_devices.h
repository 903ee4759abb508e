// What a table can be printed on.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace gorvan::editor {

// A sheet of paper as a printer fills it.
struct Form {
  int lines;                 // that it holds at the spacing of the device, once `begin` is sent
  std::string_view begin{};  // at the top of each sheet
  std::string_view end{};    // after its form feed, for the printouts that follow
};

struct TableDevice {
  std::string_view menuText;
  int samplesPerPage;
  std::string_view initialisation{};
  bool scripts = false;        // it has Epson's superscripts and subscripts
  std::optional<Form> form{};  // none for a file
};

// Condensed print, and the right margin at column 132.
inline constexpr std::string_view kEpsonCondensed = "\017\033Q\204";

// The same with the margin at column 177, where the fifteenth sample ends.
inline constexpr std::string_view kEpsonCondensedWide = "\017\033Q\261";

// Lines of 1/8 inch, 88 on a sheet of 11 inches, and after it lines of 1/6 inch again, as printers start.
inline constexpr Form kEpsonForm = {.lines = 88, .begin = "\0330", .end = "\0332"};

// At 8 lines an inch, in the 10 inches between the margins of a letter sheet, or the 13 of a legal one.
inline constexpr Form kLaserJetLetter = {.lines = 80};
inline constexpr Form kLaserJetLegal = {.lines = 104};

inline constexpr std::array<TableDevice, 7> kTableDevices = {{
    {"E - Epson (RX-80, etc), Olivetti DM, HP QuietJet", 10, kEpsonCondensed, true, kEpsonForm},
    {"G - Generic 80 column printer, no super/subscripts", 6, {}, false, Form{.lines = 66}},  // at 6 an inch
    {"L - Epson LQ-800, LQ-850", 10, kEpsonCondensed, true, kEpsonForm},
    {"W - 120 column(FX-286, LQ-1000)", 15, kEpsonCondensedWide, true, kEpsonForm},
    {"H - HP LaserJet: portrait", 10, "\033E\033&l8D\033(s16.66H", false, kLaserJetLetter},
    {"I - HP LaserJet: portrait legal", 10, "\033E\033&l3a84P\033&l8D\033&l2H\033(s16.66H", false,
     kLaserJetLegal},
    {"F - .TAB file, 80 columns, no super/subscripts", 6},
}};

inline constexpr const TableDevice& kFileDevice = kTableDevices.back();

}  // namespace gorvan::editor
