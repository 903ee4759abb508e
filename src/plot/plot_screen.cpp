/*
 * Loads the symbol bitmaps and fonts into the shared data, and draws with them on the graphics
 * screen. InitPlotGraphics must run before a PlotScreen draws text or symbols, as these are read
 * from the shared data. Constructing a PlotScreen switches the video mode. Coordinates grow
 * upward, and LineTo continues from pen_, which it moves along.
 */
#include "plot/plot_screen.h"

#include <utility>

#include "console/text.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"
#include "platform/exit.h"
#include "platform/machine.h"

namespace gorvan {
namespace {

constexpr int kHerculesMode = 3;
constexpr int kSymbolSize = 7;

// A file that cannot be read is as good as an empty one.
std::string BytesOf(const std::string& path) {
  try {
    return ReadWholeFile(path);
  } catch (const FileError&) {
    return {};
  }
}

[[noreturn]] void GiveUp(const DisplaySettings& display, const Message& message, ExitCode code) {
  Warn(display, message);
  // The messages are padded to equal widths for the box, so the first line is trimmed before it
  // goes into the exception.
  throw ProgramExit{code, TrimBoth(message.front())};
}

void LoadSymbols(SharedData& shared) {
  const std::string bytes = BytesOf(shared.homeDir + "gv-sym.bin");
  // Each symbol takes 7 * 7 = 49 bytes, one for each cell. The length is checked here because the
  // loop below advances without looking for the end.
  if (StringLength(bytes) < kLastSymbol * kSymbolSize * kSymbolSize) {
    GiveUp(shared.display,
           {"GV-SYM.BIN is not present!! ", "Please remedy.              ", "Press any key to continue   "},
           ExitCode::NoSystemFile);
  }
  auto byte = bytes.begin();
  for (SymbolBitmap& symbol : shared.symbolBitmaps) {
    for (auto& row : symbol) {
      for (bool& cell : row) cell = *byte++ != 0;
    }
  }
}

void InitPlotFonts(SharedData& shared) {
  const DisplaySettings& display = shared.display;
  auto fonts = DecodeFonts(BytesOf(shared.homeDir + display.fontFileName + ".FON"));
  // The file must hold at least fontNumber fonts, since layoutInfo reads the one at fontNumber -
  // 1.
  if (!fonts || std::ssize(*fonts) < display.fontNumber) {
    GiveUp(display,
           {Fit(display.fontFileName, 8) + ".FON is not present!!  ", "Please remedy.                 ",
            "Press any key to continue      "},
           ExitCode::NoSystemFile);
  }
  shared.plotFonts = std::move(*fonts);
}

void SetPlotScreen(Video& video, const DisplaySettings& display) {
  const auto mode = FindGraphicsMode(display.screenMode);
  // Without a graphics mode the screen stays as it is, so callers ask RequireGraphics first.
  if (!mode) return;
  video.SetGraphicsMode(*mode, display.graphicsRows, mode->colours == 256 ? 40 : kScreenColumns);
  if (display.blueBackground && mode->colours >= 16) {
    // Blue and black change places, so that samples in colour 1 can still be seen.
    std::swap(video.palette[0], video.palette[1]);
    // Scales a level of 40 out of 63 to the range up to 255, giving 161, a blue darker than full.
    if (display.screenMode >= 12) video.palette[0].blue = 40 * 255 / 63;
  }
}

}  // namespace

void InitPlotGraphics(SharedData& shared) {
  // Checked before any file is loaded, as this mode cannot work without its driver.
  if (shared.display.screenMode == kHerculesMode && !HerculesState()) {
    GiveUp(shared.display, {"MSHERC.COM has to be run first!! ", "   Press any key to continue "},
           ExitCode::NoHerculesDriver);
  }
  LoadSymbols(shared);
  InitPlotFonts(shared);
}

bool RequireGraphics(const DisplaySettings& display) {
  if (FindGraphicsMode(display.screenMode)) return true;
  ReportProblem(display, {"This display adapter cannot show graphics."});
  return false;
}

PlotScreen::PlotScreen(const SharedData& shared) : shared_(shared), video_(ThisMachine().video) {
  SetPlotScreen(video_, shared.display);
}

// The font that the user chose supplies these measures, whereas fontInfo, TextWidth and the text
// drawing use the first font of the file.
FontInfo PlotScreen::layoutInfo() const { return shared_.plotFonts.at(shared_.display.fontNumber - 1).info; }

FontInfo PlotScreen::fontInfo() const { return shared_.plotFonts.at(0).info; }

int PlotScreen::TextWidth(std::string_view text) const {
  return FontTextWidth(shared_.plotFonts.at(0), text);
}

void PlotScreen::Line(Point from, Point to, int colour) { video_.DrawLine(from, to, colour); }

void PlotScreen::Rectangle(const PlotBox& box) {
  for (const int y : {box.bottom, box.top}) Line({box.left, y}, {box.right, y});
  for (const int x : {box.left, box.right}) Line({x, box.bottom}, {x, box.top});
}

void PlotScreen::Fill(const PlotBox& box, int colour) {
  // Both edges are included, and a box whose top is below its bottom draws nothing.
  for (int y = box.bottom; y <= box.top; ++y) Line({box.left, y}, {box.right, y}, colour);
}

// The bitmap is centred on the point, three pixels to each side. Row 0 is the top, at y + 3, and
// column 0 is the right edge, at x + 3.
void PlotScreen::DrawPlotSymbol(Point at, int symbol, int colour) {
  if (symbol < 1 || symbol > kLastSymbol) return;
  const SymbolBitmap& bitmap = shared_.symbolBitmaps[symbol - 1];
  for (int row = 0; row < kSymbolSize; ++row) {
    for (int col = 0; col < kSymbolSize; ++col) {
      if (bitmap[row][col])
        video_.SetPixel({at.x + kSymbolSize / 2 - col, at.y + kSymbolSize / 2 - row}, colour);
    }
  }
}

void PlotScreen::DrawPlotText(std::string_view text, Point at, int colour, TextDirection direction) {
  FontDrawText(video_, shared_.plotFonts.at(0), text, at, colour, direction);
}

void PlotScreen::DrawName(Point at, const SampleHeader& header, int colour) {
  if (!header.nameFlag) return;
  // Trailing blanks would count in the width and push the name to the left too early.
  const std::string name = TrimRight(header.name);
  constexpr int kGap = 10;
  const int reach = kGap + TextWidth(name);
  // With maxX 639 and a name 50 wide, reach is 60: at x = 579 the name still goes to the right,
  // but at 580 it starts at 520 and ends 10 short of the point.
  DrawPlotText(name, {at.x + reach <= maxX() ? at.x + kGap : at.x - reach, at.y + 5}, colour);
}

void PlotScreen::Prompt(std::string_view text) {
  // Fitted to the whole line, so that a shorter or empty prompt wipes out the previous one.
  PrintAt(Fit(text, kScreenColumns), shared_.display.graphicsRows, 1, kPlainColours);
}

void PlotScreen::LineTo(Point to, int pen) {
  // Pen n takes style n - 1; a pen outside the table draws a solid line.
  const bool styled = pen >= 1 && pen <= std::ssize(shared_.lineStyles);
  video_.DrawLine(std::exchange(pen_, to), to, plotColour(),
                  styled ? shared_.lineStyles[pen - 1] : Video::kSolid);
}

void PlotScreen::Label(Point at, std::string_view text, TextDirection direction) {
  DrawPlotText(text, at, plotColour(), direction);
}

void PlotScreen::LabelLeftOf(Point at, std::string_view text) {
  // Moved left by its own width, the text ends at the given x.
  DrawPlotText(text, {at.x - TextWidth(text), at.y});
}

// The size has no effect here, because the screen bitmaps come in one size.
void PlotScreen::Sample(Point at, const SampleHeader& header, SymbolSize /*size*/) {
  DrawPlotSymbol(at, header.symbol, header.colour);
  DrawName(at, header, header.colour);
}

}  // namespace gorvan
