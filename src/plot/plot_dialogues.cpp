/*
 * Asks for a plot's title, then runs a picture through display, output menu and optional saving.
 * ShowPicture draws on the graphics screen, lets PlotOutputMenu print it or choose saving, and
 * goes back to the text frame before it asks for a file. The picture is drawn a second time, into
 * a PicWriter, only when a path has been chosen.
 */
#include "plot/plot_dialogues.h"

#include "console/screen_dump.h"
#include "console/speaker.h"
#include "console/text.h"
#include "core/widgets/file_chooser.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"

namespace gorvan {
namespace {

constexpr char kCancelled = 'C';

std::optional<DumpFormat> AskDumpFormat(PlotScreen& screen) {
  screen.Prompt("Press H for HP LaserJet, E for Epson printer (h/[e]):");
  const char printer = WaitChoice("HEC", 'E', kCancelled);
  if (printer == kCancelled) return std::nullopt;
  if (printer == 'E') {
    screen.Prompt("Make sure that printer is at the top of the page ... then press a key.");
    WaitKey();
    return DumpFormat{.formFeed = true};
  }
  screen.Prompt("Small, Medium or Large plot? (s/m/[l])");
  const char size = WaitChoice("SML", 'L', kCancelled);
  if (size == kCancelled) return std::nullopt;
  // The size is set by the density: 600 dots take 6 inches at 100 per inch, but 2 inches at 300.
  return DumpFormat{.printer = DumpFormat::Printer::LaserJet,
                    .dotsPerInch = size == 'L'   ? 100
                                   : size == 'M' ? 150
                                                 : 300};
}

void DumpPlot(PlotScreen& screen, int port) {
  const auto format = AskDumpFormat(screen);
  // The prompt line is emptied first, or the question would be printed with the plot.
  screen.Prompt("");
  if (!format || DumpScreenToPrinter(*format, port)) return;
  PlayTune(kWarningTune);
  screen.Prompt("Printer Error!              Press any key");
  WaitKey();
}

// True when the plot is to be saved.
bool PlotOutputMenu(PlotScreen& screen, DisplaySettings& display) {
  screen.Prompt("Dump plot to printer, Save plot to a .PIC file, or Continue? (d/p/[c])");
  const char choice = WaitChoice("DPC", 'C', 'C');
  if (choice == 'P') {
    screen.Prompt("Large or Small plot symbols? (l/[s])");
    // The answer stays in the shared settings, where PicSymbol reads it when the file is written.
    display.largePicSymbols = WaitChoice("LS", 'S') == 'L';
  } else if (choice == 'D' && display.printerPortNumber != 0) {
    DumpPlot(screen, display.printerPortNumber);
  }
  screen.Prompt("");
  return choice == 'P';
}

}  // namespace

std::optional<PlotTitle> AskPlotTitle(SharedData& shared) {
  constexpr int kTitleLength = 35;
  const DisplaySettings& display = shared.display;
  DrawMainFrame(shared, "");
  PrintAt("Press     to cancel plot", 15, 5, display.headingAttr);
  // Fills the gap in the line above: "Press " takes columns 5 to 10, so the key's name starts at
  // 11.
  PrintAt("ESC", 15, 11, display.emphasisAttr);
  PrintAt("Do you want the filename printed? y/[n]", 10, 5, display.normalAttr);
  const char answer = WaitChoice("YN", 'N', kCancelled);
  if (answer == kCancelled) return std::nullopt;
  if (answer == 'Y') return PlotTitle{.printName = true};

  PrintAt("Enter a title: [" + Blanks(kTitleLength) + ']', 12, 4, display.headingAttr);
  // The field starts at column 20 because the 16 characters up to the bracket begin at column 4.
  // An empty title is accepted and is not a cancellation.
  const FieldResult field = EditField("", TextField(display, 12, 20, kTitleLength, display.normalAttr));
  if (field.Cancelled()) return std::nullopt;
  return PlotTitle{.title = TrimBoth(field.text)};
}

void ShowPicture(SharedData& shared, const std::function<void(PlotScreen&)>& draw,
                 const std::function<void(PicWriter&)>& write) {
  if (!RequireGraphics(shared.display)) return;
  PlotScreen screen(shared);
  draw(screen);
  // Must come before DrawMainFrame, as a dump needs the plot still on the screen.
  const bool savePic = PlotOutputMenu(screen, shared.display);
  DrawMainFrame(shared, "");
  if (!savePic) return;

  const auto path = ChooseFileToWrite(shared, ".PIC", "Store a graph in Lotus .PIC format");
  if (!path) return;
  PicWriter pic(shared.display);
  write(pic);
  TryFileOperation(shared.display, [&] { WriteWholeFile(*path, pic.Finished()); });
}

}  // namespace gorvan
