#pragma once

#include <string>

#include "console/equipment.h"
#include "platform/video.h"

namespace gorvan {

struct DisplaySettings {
  Adapter adapter = Adapter::VgaColour;
  bool emsPresent = false;

  // The text screen. The attributes are those of the colour set.
  int textLines = 25;  // 25, 43 or 50
  Attr inputAttr = 0x30;
  Attr menuFrameAttr = 0x30;
  Attr menuItemAttr = 0x30;
  Attr headingAttr = 0x1F;
  Attr emphasisAttr = 0x1E;
  Attr bannerAttr = 0x1B;
  Attr messageTextAttr = 0x4F;
  Attr normalAttr = 0x17;
  Attr frameLineAttr = 0x13;
  Attr messageFrameAttr = 0x47;
  Attr warningAttr = 0x9E;
  Attr tableAttr = 0x13;

  // The graphics screen.
  int screenMode = 0;  // 0 on an adapter without graphics
  int screenMaxX = 0;
  int screenMaxY = 0;
  int graphicsRows = 25;
  int plotColour = 7;
  int fillColour = 4;
  bool blueBackground = true;
  std::string fontFileName = "HELVE";
  int fontNumber = 2;  // the font whose metrics set the margins of a plot

  // Plots on paper and in files.
  int printerPortNumber = 0;  // 0 for none
  bool largePicSymbols = false;
  int picColour = 0;
};

}  // namespace gorvan
