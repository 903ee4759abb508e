/*
 * Runs a menu that edits the shared configuration and display settings in place.
 * ConfigurationScreen holds references to them, so an edit counts for the rest of the run as soon
 * as it is made, and saving merely writes the record to the home directory. The flag `changed_`
 * notes that an option on which recalculated samples depend was set, and becomes the result of
 * SetConfiguration. A caller can then go on to DropSamplesForReload, which discards samples worked
 * out under the old options.
 */
#include "core/screens/configuration.h"

#include "console/dos.h"
#include "console/expanded_memory.h"
#include "console/mouse.h"
#include "console/rounding.h"
#include "console/text.h"
#include "core/screens/iron_menu.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"
#include "core/widgets/menu_loop.h"
#include "core/widgets/message_box.h"

namespace gorvan {
namespace {

void ShowCurrentConfiguration(const ConfigRecord& config, const DisplaySettings& display) {
  // Counted from the bottom, so that the block follows the text mode: with 25 lines the heading
  // stands in row 20 and the iron option in row 24.
  int row = display.textLines - 5;
  PrintAt("Current Configuration", row, 9, display.inputAttr);
  PrintAt("             Printer port: " + config.printerPortName, ++row, 4, display.headingAttr);
  PrintAt("           Data directory: " + config.dataDir, ++row, 4, display.headingAttr);
  PrintAt("  Anhydrous recalculation: " + config.AnhydrousLetter(), ++row, 4, display.headingAttr);
  PrintAt("       Iron recalculation:" + SpacedShortest(WholePart(config.ironOption)), ++row, 4,
          display.headingAttr);
  // Options 0, 1 and 2 are whole numbers; above them the fraction carries the ratio.
  if (config.ironOption > 2) {
    // The digits of the whole option: those of the difference would show its rounding error.
    PrintAt("Ratio: " + Shortest(config.ironOption).substr(1), row, 35, display.normalAttr);
  }
}

void ShowSystemPanel(const SharedData& shared) {
  constexpr int kRecordSize = 460;
  const int freeMemory = FreeMemoryBytes();
  const Equipment equipment = EquipmentCounts();
  std::vector<std::string> lines = {
      "Home Dir: " + shared.homeDir,
      "String Space:" + SpacedShortest(freeMemory),
      "Free Mem:" + SpacedShortest(freeMemory),
      "Screen Mode:" + SpacedShortest(shared.display.screenMode) +
          " Monitor:" + SpacedShortest(static_cast<int>(DetectAdapter())),
      "Floppies/Parallel/Serial:" + SpacedShortest(equipment.floppies) + " /" +
          SpacedShortest(equipment.printers) + " /" + SpacedShortest(equipment.serials),
      std::string("LastDrive: ") + LastDrive() + ':',
      "RecSize:" + SpacedShortest(kRecordSize),
      "No. of Recs:" + SpacedShortest(freeMemory / kRecordSize),
      "Stack:" + SpacedShortest(StackBytes()),
      "Far Heap:" + SpacedShortest(freeMemory),
      "CPU:" + SpacedShortest(CpuType()),
  };
  if (shared.display.emsPresent) {
    lines.emplace_back("EmsLoaded: -1");
    lines.push_back("EMS Free/Total: " + SpacedShortest(EmsFreePages()) + " /" +
                    SpacedShortest(EmsTotalPages()) + " * 16K");
    // The version comes in hundredths, so 400 stands for 4.00.
    lines.push_back("EMS Version:" + FormatNumber(static_cast<float>(EmsVersion()) / 100, "##.##"));
  }
  MoveCursor(3, 40);
  PrintArrayRows(lines, 0, 40, shared.display.normalAttr);
}

class ConfigurationScreen {
 public:
  explicit ConfigurationScreen(SharedData& shared)
      : shared_(shared), config_(shared.config), display_(shared.display) {}

  bool Run() {
    // Done before the menu is first drawn, so that the panel shows the directory in use and not a
    // blank.
    UseHomeForBlankDirectory();
    const auto decorate = [&] {
      ShowCurrentConfiguration(config_, display_);
      if (shared_.debugFlag) ShowSystemPanel(shared_);
    };
    RunMenu(shared_,
            {.title = "Set Configuration",
             .heading = "Set System Defaults",
             .width = 30,
             .onF1 = OnF1::StartAgain,
             .decorate = decorate},
            [&] { return Entries(); });
    return changed_;
  }

 private:
  MenuEntries Entries() {
    // The mode decides which line counts are possible: 43 lines need modes 9 to 12, and 50 lines
    // need 11 or 12.
    const int mode = display_.screenMode;
    return {
        {"default directory", [this] { EditDataDirectory(); }},
        {"anhydrous recalculation option", [this] { ToggleAnhydrous(); }},
        {"iron recalculation option", [this] { SetIronOption(); }},
        {"printer port", [this] { ChoosePrinterPort(); }},
        {"43 line text screen (EGA/VGA)", [this, mode] { SetTextLines(43, mode >= 9 && mode <= 12); }},
        {"50 line text screen (VGA)", [this, mode] { SetTextLines(50, mode == 11 || mode == 12); }},
        {"normal text screen", [this] { SetTextLines(25, true); }},
        Separator(),
        {"Reset: discard changes", [this] { Reset(); }},
        LeavingEntry("Save changes and exit", [this] { return Save(); }),
        QuitEntry("Exit", [this] { return Exit(); }),
    };
  }

  void UseHomeForBlankDirectory() {
    if (config_.dataDir.empty()) config_.dataDir = shared_.homeDir;
  }

  void EditDataDirectory() {
    ClearWorkArea(display_);
    PrintAt("Set default data directory", 4, 5, display_.headingAttr);
    PrintAt("<ESC> cancels", 8, 5, display_.headingAttr);
    PrintAt("Alt-C clears the line", 10, 5, display_.headingAttr);
    PrintAt("Alt-R restores the line to the original path", 12, 5, display_.headingAttr);
    const FieldResult field = EditField(
        config_.dataDir, CapitalsField(display_, 6, 5, ConfigRecord::kDataDirLength, display_.normalAttr));
    const std::string typed = TrimBoth(field.text);
    // A field left empty selects the home directory.
    if (typed.empty()) {
      config_.dataDir = shared_.homeDir;
    } else if (!field.Cancelled()) {
      // The directory is kept with a closing backslash, like `homeDir`: "C:\DATA" becomes
      // "C:\DATA\", and a path that has one already gets no second.
      config_.dataDir = LeftPart(typed.ends_with('\\') ? typed : typed + '\\', ConfigRecord::kDataDirLength);
    }
  }

  void ToggleAnhydrous() {
    config_.anhydrousOption = !config_.anhydrousOption;
    // Nothing clears the flag again, so two toggles that cancel each other still count as a
    // change.
    changed_ = true;
  }

  void SetIronOption() {
    // Esc gives no option and leaves both the setting and the flag alone.
    if (const auto option = ChooseIronOption(display_, config_.ironOption)) {
      config_.ironOption = *option;
      changed_ = true;
    }
  }

  void ChoosePrinterPort() {
    ClearWorkArea(display_);
    PrintAt("Printer currently connected to port: " + config_.printerPortName, 20, 4, display_.normalAttr);
    const auto port =
        ChooseItem(display_,
                   {"no printer connected",
                    "printer connected to LPT1:", "printer connected to LPT2:", "printer connected to LPT3:"},
                   {6, 3, 26});
    if (!port) return;
    // The item's index is the port number, with 0 for no printer. The number goes into the display
    // settings and the name into the record that is saved, and the two must change together.
    // `changed_` stays as it is, since samples do not depend on the printer.
    display_.printerPortNumber = *port;
    config_.printerPortName = *port == 0 ? ConfigRecord::kNoPrinter : PrinterName(*port);
  }

  void SetTextLines(int lines, bool possible) {
    if (possible) display_.textLines = lines;
    // Runs even when the mode does not allow the wanted count; the mouse area then matches the
    // lines that are still in force.
    MouseWindow({1, 1, display_.textLines, kScreenColumns});
  }

  // Going back to the stored options is a change too, for samples that were recalculated under others.
  void Reset() {
    // When no stored record can be had, the defaults of a new ConfigRecord take its place.
    const ConfigRecord stored = LoadConfig(shared_.homeDir).value_or(ConfigRecord{});
    if (stored.anhydrousOption != config_.anhydrousOption || stored.ironOption != config_.ironOption)
      changed_ = true;
    if (stored.printerPortName != config_.printerPortName)
      display_.printerPortNumber = stored.PrinterPort().value_or(0);
    // The comparisons above need the edited values, so this assignment must come after them. It
    // can bring back a blank directory, which is why the home directory is filled in again.
    config_ = stored;
    UseHomeForBlankDirectory();
  }

  bool Save() {
    // The result is false when the write fails, and the entry that saves and leaves gets to know
    // it.
    return TryFileOperation(display_,
                            [&] { WriteWholeFile(shared_.homeDir + kConfigFile, EncodeConfig(config_)); });
  }

  bool Exit() {
    // Leaves a configuration file behind if there was none. Otherwise the edits are not written,
    // but they stay in force for this run, and the screen is left whatever becomes of the write.
    if (!FileExists(shared_.homeDir + kConfigFile)) Save();
    return true;
  }

  SharedData& shared_;
  ConfigRecord& config_;
  DisplaySettings& display_;
  bool changed_ = false;
};

}  // namespace

bool SetConfiguration(SharedData& shared) { return ConfigurationScreen(shared).Run(); }

bool DropSamplesForReload(SharedData& shared) {
  // With nothing loaded there is no warning, and the false result also keeps ConfigurationEntry
  // from calling its `reload`.
  if (shared.data.sampleCount() == 0) return false;
  Warn(shared.display, {"You have changed the recalc flag. ", "So you have to reload the file.   ",
                        "Press any key to continue         "});
  shared.data = {};
  return true;
}

}  // namespace gorvan
