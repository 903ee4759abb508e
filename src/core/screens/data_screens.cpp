/*
 * Moves samples between data files and the shared data, and recalculates them in between. Loading
 * and storing build their result apart and take it over at the end, so a failure leaves the
 * earlier samples, file name and origin in place. File errors are caught by TryFileOperation
 * around the whole step. Only raw samples may be stored: RecalculateData changes the values
 * themselves, and StoreDataFile then refuses them, while ComputeDerivedValues fills in the headers
 * alone and keeps the data fit for storing.
 */
#include "core/screens/data_screens.h"

#include <algorithm>
#include <cmath>

#include "console/dos.h"
#include "console/text.h"
#include "core/data/data_file.h"
#include "core/data/element_table.h"
#include "core/data/format_import.h"
#include "core/data/recalculation.h"
#include "core/widgets/file_chooser.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"

namespace gorvan {
namespace {

constexpr char kExtension[] = ".ROC";

enum class Transfer { Retrieve, Store };

// Paints the fixed texts and returns the function that the reader or writer calls for each sample.
// That function keeps a reference to `display`, which must outlive it.
SampleProgress ShowProgressScreen(const DisplaySettings& display, Transfer transfer, const std::string& path,
                                  int count) {
  const bool reading = transfer == Transfer::Retrieve;
  ClearWorkArea(display);
  PrintAt(reading ? "         Gorvan: Retrieve Data File" : "         Gorvan: Store Data File", 6, 10,
          reading ? display.headingAttr : display.normalAttr);
  PrintAt("           File: " + RightPart(path, 53), 8, 10, display.normalAttr);
  PrintAt(" No. of Samples:" + SpacedShortest(count), 9, 10, display.normalAttr);
  PrintAt(reading ? "  No. Retrieved:" : "    No. Written:", 11, 10, display.normalAttr);
  PrintAt("    Sample Name:", 12, 10, display.normalAttr);
  return [&display](int number, const SampleHeader& header) {
    // One column left of the name below, because the number brings its own leading blank.
    PrintAt(SpacedShortest(number), 11, 26, display.headingAttr);
    PrintAt(Fit(header.name, SampleHeader::kTextLength), 12, 27, display.headingAttr);
    RefreshScreen();
  };
}

bool Load(SharedData& shared, const std::string& path) {
  // Taken before the file is read, so that it cannot describe a later state of the file than the
  // samples do.
  const auto fingerprint = Fingerprint(path);
  ItemReader reader(path);
  const std::string firstLine = reader.AtEnd() ? "" : reader.Line();
  // The first line decides the kind of file: it either names a format file, which leads to an
  // import, or holds the number of samples. A count of 0 leaves `data` empty and ends in the box
  // for no samples.
  const bool import = NamesFormatFile(firstLine);
  DataSet data;
  if (import) {
    auto [samples, notes] = ImportFmtDataFile(shared, path);
    if (!notes.empty()) ReportProblem(shared.display, notes.Text(path));
    data = std::move(samples);
  } else if (const int count = ParseSampleCount(firstLine, reader); count > 0) {
    data = ReadSamples(reader, count, ShowProgressScreen(shared.display, Transfer::Retrieve, path, count));
    data.origin = {fingerprint};
    // Has its own TryFileOperation, so that surplus samples are reported while those already read
    // are kept.
    TryFileOperation(shared.display, [&] { RequireNoMoreSamples(reader); });
  }
  ClearWorkArea(shared.display);
  if (data.sampleCount() == 0) {
    NotifyOfNoSamples(shared.display);
    return false;
  }
  data.dataFileName = path;
  shared.data = std::move(data);
  // Imported samples are offered for storing at once. If the user cancels, they stay loaded under
  // the name of the imported file, and the load still counts as done.
  if (import) StoreDataFile(shared, shared.data);
  return true;
}

// The star marks the oxide that carries all the iron.
void NameIronVariables(SharedData& shared) {
  // Modes other than the two tested here give both names plain, which also takes away a star left
  // by an earlier option.
  const IronMode mode = IronModeOf(shared.config.ironOption);
  shared.variableNames[var::FeO] = mode == IronMode::AllFeO ? "FeO*" : "FeO";
  shared.variableNames[var::Fe2O3] = mode == IronMode::AllFe2O3 ? "Fe2O3*" : "Fe2O3";
}

std::optional<std::string> ChooseFileWithRoom(const SharedData& shared, const DataSet& data) {
  for (;;) {
    const auto path = ChooseFileToWrite(shared, kExtension, "Store Data File", &data);
    // A cancelled chooser must be tested first, since there is no path to measure then. Too little
    // room leads back to the chooser after the warning.
    if (!path || DiskFreeBytes(SplitFileSpec(*path).Directory()) >= data.sampleCount() * kBytesPerSample)
      return path;
    Warn(shared.display, {"There is not enough disk space! ", "Please put another data disk in ",
                          "Press any key to continue...    "});
  }
}

void OfferTiAndK(const DisplaySettings& display, DataSet& data) {
  const auto hasThem = [](const Analysis& a) {
    // A sample counts as having them when Ti or K is above 0 and its oxides sum to between 95 and
    // 105. One such sample is enough to suppress the question for the whole set.
    return (a[var::Ti] > 0 || a[var::K] > 0) && std::abs(a.Sum(var::SiO2, var::LOI) - 100) < 5;
  };
  ClearWorkArea(display);
  PrintAt("Checking file, please wait", 4, 10, display.headingAttr);
  if (std::ranges::none_of(data.analysisValues, hasThem) &&
      AskYesNo(display, {"Do you wish to calculate ppm Ti and K from wt%? [y]/n "}, Default::Yes)) {
    std::ranges::for_each(data.analysisValues, DeriveTiAndK);
    data.origin.Note(Edits::Samples);
  }
}

using Writer = void (*)(std::ostream&, const DataSet&, const SampleProgress&);

bool Store(const DisplaySettings& display, DataSet& data, const std::string& path, Writer write) {
  return TryFileOperation(display, [&] {
    // Happens before the file is created, so the writer sees complete headers.
    CompleteHeaders(data);
    OutputFile file(path);
    write(file.stream(), data, ShowProgressScreen(display, Transfer::Store, path, data.sampleCount()));
    // SaveHeaderData writes to the very file whose values it keeps, so the old contents must last
    // until this point. The name and the fingerprint follow it because they describe the finished
    // file.
    file.Commit();
    data.dataFileName = path;
    data.origin = {Fingerprint(path)};
  });
}

}  // namespace

void NotifyOfNoSamples(const DisplaySettings& display) {
  Notify(display, {"There are no samples in this file ", "   Press any key to continue "});
}

bool RetrieveDataFile(SharedData& shared) {
  const auto path = ChooseFileToRead(shared, kExtension, "Retrieve Data File");
  bool loaded = false;
  // `loaded` is set apart from the result of TryFileOperation, because an empty file raises no
  // error and yet loads nothing.
  if (path) TryFileOperation(shared.display, [&] { loaded = Load(shared, *path); });
  return loaded;
}

void RecalculateData(SharedData& shared) {
  // A second pass would apply the options to values that have already been converted.
  if (shared.data.recalculated) return;
  const MessageBox box(shared.display, {"Recalculating data ... "});
  RefreshScreen();
  Recalculate(shared.data, shared.config);
  NameIronVariables(shared);
}

bool RetrieveAndRecalculate(SharedData& shared) {
  const bool loaded = RetrieveDataFile(shared);
  // Runs after a cancelled or failed load too; samples that were recalculated earlier pass through
  // unchanged.
  RecalculateData(shared);
  return loaded;
}

void ComputeDerivedValues(SharedData& shared) {
  const MessageBox box(shared.display, {"Recalculating data ... "});
  RefreshScreen();
  DeriveHeaderValues(shared.data, shared.config.ironOption);
  NameIronVariables(shared);
}

bool StoreDataFile(const SharedData& shared, DataSet& data) {
  const DisplaySettings& display = shared.display;
  if (data.sampleCount() == 0) {
    Warn(display, {"There are no samples in the file!! ", "   Press any key to continue "});
    return false;
  }
  if (data.recalculated) {
    Warn(display,
         {"This data has been recalculated anhydrously! ", "        So it cannot be saved.               ",
          "      Press any key to continue              "});
    return false;
  }
  const auto path = ChooseFileWithRoom(shared, data);
  if (!path) return false;
  // Asked after the path is settled, so that a cancelled chooser leaves the samples unaltered.
  OfferTiAndK(display, data);
  return Store(display, data, *path, WriteSamples);
}

bool SaveHeaderData(SharedData& shared) {
  DataSet& data = shared.data;
  if (!data.origin.HeldTheSamples()) return StoreDataFile(shared, data);
  return Store(shared.display, data, data.dataFileName, CopyWithLoadedHeaders);
}

void LoadDecimalPlaces(SharedData& shared) {
  try {
    ItemReader reader(shared.homeDir + kElementTableFile);
    // Assigned after the whole table has been read; a missing file and a damaged one both end in
    // the handler.
    shared.decimalPlaces = ReadElementTable(reader).decimalPlaces;
  } catch (const FileError&) {
    Warn(shared.display, {"  'TALMEX.DAT' is missing!!   ", "       Please remedy.         ",
                          "Will substitute for now.      ", "Press any key to continue "});
    shared.decimalPlaces.fill(2);
  }
}

}  // namespace gorvan
