/*
 * Leads the user from a first screen, where a drive or the default directory is picked, to a list
 * of files and directories, and returns the full name of the file taken. Run repeats the first
 * screen until a name comes back or Esc is pressed there, while Browse moves through directories
 * and ChooseEntry handles a single list. In all of them an empty optional means one step back, and
 * an empty string means that the same question is put again.
 */
#include "core/widgets/file_chooser.h"

#include <utility>

#include "console/dos.h"
#include "console/speaker.h"
#include "console/text.h"
#include "core/widgets/frame.h"
#include "core/widgets/menu.h"
#include "core/widgets/message_box.h"

namespace gorvan {
namespace {

constexpr char kParent[] = "..";
// An 8.3 name such as ABCDEFGH.EXT has 12 characters; directories in the list have a backslash in
// front and need 13.
constexpr int kNameLength = 12;

bool IsRoot(const std::string& directory) { return directory.size() <= 3; }

class FileChooser {
 public:
  enum class Purpose { Read, Write };

  FileChooser(const SharedData& shared, std::string_view extension, std::string_view title, Purpose purpose,
              const DataSet* samples)
      : shared_(shared),
        display_(shared.display),
        extension_(extension),
        title_(title),
        writing_(purpose == Purpose::Write),
        samples_(samples) {}

  std::optional<std::string> Run() {
    for (;;) {
      ShowFirstScreen();
      const Key key = WaitKey();
      if (key == Key::Esc) return std::nullopt;
      const std::string start =
          key == Key::Enter || key == Key::Space ? shared_.config.dataDir : AskDirectory(CapitalOf(key));
      if (start.empty()) continue;
      directory_ = FullDirectory(start);
      if (!DriveUsable()) continue;
      // Browse may have moved to another directory, so directory_ is read only after it has
      // returned.
      if (const auto name = Browse()) return directory_ + *name;
    }
  }

 private:
  void PrintHint(int row, std::string_view text, std::string_view emphasised) const {
    // The text leaves a gap from column 16 on, which the second call fills in another colour:
    // "Press " starts at column 10 and takes six places.
    PrintAt(text, row, 10, display_.normalAttr);
    PrintAt(emphasised, row, 16, display_.emphasisAttr);
  }

  void ShowFirstScreen() {
    ClearWorkArea(display_);
    PrintAt(title_, 4, 10, display_.emphasisAttr);
    PrintHint(6, "List       files", extension_);
    PrintHint(8, "Press     to cancel", "ESC");
    PrintHint(10, "Press       for default data directory:", "ENTER");
    PrintAt(LeftPart(shared_.config.dataDir, 30), 10, 50, display_.emphasisAttr);
    PrintHint(12, "Press         for other drive", std::string("A: - ") + LastDrive() + ':');
    // The flag is cleared as it is read, so the message appears once, with directory_ still naming
    // the place that was searched.
    if (std::exchange(foundNothing_, false)) {
      PrintAt(directory_, 15, 10, display_.headingAttr);
      PrintAt("No files found!", 17, 10, display_.headingAttr);
    }
  }

  // "" for a key that is no drive, and after Esc.
  std::string AskDirectory(char letter) const {
    const std::string root{letter, ':', '\\'};
    if (!DriveValid(root)) return "";
    PrintAt("Enter directory: (ESC cancels)", 20, 10, display_.headingAttr);
    const FieldResult field = EditField(root, CapitalsField(display_, 21, 10, 66, display_.normalAttr));
    return field.Cancelled() ? "" : TrimBoth(field.text);
  }

  bool DriveUsable() const {
    const Message writeProtected = {"Disk is Write Protected!   ", Blanks(27), "Please check disk and then ",
                                    "press any key to continue  ", "or press <ESC> to quit     "};
    const Message notReady = {"Drive is not ready!       ", Blanks(26), "Please check drive and    ",
                              "press any key to continue ", "or press <ESC> to quit    "};
    // Tests the drive anew after each warning, so a disk can be changed in between. Write
    // protection is looked at only for a drive that is ready and only when writing; Esc leads back
    // to the first screen.
    for (;;) {
      const bool ready = DriveReady(directory_);
      if (ready && (!writing_ || DriveWritable(directory_))) return true;
      if (Warn(display_, ready ? writeProtected : notReady) == Key::Esc) return false;
    }
  }

  std::vector<std::string> ListDirectory() const {
    std::vector<std::string> entries = ReadFileNames(directory_ + '*' + extension_);
    // Only the files are sorted and counted, so this and the heading must come before the
    // directories are added. The list then runs files, directories, and the parent last.
    SortStrings(entries);
    ShowListHeading(static_cast<int>(entries.size()));
    // The leading backslash is what tells a directory from a file in Browse.
    for (const std::string& name : ReadDirNames(directory_ + "*.*")) entries.push_back('\\' + name);
    if (!IsRoot(directory_)) entries.emplace_back(kParent);
    return entries;
  }

  void ShowListHeading(int fileCount) const {
    const Attr colour = display_.headingAttr;
    ClearWorkArea(display_);
    if (shared_.debugFlag) {
      PrintAt("String space:", 4, 50, colour);
      PrintAt(SpacedShortest(FreeMemoryBytes()), 5, 50, colour);
      WaitKey();
    }
    PrintAt(title_, 4, 4, display_.bannerAttr);
    PrintAt("Directory: " + RightPart(directory_ + '*' + extension_, 64), 6, 5, colour);
    PrintAt(SpacedShortest(fileCount) + " files found", 7, 5, colour);
    if (writing_) PrintAt("Press <ESC> to enter new file name", 7, 45, colour);
    // Reading passes no samples, so these two lines appear only when samples are to be written:
    // 100 of them are shown as 12,800 bytes.
    if (samples_ && samples_->sampleCount() > 0) {
      PrintAt("   Disk Space: " + Bytes(DiskFreeBytes(directory_)), 9, 47, colour);
      PrintAt("Max File Size: " + Bytes(samples_->sampleCount() * kBytesPerSample), 10, 47, colour);
    }
  }

  // From a hundred million on, the commas take one place more than the usual ten.
  static std::string Bytes(int count) {
    return FormatNumber(count, count < 100'000'000 ? "#########," : "##########,") + " bytes";
  }

  // Moves through the directories; the name of the file taken, or nothing for the first screen again.
  std::optional<std::string> Browse() {
    for (;;) {
      const std::vector<std::string> entries = ListDirectory();
      // Below a root the list has at least the parent entry, so it can be empty only in a root
      // with neither files nor directories. When writing that is no obstacle, since a name can
      // still be typed.
      if (entries.empty() && !writing_) {
        foundNothing_ = true;
        return std::nullopt;
      }
      if (entries.empty()) PrintAt("No files found!", 9, 5, display_.headingAttr);
      const auto name = ChooseEntry(entries);
      if (!name) return std::nullopt;
      if (*name == kParent || name->starts_with('\\')) {
        directory_ = FullDirectory(directory_ + *name);
      } else if (!name->empty() && MayTake(*name)) {
        return name;
      }
    }
  }

  // An entry of the list or a typed name; "" for a name that is not valid.
  std::optional<std::string> ChooseEntry(const std::vector<std::string>& entries) const {
    if (entries.empty()) return AskNewName();
    // The box reaches column 43 and its shadow column 45, so the file sizes and the field for a
    // new name, from column 47 on, stay visible beside it.
    Menu menu(display_, entries, {9, 3, 37, display_.textLines - 2});
    for (;;) {
      const std::string name = TrimBoth(LeftPart(entries[menu.choice()], kNameLength + 1));
      ShowRealName(name == kParent ? "" : NameBehindAlias(directory_ + name));
      const Key key = menu.NextKey();
      if (key == Key::Enter) return name;
      // When writing, Esc does not leave the list but asks for a new name; a second Esc there goes
      // back to the first screen.
      if (key == Key::Esc) return writing_ ? AskNewName() : std::nullopt;
    }
  }

  // Names that are alike tend to differ at their ends, so it is the middle of a long one that goes.
  void ShowRealName(std::string name) const {
    // Each end keeps (73 - 3) / 2 = 35 characters, which with the three dots fill the 73 places
    // exactly, from column 6 to 78.
    constexpr int kRoom = 73, kKept = (kRoom - 3) / 2;
    if (StringLength(name) > kRoom) name = LeftPart(name, kKept) + "..." + RightPart(name, kKept);
    PrintAt(Fit(name, kRoom), 8, 6, display_.normalAttr);
  }

  std::optional<std::string> AskNewName() const {
    // The field covers columns 63 to 70 and the extension is printed from column 71, so it reads
    // as the end of the typed name.
    PrintAt("Enter Filename:         " + extension_, 12, 47, display_.headingAttr);
    PrintAt("(ESC cancels)", 13, 47, display_.headingAttr);
    const FieldResult field = EditField("", CapitalsField(display_, 12, 63, 8, display_.normalAttr));
    if (field.Cancelled()) return std::nullopt;
    const std::string name = TrimBoth(field.text) + extension_;
    // The name is joined to directory_, so a backslash or colon in it would point somewhere other
    // than the directory shown.
    if (ValidFileName(name) && name.find_first_of("\\:") == std::string::npos) return name;
    Warn(display_, {name + " is not a valid filename! ", "Press any key to continue "});
    return "";
  }

  bool MayTake(const std::string& name) const {
    const std::string path = directory_ + name;
    // Reading never asks, and neither does writing under a name that does not exist yet.
    if (!writing_ || !FileExists(path)) return true;
    PlayTune(kWarningTune);
    const std::string real = NameBehindAlias(path);
    const std::string shown = real.empty() ? name : name + " (" + real + ')';
    if (!HasChangedSinceRead(path))
      return AskYesNo(display_, {shown + " exists already. Overwrite? (y/[n]) "}, Default::No);
    return AskYesNo(display_,
                    Lines({shown + " exists already, and it has changed",
                           "since these samples were read or stored.", "Overwrite? (y/[n])"}),
                    Default::No);
  }

  // The fingerprint of the file on disk is taken last, only when one was kept and the path is the
  // samples' own file. In other cases the answer is false and the shorter question is asked.
  bool HasChangedSinceRead(const std::string& path) const {
    return samples_ && samples_->origin.fingerprint && SameFile(path, samples_->dataFileName) &&
           Fingerprint(path) != samples_->origin.fingerprint;
  }

  const SharedData& shared_;
  const DisplaySettings& display_;
  std::string extension_;
  std::string_view title_;
  bool writing_;
  const DataSet* samples_;
  std::string directory_;
  bool foundNothing_ = false;
};

}  // namespace

std::optional<std::string> ChooseFileToRead(const SharedData& shared, std::string_view extension,
                                            std::string_view title) {
  return FileChooser(shared, extension, title, FileChooser::Purpose::Read, nullptr).Run();
}

std::optional<std::string> ChooseFileToWrite(const SharedData& shared, std::string_view extension,
                                             std::string_view title, const DataSet* samples) {
  return FileChooser(shared, extension, title, FileChooser::Purpose::Write, samples).Run();
}

}  // namespace gorvan
