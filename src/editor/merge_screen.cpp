/*
 * Leads the user through a merge: two different inputs, an output with enough room, the copying
 * with a running display, and the commit. The inputs are opened before the output is chosen,
 * because the check for disk space needs their total. Cancelling one of the choosers ends the
 * merge before an output file is opened.
 */
#include "editor/merge_screen.h"

#include <algorithm>

#include "console/dos.h"
#include "console/speaker.h"
#include "console/text.h"
#include "core/widgets/file_chooser.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"
#include "editor/merge.h"

namespace gorvan::editor {
namespace {

constexpr char kExtension[] = ".ROC";
// Free space asked for per sample: 100 samples call for 45,000 bytes. Even 32,767 samples give
// 14,745,150, which fits an int.
constexpr int kMergedBytesPerSample = 450;

struct Inputs {
  std::string first, second;
};

std::optional<Inputs> ChooseInputs(const SharedData& shared) {
  const auto first = ChooseFileToRead(shared, kExtension, "Merge: select first file");
  if (!first) return std::nullopt;
  // Picking the first file again brings the chooser back without a message; cancelling it gives up
  // the first choice as well.
  while (const auto second = ChooseFileToRead(shared, kExtension, "Merge: select second file")) {
    if (!SameFile(*first, *second)) return Inputs{*first, *second};
  }
  return std::nullopt;
}

std::optional<std::string> ChooseOutput(const SharedData& shared, const Inputs& inputs, int total) {
  while (const auto path = ChooseFileToWrite(shared, kExtension, "Merge: SELECT OUTPUT FILE")) {
    // The inputs are still being read while the output is written, so neither may serve as the
    // output.
    if (SameFile(*path, inputs.first) || SameFile(*path, inputs.second)) continue;
    if (DiskFreeBytes(SplitFileSpec(*path).Directory()) >= kMergedBytesPerSample * total) return path;
    Warn(shared.display, {"There is not enough disk space! ", Blanks(32), "Please put another data disk in ",
                          "Press any key to continue...    "});
  }
  return std::nullopt;
}

SampleProgress ShowMergeScreen(const DisplaySettings& display, const Inputs& inputs,
                               const std::string& output, int total) {
  constexpr int kPathRoom = 53;
  const auto print = [&](int row, const std::string& text) { PrintAt(text, row, 10, display.normalAttr); };
  ClearWorkArea(display);
  print(6, "         Gorvan: Merge Data Files");
  print(8, " 1st Input File: " + RightPart(inputs.first, kPathRoom));
  print(9, " 2nd Input File: " + RightPart(inputs.second, kPathRoom));
  print(10, "    Output File: " + RightPart(output, kPathRoom));
  print(11, " No. of Samples:" + SpacedShortest(total));
  print(13, "     No. Copied:");
  print(14, "    Sample Name:");
  // The callback is used after this function has returned. It therefore captures only the display
  // settings, which belong to the caller, and none of the locals.
  return [&display](int number, const SampleHeader& header) {
    PrintAt(SpacedShortest(number), 13, 26, display.headingAttr);
    PrintAt(Fit(header.name, SampleHeader::kTextLength), 14, 27, display.headingAttr);
    RefreshScreen();
  };
}

}  // namespace

void MergeDataFiles(SharedData& shared) {
  Notify(shared.display, Lines({"NOTE:", " When using the merge module,",
                                " you have to use different input and output files. ", "",
                                "   Press any key to continue..."}));
  const auto inputs = ChooseInputs(shared);
  if (!inputs) return;
  ItemReader first(inputs->first);
  ItemReader second(inputs->second);
  Merge merge(first, second);
  const auto path = ChooseOutput(shared, *inputs, merge.total());
  if (!path) return;
  OutputFile file(*path);
  // The fixed part of the screen is drawn while the arguments are evaluated, and so before the
  // first sample is copied.
  merge.WriteTo(file.stream(), ShowMergeScreen(shared.display, *inputs, *path, merge.total()));
  // Each reader now stands behind its last counted sample, so anything left over means that the
  // count line and the contents disagree.
  for (ItemReader* input : {&first, &second})
    TryFileOperation(shared.display, [&] { RequireNoMoreSamples(*input); });
  file.Commit();
  // The loaded samples would no longer match their file. This waits for the commit, so a merge
  // that throws earlier leaves them loaded.
  if (SameFile(*path, shared.data.dataFileName)) shared.data = {};
  PlayTune(kWarningTune);
}

}  // namespace gorvan::editor
