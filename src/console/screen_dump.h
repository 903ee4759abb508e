// The graphics screen on paper, pixel for pixel.
#pragma once

#include <string>

#include "platform/video.h"

namespace gorvan {

struct DumpFormat {
  enum class Printer { Epson, LaserJet };

  Printer printer = Printer::Epson;  // an Epson prints the picture turned clockwise
  int dotsPerInch = 100;             // of a LaserJet: 100, 150 or 300
  bool dither = false;               // colours print as patterns and not solid
  bool formFeed = false;             // eject the page afterwards, in the same job
};

// The bytes for the printer; none in a text mode, or in a graphics mode that cannot be dumped.
std::string EncodeScreenDump(const Video& video, const DumpFormat& format);

// False when the printer on port 1, 2 or 3 reports an error.
bool DumpScreenToPrinter(const DumpFormat& format, int port);

}  // namespace gorvan
