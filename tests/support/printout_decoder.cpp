/*
 * Plays a print stream back as the printer would and records the text lines, the paper used and
 * the room on each sheet. Run takes plain characters itself and hands each escape to the command
 * set of the chosen language. Commands change the spacing and page length that later line feeds
 * and sheet ends use, so the order of the bytes matters. Something unexpected is noted as a fault
 * and decoding goes on, so one printout can show several.
 */
#include "support/printout_decoder.h"

#include <algorithm>
#include <cctype>

namespace gorvan::test {
namespace {

constexpr char kEsc = '\033';

class Printer {
 public:
  explicit Printer(std::string_view bytes, PrinterLanguage language) : bytes_(bytes), language_(language) {
    Reset();
    printout_.sheets.emplace_back();
  }

  Printout Run() {
    while (!bytes_.empty()) {
      const char c = Take();
      if (c == kEsc) {
        language_ == PrinterLanguage::Epson ? EpsonCommand() : LaserJetCommand();
      } else if (c == '\n') {
        sheet().lines.push_back(line_);
        line_.clear();
        position_ += lineInches_;
      } else if (c == '\f') {
        EndSheet();
      } else if (static_cast<unsigned char>(c) >= ' ') {
        line_ += c;
      } else if (c != '\r' && c != '\x0F' && c != '\x12') {
        Fault("control character " + std::to_string(c));
      }
    }
    const Sheet& last = sheet();
    // What follows the last form feed counts as a sheet of its own. EndSheet then opens another,
    // so the sheet dropped below is an empty one in both cases.
    if (!last.lines.empty() || !line_.empty() || position_ != 0) EndSheet();
    printout_.sheets.pop_back();  // begun by the last form feed
    printout_.lineInches = lineInches_;
    return std::move(printout_);
  }

 private:
  Sheet& sheet() { return printout_.sheets.back(); }

  char Take() {
    // The null character returned at the end of the data is no valid parameter, so it also ends
    // the loop in LaserJetCommand.
    if (bytes_.empty()) {
      Fault("a command cut short");
      return '\0';
    }
    const char c = bytes_.front();
    bytes_.remove_prefix(1);
    return c;
  }

  void Skip(std::size_t count) {
    if (count > bytes_.size()) Fault("less data than announced");
    bytes_.remove_prefix(std::min(count, bytes_.size()));
  }

  void Fault(std::string what) { printout_.faults.push_back(std::move(what)); }

  void Reset() {
    lineInches_ = 1.0 / 6;
    pageInches_ = 11;
    textInches_ = language_ == PrinterLanguage::Epson ? 11 : 10;
  }

  void EndSheet() {
    if (!line_.empty()) sheet().lines.push_back(line_);
    line_.clear();
    // Text without a line feed is kept as a line but adds no height, since the position moves at
    // line feeds alone.
    sheet().inches = position_;
    sheet().room = textInches_;
    position_ = 0;
    printout_.sheets.emplace_back();
  }

  void EpsonCommand() {
    const char command = Take();
    switch (command) {
      case '0': lineInches_ = 1.0 / 8; break;
      case '1': lineInches_ = 7.0 / 72; break;
      case '2': lineInches_ = 1.0 / 6; break;
      case '3': lineInches_ = static_cast<unsigned char>(Take()) / 216.0; break;
      case 'A': lineInches_ = static_cast<unsigned char>(Take()) / 72.0; break;
      case '@': Reset(); break;
      case 'Q':
      case 'S': Take(); break;
      case 'T': break;
      case 'K': {
        const int low = static_cast<unsigned char>(Take());
        // The low byte comes first: 64 and 1 announce 320 bytes. They are skipped because graphics
        // data may look like text or commands.
        Skip(low + 256 * static_cast<unsigned char>(Take()));
        break;
      }
      default: Fault(std::string("ESC ") + command);
    }
  }

  // ESC E, or a parameterised command: ESC, a character from ! to /, a group character, and values, each
  // followed by a parameter character, lower case while the command goes on and a capital at its end.
  void LaserJetCommand() {
    const char first = Take();
    if (first == 'E') {
      Reset();
      return;
    }
    const char group = Take();
    std::string command = std::string("ESC ") + first + group;
    if (first < '!' || first > '/' || group < '`' || group > '~') return Fault(command);
    // One escape can carry several values for the same group. "ESC &l8d66P" sets 8 lines to the
    // inch, goes on because d is lower case, then makes the page 66 / 8 = 8.25 inches long and
    // ends at the capital P.
    for (;;) {
      std::string value;
      while (!bytes_.empty() && (std::isdigit(bytes_.front()) || bytes_.front() == '.' ||
                                 bytes_.front() == '+' || bytes_.front() == '-'))
        value += Take();
      const char parameter = Take();
      command += value + parameter;
      const bool last = parameter >= '@' && parameter <= '^';
      if (!last && (parameter < '`' || parameter > '~')) return Fault(command + ", not ended by a capital");
      LaserJetParameter(first, group, static_cast<char>(std::toupper(parameter)),
                        value.empty() ? 0 : std::stod(value));
      if (last) return;
    }
  }

  void LaserJetParameter(char first, char group, char parameter, double value) {
    if (first == '&' && group == 'l') {
      if (parameter == 'D' && value > 0) lineInches_ = 1 / value;
      if (parameter == 'A') {
        pageInches_ = value == 3 ? 14 : value == 26 ? 11.69 : 11;
        textInches_ = pageInches_ - 1;
      }
      if (parameter == 'P') {
        // The length is given in lines, so it depends on the spacing set before it.
        pageInches_ = value * lineInches_;
        textInches_ = pageInches_ - 1;
      }
    } else if (first == '*' && group == 'b' && parameter == 'W') {
      // The value is the number of raster bytes that follow, which must not be read as text.
      Skip(static_cast<std::size_t>(value));
    }
  }

  std::string_view bytes_;
  const PrinterLanguage language_;
  Printout printout_;
  std::string line_;
  double lineInches_, pageInches_, textInches_;
  double position_ = 0;
};

}  // namespace

Printout DecodePrintout(std::string_view bytes, PrinterLanguage language) {
  return Printer(bytes, language).Run();
}

}  // namespace gorvan::test
