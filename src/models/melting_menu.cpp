/*
 * Runs one visit to the melting tool: it has an output chosen, then shows nested menus whose
 * entries all work on the same tables and the same listing. `unsaved_` ties them together: the
 * coefficient editor sets it, and reading or storing a file clears it. It decides whether to offer
 * a save before the table is replaced or the coefficient menu is left. When an exception ends the
 * visit, it also decides whether the coefficients are rescued before the exception goes on.
 */
#include "models/melting_menu.h"

#include <optional>
#include <utility>

#include "console/text.h"
#include "core/data/rescue.h"
#include "core/widgets/file_chooser.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu_loop.h"
#include "core/widgets/message_box.h"
#include "models/coefficient_editor.h"
#include "models/coefficient_files.h"
#include "models/melting_parameters.h"
#include "models/melting_reports.h"
#include "models/melting_runs.h"

namespace gorvan::models {
namespace {

// Of a path that would run into the frame, the end is shown.
void PrintPath(const std::string& caption, const std::string& path, int row, int col, Attr colour) {
  // On 80 columns, a caption of 9 characters at column 40 leaves 80 - 40 - 9 = 31 for the path,
  // which then ends in column 79 and spares the last one.
  const int room = kScreenColumns - col - StringLength(caption);
  PrintAt(caption + ShortenedPath(path, room), row, col, colour);
}

// One visit: its tables, its listing and its menus.
class Hasket {
 public:
  explicit Hasket(SharedData& shared) : shared_(shared), display_(shared.display) {}

  // An output has to be chosen before the menu opens, because the menus print the name of the
  // listing and their entries dereference it.
  void Run() {
    try {
      DrawMainFrame(shared_, kMeltingTitle);
      ChooseOutput();
      MainMenu();
    } catch (...) {
      if (HoldsUnsavedWork())
        Rescue(shared_.homeDir, ".KD", [&](std::ostream& out) { WriteKdFile(out, tables_); });
      throw;
    }
  }

 private:
  enum class OutputLine { Shown, Hidden };

  void ShowMenu(const char* heading, int width, int margin, OutputLine outputLine,
                const MenuEntries& entries) {
    // Reads the file name and the listing when it is called, so a file or output chosen from an
    // entry shows at the next drawing.
    const auto decorate = [&] {
      if (!kdFileName_.empty()) PrintPath("KD File: ", kdFileName_, 4, 40, display_.headingAttr);
      if (outputLine == OutputLine::Shown)
        PrintPath("Output: ", listing_->name(), 24, 3, display_.normalAttr);
    };
    RunMenu(shared_,
            {.title = kMeltingTitle,
             .heading = heading,
             .width = width,
             .margin = margin,
             .alwaysFrom = 0,
             .decorate = decorate},
            [&] { return entries; });
  }

  void MainMenu() {
    ShowMenu("Hasket Main Menu", 21, 2, OutputLine::Shown,
             {
                 {"KD File Handling", [&] { CoefficientMenu(); }},
                 {"Crystal Fractionation", [&] { RunCrystallisation(shared_, tables_, *listing_); }},
                 {"Partial Melting", [&] { MeltingMenu(); }},
                 {"Set Output Device", [&] { ChooseOutput(); }},
                 {"Get a Parameter File", [&] { GetParameters(); }},
                 Separator(),
                 QuitEntry("Quit to Program Menu"),
             });
  }

  // Opened from the main menu and from the melting menu. `noteChange` is a local that the editor
  // holds by reference; it lives until ShowMenu returns. Leaving always succeeds: if the save is
  // given up, the edits stay in `tables_` and remain marked as unsaved.
  void CoefficientMenu() {
    const auto noteChange = [&] { unsaved_ = true; };
    // Edits that no file holds yet are offered for storing, whenever they were made.
    const auto leave = [&] {
      if (HoldsUnsavedWork()) SaveCoefficients();
      return true;
    };
    ShowMenu(
        "Operations on Kd Files", 26, 3, OutputLine::Shown,
        {
            {"Get a KD File from Disk", [&] { GetCoefficients(); }},
            {"View/Edit/Create a KD file",
             [&] { KdTableEditor(display_, tables_, kdFileName_, noteChange); }},
            {"Save the KD File", [&] { SaveCoefficients(); }},
            {"Print KD file on printer", [&] { ListReport(*listing_, KdTableReport(tables_, kdFileName_)); }},
            {"Set output device", [&] { ChooseOutput(); }},
            Separator(),
            QuitEntry("Quit to Main Menu", leave),
        });
  }

  void MeltingMenu() {
    ShowMenu("Partial Melting", 35, 3, OutputLine::Hidden,
             {
                 {"Change Phases used", [&] { ChooseMinerals(display_, tables_); }},
                 {"Change Elements used", [&] { ChooseElements(display_, tables_); }},
                 {"Change Elemental Concentrations", [&] { ConcentrationMenu(shared_, tables_); }},
                 {"Run the Partial Melt", [&] { RunPartialMelting(shared_, tables_, *listing_); }},
                 {"Get a Parameters File", [&] { GetParameters(); }},
                 {"Save Parameters to a File", [&] { SaveParameters(); }},
                 {"Kd file operations", [&] { CoefficientMenu(); }},
                 Separator(),
                 QuitEntry("Exit to the Menu above"),
             });
  }

  // Returns only with a listing in place: a cancelled file choice or a failed opening asks again.
  // The old listing is let go first, before a new one is opened.
  void ChooseOutput() {
    listing_.reset();
    while (!listing_) {
      ClearWorkArea(display_);
      PrintAt("Printer Port: " + shared_.config.printerPortName, 5, 4, display_.headingAttr);
      PrintAt("Output goes to Printer or File? ([p]/f)", 7, 4, display_.headingAttr);
      const bool printer = WaitChoice("PF", 'P') == 'P';
      TryFileOperation(display_, [&] { OpenOutput(printer ? shared_.config.PrinterPort() : std::nullopt); });
    }
  }

  // Without a port the output goes to a file, be it that F was chosen or that the configuration
  // gives no printer port.
  void OpenOutput(std::optional<int> port) {
    if (port) {
      listing_ = Listing::ToPrinter(*port);
    } else if (const auto path = ChooseFileToWrite(shared_, ".OUT", "Choose Hasket output file")) {
      Listing file = Listing::ToFile(*path);
      // Flushed before it becomes `listing_`: should this throw, `listing_` is still empty and the
      // file is not taken as the output.
      file.Flush();
      listing_ = std::move(file);
    }
  }

  // A table from which everything was deleted has nothing to store, so it counts as no work even
  // when it was edited.
  bool HoldsUnsavedWork() const { return unsaved_ && !tables_.empty(); }

  // Edited coefficients stay until they are stored; leaving the tool gives them up.
  bool MayReplaceTable() {
    if (!HoldsUnsavedWork()) return true;
    if (AskSaveAndGetAnother(display_)) SaveCoefficients();
    // Asks again instead of trusting the answer: a save that was declined or cancelled leaves
    // `unsaved_` set, and the table must then stay.
    return !HoldsUnsavedWork();
  }

  // The path is noted only after `read` has returned, so a file that fails to read changes neither
  // the name shown nor the unsaved mark.
  void Get(const char* extension, const char* title, const std::function<void(ItemReader&)>& read) {
    if (!MayReplaceTable()) return;
    const auto path = ChooseFileToRead(shared_, extension, title);
    if (!path) return;
    ItemReader reader(*path);
    read(reader);
    NowOnFile(*path);
  }

  void GetCoefficients() {
    // The file is read to its end before SetCoefficients is called, so a damaged one leaves the
    // present table alone.
    Get(".KD", "Retrieve a KD Coefficient file",
        [&](ItemReader& reader) { tables_.SetCoefficients(ReadKdFile(reader)); });
  }

  void GetParameters() {
    Get(".KDI", "Retrieve a KD parameter file", [&](ItemReader& reader) {
      MeltingTables read = ReadKdParameterFile(reader);
      // The last residue stays at hand, to be melted again with the new modes.
      tables_.SetCoefficients(read);
      // Has to stand before the assignment below, which replaces all of `tables_`; the file itself
      // stores no residue.
      read.residualConcentrations = tables_.residualConcentrations;
      tables_ = std::move(read);
    });
  }

  void Save(const char* extension, const char* title,
            const std::function<void(std::ostream&, const MeltingTables&)>& write) {
    if (tables_.empty()) return WarnOfNoCoefficients(display_);  // such a file could not be read again
    const auto path = ChooseFileToWrite(shared_, extension, title);
    if (!path) return;
    OutputFile file(*path);
    write(file.stream(), tables_);
    // Only a committed file counts as stored: an exception up to this point leaves `unsaved_` set,
    // and Run can still rescue the coefficients.
    file.Commit();
    NowOnFile(*path);
  }

  // WriteKdFile fits although it takes a CoefficientTable, because a MeltingTables can be passed
  // as one; the other parameters are not written.
  void SaveCoefficients() { Save(".KD", "Store a KD Coefficient file", WriteKdFile); }
  void SaveParameters() { Save(".KDI", "Store a KD parameter file", WriteKdParameterFile); }

  // Serves both kinds of file, since a parameter file holds the coefficients too.
  void NowOnFile(const std::string& path) {
    kdFileName_ = path;
    unsaved_ = false;
  }

  SharedData& shared_;
  const DisplaySettings& display_;
  MeltingTables tables_;
  std::string kdFileName_;
  bool unsaved_ = false;  // the coefficients were edited since they were last read or written
  // Empty until ChooseOutput has first succeeded, and again while it is asking.
  std::optional<Listing> listing_;
};

}  // namespace

// The tables live only as long as this call, so each visit starts with empty ones.
void MeltingMain(SharedData& shared) { Hasket(shared).Run(); }

}  // namespace gorvan::models
