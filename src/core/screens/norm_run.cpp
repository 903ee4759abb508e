/*
 * Drives a norm calculation over the loaded samples and sends the results to files and a listing.
 * The caller supplies the calculation and the writers in a NormRun. RunNorm settles all questions
 * first, then calculates and writes sample by sample, and puts the files in place at the end.
 */
#include "core/screens/norm_run.h"

#include <list>
#include <optional>

#include "console/dos.h"
#include "console/text.h"
#include "core/data/listing.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"

namespace gorvan {
namespace {

constexpr int kStoreQuestionRow = 15;

// One for each of the run's files, or none.
using OpenFiles = std::list<OutputFile>;

std::string OutputName(const DataSet& data, const NormOutput& output) {
  if (data.dataFileName.empty())
    throw FileError("No " + output.extension + " file", "The samples have no data file to name it after.");
  return WithExtension(data.dataFileName, output.extension);
}

bool AskToStore(const DisplaySettings& display, const NormRun& run) {
  const MessageBox box(display, {"Do you wish to store norm data on disk? ([y]/n) "}, kStoreQuestionRow);
  // Where Esc does not decline, no answer is passed for it.
  return WaitChoice("YN", 'Y', run.escDeclinesStoring ? std::optional('N') : std::nullopt) == 'Y';
}

bool AskForPrinter(const DisplaySettings& display) {
  const MessageBox box(display, {"Dump the listing to the printer or a file? (p/[f]) "});
  return WaitChoice("PF", 'F') == 'P';
}

OpenFiles CreateFiles(const DataSet& data, const NormRun& run) {
  // Built locally: if one file cannot be created, the list is dropped and RunNorm goes on with no
  // files at all.
  OpenFiles files;
  for (const NormOutput& output : run.files) {
    files.emplace_back(OutputName(data, output));
    if (output.begin) output.begin(files.back().stream());
  }
  return files;
}

Listing OpenListing(const SharedData& shared, const NormRun& run) {
  const auto port = shared.config.PrinterPort();
  // The question comes first, even without a port; the listing then goes to a file whatever the
  // answer.
  if (!AskForPrinter(shared.display) || !port) return Listing::ToFile(OutputName(shared.data, run.listing));
  Notify(shared.display, {"*** Turn on your printer *** ", "Press any key to continue    "});
  return Listing::ToPrinter(*port);
}

void ShowProgressScreen(SharedData& shared, const NormRun& run) {
  const Attr colour = shared.display.normalAttr;
  DrawMainFrame(shared, run.title);
  PrintAt(run.heading, 5, 3, colour);
  PrintAt("      Number of Samples:" + SpacedShortest(shared.data.sampleCount()), 7, 3, colour);
  PrintAt(" Sample being processed:", 9, 3, colour);
  PrintAt("            Sample Name:", 10, 3, colour);
}

void ShowProgress(const SharedData& shared, int sample) {
  const Attr colour = shared.display.headingAttr;
  PrintAt(SpacedShortest(sample + 1), 9, 27, colour);
  PrintAt(Fit(shared.data.sampleHeaders[sample].name, SampleHeader::kTextLength), 10, 28, colour);
  RefreshScreen();
}

void CommitTogether(OpenFiles& files) {
  // Everything is flushed before the first Commit, so that a full disk shows while the older
  // results are all still in place.
  for (OutputFile& file : files) file.StartFlush();
  for (OutputFile& file : files) file.Flush();
  for (OutputFile& file : files) file.Commit();
}

}  // namespace

void RunNorm(SharedData& shared, const NormRun& run) {
  const DisplaySettings& display = shared.display;
  OpenFiles files;
  if (AskToStore(display, run)) TryFileOperation(display, [&] { files = CreateFiles(shared.data, run); });
  std::optional<Listing> listing;
  if (AskYesNo(display, {run.listingQuestion}, Default::No))
    TryFileOperation(display, [&] { listing = OpenListing(shared, run); });

  ShowProgressScreen(shared, run);
  for (int sample = 0; sample < shared.data.sampleCount(); ++sample) {
    ShowProgress(shared, sample);
    // Must precede the writers, which put out the sample calculated last.
    run.calculate(sample);
    if (listing) run.listing.write(listing->stream(), sample);
    auto output = run.files.begin();
    // `files` is either empty or matches `run.files` in length and order, so the two can be walked
    // in step.
    for (OutputFile& file : files) (output++)->write(file.stream(), sample);
  }

  TryFileOperation(display, [&] { CommitTogether(files); });
  if (listing) TryFileOperation(display, [&] { listing->Flush(); });
  ClearWorkArea(display);
}

}  // namespace gorvan
