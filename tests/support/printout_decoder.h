// What a printer makes of the bytes that it is sent, read by the rules of its own command language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvan::test {

enum class PrinterLanguage { Epson, LaserJet };

struct Sheet {
  std::vector<std::string> lines;  // their text, without the commands
  double inches = 0;               // down to where the form feed was given, from the first line
  double room = 0;                 // the inches that the printer fills with lines before it takes a new sheet
};

struct Printout {
  std::vector<Sheet> sheets;
  double lineInches = 0;            // the spacing that the printer is left at
  std::vector<std::string> faults;  // commands that the printer does not know
};

// Continuous paper of 11 inches for an Epson; a LaserJet has the margins of its page size.
Printout DecodePrintout(std::string_view bytes, PrinterLanguage language);

}  // namespace gorvan::test
