/*
 * Turns the detected adapter and the command tail into display settings. SetUpDisplay first
 * settles which adapter applies, then takes the mode, font and row counts from that adapter's row
 * in kSetUps, and last adds the options for text lines and background. Options are found by
 * searching the tail for their names, not by splitting it into words, so their order and spacing
 * do not matter.
 */
#include "core/data/command_line.h"

#include <algorithm>
#include <optional>

#include "console/text.h"

namespace gorvan {
namespace {

struct AdapterOption {
  std::string_view name;
  std::optional<Adapter> adapter;  // none for the monochrome twin of the one detected
  bool monochrome;
};

// The first that occurs applies.
constexpr AdapterOption kAdapterOptions[] = {
    {"MON", std::nullopt, true},      {"VM", Adapter::VgaMonoPort, true}, {"VGA", Adapter::VgaColour, false},
    {"EM", Adapter::EgaMono, true},   {"EGA", Adapter::EgaColour, false}, {"CGA", Adapter::Cga, false},
    {"OLI", Adapter::Olivetti, true},
};

// colourText is read for the adapter that was detected, the other fields for the one finally
// chosen.
struct AdapterSetUp {
  Adapter adapter;
  int screenMode;
  const char* font;
  int graphicsRows;
  int mostTextLines;
  bool colourText;
};

constexpr AdapterSetUp kSetUps[] = {
    {Adapter::Olivetti, 4, "COURE", 25, 25, false},    {Adapter::Monochrome, 0, "HELVE", 25, 25, false},
    {Adapter::Hercules, 3, "COURB", 25, 25, false},    {Adapter::Cga, 2, "COURA", 25, 25, true},
    {Adapter::EgaMono, 10, "COURB", 25, 43, false},    {Adapter::EgaColour, 9, "COURB", 25, 43, true},
    {Adapter::VgaMonoPort, 11, "HELVE", 30, 50, true}, {Adapter::VgaColour, 12, "HELVE", 30, 50, true},
    {Adapter::McgaMono, 11, "HELVE", 30, 25, true},    {Adapter::Mcga, 13, "COURA", 25, 25, true},
    {Adapter::Ega200Lines, 8, "COURA", 25, 25, false}, {Adapter::VgaMonoDisplay, 12, "HELVE", 30, 50, true},
};

// Every adapter needs a row in kSetUps, because the result of the search is dereferenced without a
// test for the end.
const AdapterSetUp& SetUpOf(Adapter adapter) {
  return *std::ranges::find(kSetUps, adapter, &AdapterSetUp::adapter);
}

Adapter MonochromeTwin(Adapter adapter) {
  switch (adapter) {
    case Adapter::EgaColour: return Adapter::EgaMono;
    case Adapter::VgaColour: return Adapter::VgaMonoPort;
    case Adapter::Mcga: return Adapter::McgaMono;
    // An adapter without a twin stays: -mon on Cga keeps mode 2 and changes only the colours.
    default: return adapter;
  }
}

void UseMonochromeSet(DisplaySettings& display) {
  display.inputAttr = display.menuFrameAttr = display.menuItemAttr = 0x70;
  display.headingAttr = display.emphasisAttr = display.bannerAttr = display.messageTextAttr = 0x0F;
  display.normalAttr = display.frameLineAttr = display.messageFrameAttr = display.tableAttr = 0x07;
  display.warningAttr = 0x8F;
  display.plotColour = 1;
  display.fillColour = 15;
}

// Only the tail is put into capitals, so `word` must already be in capitals.
bool Holds(std::string_view tail, std::string_view word) {
  return Upper(tail).find(word) != std::string::npos;
}

// The order of the table decides and not that of the tail: "-cga -vga" selects VGA. The name must
// follow '-' or '/' directly.
const AdapterOption* AdapterOptionOf(std::string_view tail) {
  for (const AdapterOption& option : kAdapterOptions) {
    const std::string name(option.name);
    if (Holds(tail, '-' + name) || Holds(tail, '/' + name)) return &option;
  }
  return nullptr;
}

}  // namespace

const char kUsage[] =
    "\n"
    "USAGE: gorvan [options]\n"
    "\n"
    "    options:\n"
    "        -mon    force black & white mode\n"
    "        -vm     force VGA monochrome mode\n"
    "        -vga    force VGA mode\n"
    "        -em     force EGA monochrome mode\n"
    "        -ega    force EGA mode\n"
    "        -cga    force CGA mode\n"
    "        -oli    force Olivetti/AT&T mode\n"
    "        -black  force black plot background (EGA and VGA)\n"
    "        -43     force 43 line text screen (EGA and VGA)\n"
    "        -50     force 50 line text screen (VGA)\n"
    "        -?      this message\n"
    "\n"
    "Valid combinations for EGA and VGA:\n"
    "        -vm -43  or  -vm -50\n"
    "        -vga -43 -black\n"
    "        -ega -43 -black";

// Needs no dash, and kUsage does not list it.
bool AsksForDebug(std::string_view tail) { return Holds(tail, "DEBUG"); }

// One known option is enough, whatever else the tail holds: "-vga xyz" passes and "xyz" does not.
// "-?" matches nothing here and so gives false.
bool ValidCommandLine(std::string_view tail) {
  return TrimBoth(tail).empty() || AdapterOptionOf(tail) != nullptr || Holds(tail, "43") ||
         Holds(tail, "50") || Holds(tail, "BLACK") || AsksForDebug(tail);
}

DisplaySettings SetUpDisplay(Adapter detected, std::string_view tail) {
  DisplaySettings display;
  const AdapterOption* option = AdapterOptionOf(tail);
  // Only -mon has no adapter of its own: on VgaColour it gives VgaMonoPort, and with it mode 11.
  display.adapter = option ? option->adapter.value_or(MonochromeTwin(detected)) : detected;
  // The detected adapter counts here even when another is forced: Hercules with -vga gets mode 12
  // but keeps the monochrome set.
  if (!SetUpOf(detected).colourText || (option && option->monochrome)) UseMonochromeSet(display);

  const AdapterSetUp& setUp = SetUpOf(display.adapter);
  display.screenMode = setUp.screenMode;
  display.fontFileName = setUp.font;
  display.graphicsRows = setUp.graphicsRows;
  // Coordinates start at 0, so the largest is one less than the size. For a mode that is not found
  // the defaults remain.
  if (const auto mode = FindGraphicsMode(setUp.screenMode)) {
    display.screenMaxX = mode->width - 1;
    display.screenMaxY = mode->height - 1;
  }
  // 50 comes last and wins where both are given and allowed: "-43 -50" gives 50 lines on
  // VgaColour, but 43 on EgaColour, whose limit is 43.
  for (const int lines : {43, 50}) {
    if (lines <= setUp.mostTextLines && Holds(tail, std::to_string(lines))) display.textLines = lines;
  }
  display.blueBackground = !Holds(tail, "BLACK");
  return display;
}

}  // namespace gorvan
