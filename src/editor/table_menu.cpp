/*
 * Runs the table routine, from the choice of an output to the printed table. An output is opened
 * and samples are made ready before the menu appears; then the element table is read, which
 * supplies decimal places when no set-up has been chosen. A printer stays open from one table to
 * the next, while a file is given up after its table and a new output asked for. The output can
 * therefore be missing while the menu runs, and Print asks for one before it writes.
 */
#include "editor/table_menu.h"

#include "console/text.h"
#include "core/data/listing.h"
#include "core/data/table_file.h"
#include "core/screens/common_entries.h"
#include "core/screens/data_screens.h"
#include "core/widgets/file_chooser.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"
#include "core/widgets/message_box.h"
#include "editor/setup_menu.h"
#include "editor/table_settings.h"
#include "editor/table_values.h"

namespace gorvan::editor {
namespace {

// The device must point into kTableDevices, not at a copy, because a file is told from a printer
// by comparing this address with that of kFileDevice.
struct Output {
  const TableDevice* device;
  Listing listing;
};

std::optional<Output> OpenFile(const SharedData& shared) {
  // Stays empty when no path is chosen, and also when opening throws, since the assignment is then
  // never reached.
  std::optional<Output> output;
  if (const auto path = ChooseFileToWrite(shared, ".TAB", "Select an Output file"))
    TryFileOperation(shared.display, [&] { output = Output{&kFileDevice, Listing::ToFile(*path)}; });
  return output;
}

std::optional<Output> OpenPrinter(const DisplaySettings& display, const TableDevice& device, int port) {
  // Tries until the printer opens or Esc is pressed at the warning. Sending the initialisation is
  // part of the attempt, so a FileError from it leads to the same warning.
  for (;;) {
    try {
      Output output{&device, Listing::ToPrinter(port)};
      output.listing.stream() << device.initialisation;
      return output;
    } catch (const FileError&) {
      if (Warn(display, {"*** Please turn the printer on *** ", " Then press any key when ready "}) ==
          Key::Esc)
        return std::nullopt;
    }
  }
}

// Nothing after Esc in the list of devices.
std::optional<Output> ChooseOutput(SharedData& shared) {
  const DisplaySettings& display = shared.display;
  const std::optional<int> port = shared.config.PrinterPort();
  std::vector<std::string> items;
  for (const TableDevice& device : kTableDevices) items.emplace_back(device.menuText);
  for (std::optional<int> item = 0;;) {
    DrawMainFrame(shared, "Table");
    if (!port) PrintAt("No printer connected... you will have to use a file.", 20, 4, display.headingAttr);
    PrintHeading(display, "Printer Selection");
    item = ChooseItem(display, items, {6, 3, 50, display.textLines - 2}, *item);
    if (!item) return std::nullopt;
    const TableDevice& device = kTableDevices[*item];
    // Without a printer port every item leads to a file, which then gets the layout of kFileDevice
    // whatever device was picked. If opening fails or is cancelled, the list returns at the same
    // item.
    auto output = port && &device != &kFileDevice ? OpenPrinter(display, device, *port) : OpenFile(shared);
    if (output) return output;
  }
}

class TableRoutine {
 public:
  explicit TableRoutine(EditorState& state)
      : state_(state), shared_(state.shared), display_(shared_.display) {}

  void Run() {
    DrawMainFrame(shared_, "");
    PrintAt("Initializing. Please wait ...", 4, 10, display_.headingAttr);
    output_ = ChooseOutput(shared_);
    // The menu is not shown without both an output and samples. The order matters to the user: Esc
    // in the list of devices leaves before a data file is asked for.
    if (!output_ || !PrepareSamples()) return;
    ReadParameters();
    const auto status = [&] {
      PrintAt("Anhydrous Recalculation: " + shared_.config.AnhydrousLetter(), 21, 4, display_.headingAttr);
      // The end of a long path is kept, as it holds the file's name. Behind "Output: " at column
      // 3, its 68 characters end at column 78.
      PrintAt("Output: " + (output_ ? RightPart(output_->listing.name(), 68) : "none"), 23, 3,
              display_.headingAttr);
    };
    RunMenu(shared_, {.title = kTitle, .heading = "Gorvan Table Routine", .width = 34, .decorate = status},
            [&] { return Entries(); });
  }

 private:
  MenuEntries Entries() {
    return {
        {"set/view Defaults (decimal places)", [this] { SetTableDecimals(state_); }},
        {"get/save Set-up file", [this] { SetupFileMenu(state_); }},
        {"Set up Print Options", [this] { SetPrintOptions(shared_, categories_); }},
        {"set up Ratios", [this] { CreateRatios(state_); }},
        {"Print table", [this] { Print(); }},
        {"Get a data file", [this] { GetDataFile(); }},
        {"Choose output device", [this] { ChangeOutput(); }},
        Separator(),
        ShellEntry(shared_),
        {"Set configuration",
         [this] {
           if (ConfigureChecked(state_)) GetDataFile();
         }},
        QuitEntry("Quit to Main Menu"),
    };
  }

  // Whether there are samples, with the configured options applied.
  bool PrepareSamples() {
    // A file is asked for only if no samples are loaded, but the recalculation is done in either
    // case.
    return (shared_.data.sampleCount() > 0 || RetrieveDataFile(shared_)) && RecalculateChecked(state_);
  }

  void GetDataFile() {
    // Saving comes first, because retrieving replaces the samples; if it returns false, they are
    // left as they are.
    if (SaveIfModified(state_) && RetrieveDataFile(shared_)) RecalculateChecked(state_);
  }

  void ReadParameters() {
    elements_ = ReadTableFile(shared_.homeDir + kElementTableFile, ReadElementTable);
    // The element table is needed in any case, for its masks and the densities. A chosen set-up
    // keeps its own decimal places and ratios, which the lines below would overwrite.
    if (state_.setupChosen) return;
    shared_.decimalPlaces = elements_.decimalPlaces;
    state_.setup.ratios.clear();
  }

  void ChangeOutput() {
    // The old listing is destroyed before the next is opened, so the two never hold the same port
    // or file at once. Esc in the list then leaves no output.
    output_.reset();
    output_ = ChooseOutput(shared_);
  }

  // Uses the same lookup as the table itself, so the ratios reported are just those that get no
  // row.
  void ReportUnknownRatios() const {
    for (const Ratio& ratio : state_.setup.ratios) {
      if (FindRatioVariables(ratio, shared_.variableNames)) continue;
      ReportProblem(display_, {"The ratio " + LeftPart(ratio.Label(), 30) + " is left out:",
                               "both of its names must be among variables 1 to 85."});
    }
  }

  TableOptions AskOptions() {
    // The options only refer to the list of ratios, so they must be used up before that list
    // changes.
    TableOptions options{.categories = categories_, .ratios = state_.setup.ratios};
    DrawMainFrame(shared_, "");
    if (AskYesNo(display_, {"Do you wish to have the date printed? (y/[n]) "}, Default::No))
      options.date = LocalTime();
    options.headerData =
        AskYesNo(display_, {"Do you wish to have the header data printed? (y/[n]) "}, Default::No);
    return options;
  }

  void Print() {
    if (!output_) ChangeOutput();
    if (!output_ || !PrepareSamples()) return;
    const TableOptions options = AskOptions();
    if (categories_[kRatioCategory]) ReportUnknownRatios();
    WriteTable(output_->listing.stream(), shared_, elements_, *output_->device, options);
    // Flushing here brings a failed write to light while the user can be told. The output is then
    // dropped, and the next Print asks for another.
    if (!TryFileOperation(display_, [&] { output_->listing.Flush(); })) return output_.reset();
    if (output_->device == &kFileDevice) ChangeOutput();  // a file holds one table
    if (AskYesNo(display_, {"Keep the same parameters? ([y]/n) "}, Default::Yes)) return;
    // Cleared first, or ReadParameters would return early. The decimal places then come from the
    // element table again and the ratios are emptied, while the chosen categories stay.
    state_.setupChosen = false;
    ReadParameters();
  }

  EditorState& state_;
  SharedData& shared_;
  const DisplaySettings& display_;
  // Belongs to one run of the routine, so each new run starts with all categories switched on.
  Categories categories_ = Categories().set();
  ElementTable elements_;
  std::optional<Output> output_;
};

}  // namespace

void PrintTable(EditorState& state) { TableRoutine(state).Run(); }

}  // namespace gorvan::editor
