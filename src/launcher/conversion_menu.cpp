/*
 * Converts samples between Gorvan data files, Lotus worksheets and text tables, from a menu that
 * runs until the user quits. The sample set in shared.data is the state that the conversions
 * share: the worksheet import empties it and keeps its own samples apart, the export takes it as
 * its source and recalculates it, and the text import merges into it. Decimal places are loaded
 * before the menu opens, and the sample set is emptied once it closes.
 */
#include "launcher/conversion_menu.h"

#include <cmath>
#include <utility>

#include "console/number_text.h"
#include "console/text.h"
#include "core/data/data_file.h"
#include "core/screens/data_screens.h"
#include "core/widgets/file_chooser.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu_loop.h"
#include "core/widgets/message_box.h"
#include "launcher/text_table.h"
#include "launcher/wk1_file.h"
#include "launcher/worksheet_export.h"
#include "launcher/worksheet_import.h"

namespace gorvan::launcher {
namespace {

constexpr int kMenuWidth = 30;
constexpr int kQuestionRow = 15;
// The labels are 13 characters long and start at column 10, so a path starts at column 23 and 56
// characters of it end at column 78.
constexpr int kLongestPathShown = 56;

// A name is fitted to the full field, so that a short one printed over a longer one leaves no
// remains.
std::string NameField(const SampleHeader& header) { return Fit(header.name, SampleHeader::kTextLength); }

void ShowConversionHelp(const DisplaySettings& display) {
  Notify(display,
         Lines({"This program is used to go between Gorvan and Lotus 1-2-3",
                "",
                "To read a 1-2-3 file, the format must be as follows:",
                "",
                "       Sample  Elem1   Elem2   Elem3...",
                "       sam-1    .       .       .",
                "       sam-2    .       .       .",
                "         .      .       .       .",
                "",
                "Other columns that can be included:",
                "       Rock Type, RockType, Type",
                "       Symbol, Plot Symbol",
                "       Colour, Color, Plot Colour, Plot Color",
                "       Northing, Location, Locality, Locality 1",
                "       Easting, Locality 2",
                "       Mg No, Mg Number, Mg #, MgNo, Mg#",
                "",
                "*** ONLY ONE COLUMN CAN HAVE 'SAMPLE' ANYWHERE AT THE TOP ***",
                "",
                "Please read GV-ROC.DOC for Element names.",
                "",
                "Press any key to continue..."}),
         1);
}

// A debugging aid: each variable's number and decimal places are printed at the same spot, so a
// key must be pressed before the next pair replaces them.
void ListDecimalPlaces(const SharedData& shared) {
  for (int variable = 1; variable <= kVariableCount; ++variable) {
    PrintAt(SpacedShortest(variable) + SpacedShortest(shared.decimalPlaces[variable]), 3, 3,
            shared.display.headingAttr);
    WaitKey();
  }
}

// Draws the fixed part of the screen and returns the two callbacks with which ReadWorksheet shows
// its progress. They refer to shared.display and are called after this function has returned, so
// shared must outlive them.
ImportProgress ShowImportScreen(SharedData& shared, const std::string& input, const std::string& output) {
  const DisplaySettings& display = shared.display;
  shared.data.dataFileName = input;  // for the frame alone: a worksheet is never the current file
  DrawMainFrame(shared, ".WK1 --> .ROC");
  shared.data.dataFileName.clear();
  PrintAt("Gorvan File Translation", 4, 10, display.headingAttr);
  PrintAt("Convert Lotus 123 .WK1 file to Gorvan .ROC file", 6, 10, display.headingAttr);
  PrintAt(" Input File: " + RightPart(input, kLongestPathShown), 8, 10, display.normalAttr);
  PrintAt("OutPut File: " + RightPart(output, kLongestPathShown), 10, 10, display.normalAttr);

  const Area track{display.textLines - 1, 2, display.textLines - 1, kScreenColumns - 1};
  // The column lives in the callback itself and is raised before it is used: the first mark stands
  // at column 3. Past the right edge the track is wiped and the marks start again at column 2.
  const auto advanceMark = [&display, track, col = track.left]() mutable {
    if (++col > track.right) {
      col = track.left;
      ClearBox(track, display.normalAttr);
    }
    PrintAt("\xAF", track.top, col, display.inputAttr);
  };
  const auto showSample = [&display](const SampleHeader& header, const Analysis& values) {
    PrintAt("Retrieving Sample:", 12, 10, display.normalAttr);
    PrintAt(NameField(header), 12, 29, display.headingAttr);
    // Oxides that add up to 100 within 0.02 are taken as recalculated without water: 99.99 brings
    // up the message, 99.97 does not.
    if (std::abs(100 - values.Sum(var::SiO2, var::P2O5)) < 0.02F)
      PrintAt("  Anhydrous Data:  " + NameField(header), display.textLines - 3, 5, display.warningAttr);
    RefreshScreen();
  };
  return {advanceMark, showSample};
}

void ConvertWk1ToRoc(SharedData& shared, WorksheetLayout layout) {
  shared.data = {};
  const auto input = ChooseFileToRead(shared, ".WK1", "Choose a .WK1 INPUT file");
  if (!input) return;
  const auto output = ChooseFileToWrite(shared, ".ROC", "Choose a .ROC OUTPUT file");
  if (!output) return;
  const ImportProgress progress = ShowImportScreen(shared, *input, *output);
  try {
    // The whole worksheet is read before the output is opened, so input that is not a worksheet
    // ends in the handler below with no output file begun.
    const auto [data, notes] =
        ReadWorksheet(ReadWholeFile(*input), *input, shared.variableNames, layout, progress);
    if (!notes.empty()) ReportProblem(shared.display, notes.Text(*input, "row"));
    OutputFile file(*output);
    WriteSamples(file.stream(), data);
    file.Commit();
  } catch (const NotAWorksheet&) {
    Warn(shared.display, {"This is not a Lotus file! ", "Press any key to continue "});
  }
}

// True when the samples to export are loaded, and raw.
bool GetSamplesToExport(SharedData& shared) {
  // With no file loaded the question is skipped, and one must be retrieved.
  if (shared.data.dataFileName.empty() ||
      !AskYesNo(shared.display, {"Use the current file? ([y]/n) "}, Default::Yes, kQuestionRow)) {
    return RetrieveDataFile(shared);
  }
  // The export makes its own anhydrous choice, so it must start from raw values, not from the
  // result of an earlier recalculation.
  if (shared.data.recalculated) shared.data = ReadBackRawSamples(shared.data);
  return shared.data.sampleCount() > 0;
}

void ConvertRocToWk1(SharedData& shared) {
  const DisplaySettings& display = shared.display;
  DrawMainFrame(shared, ".ROC --> .WK1");
  if (!GetSamplesToExport(shared)) return;
  const auto output = ChooseFileToWrite(shared, ".WK1", "Save a 1-2-3 .WK1 file");
  if (!output) return;
  ClearWorkArea(display);
  // The answer goes into the shared configuration before RecalculateData runs, and stays there
  // after the export.
  shared.config.anhydrousOption =
      AskYesNo(display, {"Do you wish to have this file output in anhydrous format? (y/[n]) "}, Default::No,
               kQuestionRow);
  RecalculateData(shared);

  OutputFile file(*output);
  ClearWorkArea(display);
  PrintHeading(display, "Gorvan File Conversion");
  PrintAt("Convert Gorvan .ROC file to Lotus 1-2-3 .WK1 file", 6, 4, display.headingAttr);
  PrintAt("Writing Sample:", 8, 4, display.normalAttr);
  // The callback runs while the samples are written, and only shows the name of the current one.
  // Commit follows when WriteWorksheet has returned, so an exception on the way skips it.
  WriteWorksheet(file.stream(), shared, [&](int, const SampleHeader& header) {
    PrintAt(NameField(header), 8, 20, display.headingAttr);
    RefreshScreen();
  });
  file.Commit();
}

void ConvertTextTable(SharedData& shared, const std::string& path) {
  // The reader is made before the loaded samples are dropped: if that throws, they are still
  // there.
  ItemReader reader(path);
  shared.data = {};
  DrawMainFrame(shared, ".PRN -> .ROC");
  if (AskYesNo(shared.display, {"Do you wish to add the PRN file to an old file? (y/[n]) "}, Default::No,
               kQuestionRow)) {
    RetrieveDataFile(shared);
  }
  // The old samples, or an empty set if none were asked for, are moved into the merge, which
  // leaves shared.data empty. The merged set becomes the current data only if it was stored.
  auto [data, notes] = MergeTextTable(reader, shared.variableNames, std::exchange(shared.data, {}));
  if (!notes.empty()) ReportProblem(shared.display, notes.Text(path));
  if (StoreDataFile(shared, data)) shared.data = std::move(data);
}

// Goes on offering files until the chooser returns none. A stored table stays current only until
// the next one is converted.
void ConvertPrnToRoc(SharedData& shared) {
  while (const auto path = ChooseFileToRead(shared, ".PRN", "Select a PRN file to convert"))
    TryFileOperation(shared.display, [&] { ConvertTextTable(shared, *path); });
}

}  // namespace

void ConversionMain(SharedData& shared) {
  LoadDecimalPlaces(shared);
  // The list reads shared.decimalPlaces, so it has to come after the loading.
  if (shared.debugFlag) ListDecimalPlaces(shared);
  RunMenu(shared, {.title = "JORVEL", .heading = "File Conversion Module", .width = kMenuWidth}, [&] {
    return MenuEntries{
        {"WK1 --> ROC  (LOTUS to Gorvan)", [&] { ConvertWk1ToRoc(shared, WorksheetLayout::Plain); }},
        {"ROC --> WK1  (Gorvan to LOTUS)", [&] { ConvertRocToWk1(shared); }},
        {"PRN --> ROC  (ASCII to Gorvan)", [&] { ConvertPrnToRoc(shared); }},
        {"ZEM XRF WK1 --> ROC", [&] { ConvertWk1ToRoc(shared, WorksheetLayout::Zem); }},
        Separator(kMenuWidth),
        HelpEntry("Help", [&] { ShowConversionHelp(shared.display); }),
        QuitEntry("Quit to Program Menu"),
    };
  });
  shared.data = {};
}

}  // namespace gorvan::launcher
