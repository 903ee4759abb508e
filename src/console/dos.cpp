/*
 * Answers questions about files, directories and drives by asking the machine's drives. Most calls
 * go through Trap, which turns a thrown DosError into a library error code and an empty answer.
 * The code is kept in the machine and shared by all callers. Trap does not clear it on success, so
 * a caller who wants to know whether one call failed must set it to 0 beforehand.
 */
#include "console/dos.h"

#include <algorithm>
#include <cstdio>

#include "console/equipment.h"
#include "console/text.h"
#include "platform/calendar.h"
#include "platform/machine.h"

namespace gorvan {
namespace {

constexpr int kNoDriveNamed = 82;
// The limit fits an int, so the casts in DiskFreeBytes and DiskTotalBytes cannot overflow.
constexpr std::uintmax_t kLargestDisk = 999'999'999;

// Asks the drives; a failure becomes the library error code and an empty answer.
template <typename Question>
auto Trap(Question question) -> decltype(question(ThisMachine().drives)) {
  try {
    return question(ThisMachine().drives);
  } catch (DosError error) {
    SetLastLibError(LibErrorOf(error));
    // An empty value of the question's own type: false, 0, an empty text or list, or nothing for
    // void.
    return decltype(question(ThisMachine().drives))();
  }
}

char LetterOf(std::string_view drive) {
  return drive.empty() ? ThisMachine().drives.current() : Upper(drive).front();
}

// The directory that is meant; for a drive, or a directory that does not exist, the drive's current one.
std::string DirectoryOf(Drives& drives, std::string_view driveOrDirectory) {
  try {
    if (driveOrDirectory.size() > 1) {
      // Called only for its exception: a directory that cannot be resolved ends in the catch
      // below. That catch sets no error code, so "D:\NOPE" quietly becomes "D:".
      drives.HostFolder(driveOrDirectory);
      return std::string(driveOrDirectory);
    }
  } catch (DosError) {
  }
  return {LetterOf(driveOrDirectory), ':'};
}

DiskSpace SpaceOf(std::string_view driveOrDirectory) {
  const DiskSpace space =
      Trap([&](Drives& drives) { return drives.Space(DirectoryOf(drives, driveOrDirectory)); });
  return {std::min(space.free, kLargestDisk), std::min(space.total, kLargestDisk)};
}

enum class Wanted { Files, Directories };

std::vector<DirectoryEntry> Search(std::string_view pattern, Wanted wanted) {
  // An empty pattern is thrown as BadName inside the question, so that Trap reports it like a
  // failure of the drives.
  auto entries = Trap(
      [&](Drives& drives) { return pattern.empty() ? throw DosError::BadName : drives.Search(pattern); });
  std::erase_if(entries, [&](const DirectoryEntry& entry) {
    return entry.isDirectory != (wanted == Wanted::Directories);
  });
  return entries;
}

std::string FileLine(const DirectoryEntry& file) {
  std::string size = std::to_string(file.size);
  // Nine digits would not fit the column, so 123456789 bytes become "117M", rounded down.
  if (size.size() > 8) size = std::to_string(file.size >> 20) + 'M';
  const DateTime time = LocalTime(file.modified);
  char stamp[64];
  // Hours run from 12 to 11: hour 0 gives 12 with 'a', 12 gives 12 with 'p' and 13 gives 1 with
  // 'p'. The stamp has 16 characters, which with 13 for the name and 8 for the size make the
  // line's 37.
  std::snprintf(stamp, sizeof stamp, " %02d-%02d-%02d %02d:%02d%c", time.month, time.day, time.year % 100,
                (time.hour + 11) % 12 + 1, time.minute, time.hour < 12 ? 'a' : 'p');
  return Fit(file.name, 13) + PadLeft(size, 8) + stamp;
}

std::vector<std::string> ReadNames(std::string_view pattern, Wanted wanted) {
  std::vector<std::string> names;
  for (const DirectoryEntry& entry : Search(pattern, wanted))
    names.push_back(entry.isDirectory ? entry.name : FileLine(entry));
  // Finding nothing counts as a failure here, and this code replaces the one that the search may
  // have set. CountFiles and CountSubdirs just return 0.
  if (names.empty()) SetLastLibError(LibErrorOf(DosError::FileNotFound));
  return names;
}

}  // namespace

int LastLibError() { return ThisMachine().libraryError; }

bool LibErrorOccurred() { return LastLibError() != 0; }

void SetLastLibError(int code) { ThisMachine().libraryError = code; }

int LibErrorOf(DosError error) {
  switch (error) {
    case DosError::FileNotFound: return 53;
    case DosError::DeviceFault: return 57;
    case DosError::BadName: return 64;
    case DosError::WriteProtected: return 70;
    case DosError::NotReady: return 71;
    case DosError::DiskFull: return 73;
    case DosError::AccessDenied: return 75;
    case DosError::PathNotFound: return 76;
    case DosError::InvalidDrive: return 77;
    case DosError::TooManyOpenFiles: return 78;
  }
  // Reached only by a value without a case. With no default in the switch, a compiler can warn
  // when a new DosError is not listed.
  return 127;
}

// Directories are not counted, so the name of a directory gives false.
bool FileExists(std::string_view pattern) { return CountFiles(pattern) > 0; }

int CountFiles(std::string_view pattern) { return static_cast<int>(Search(pattern, Wanted::Files).size()); }

int CountSubdirs(std::string_view pattern) {
  return static_cast<int>(Search(pattern, Wanted::Directories).size());
}

std::vector<std::string> ReadFileNames(std::string_view pattern) { return ReadNames(pattern, Wanted::Files); }

std::vector<std::string> ReadDirNames(std::string_view pattern) {
  return ReadNames(pattern, Wanted::Directories);
}

bool SameFile(std::string_view path1, std::string_view path2) {
  return Trap([&](Drives& drives) { return drives.SameFile(path1, path2); });
}

std::string NameBehindAlias(std::string_view path) {
  const std::string real = Trap([&](Drives& drives) { return drives.RealName(path); });
  const FileSpec parts = SplitFileSpec(path);
  // The comparison ignores case: "rocks.roc" shown as ROCKS.ROC is no alias. A failed lookup
  // leaves the real name empty, and the result is empty too.
  return UpperUtf8(real) == ToUtf8(Upper(parts.name + parts.extension)) ? "" : FromUtf8(real);
}

void ChangeDir(std::string_view path) {
  Trap([&](Drives& drives) { drives.ChangeDirectory(path); });
}

std::string CurrentDir(std::string_view drive) {
  return Trap([&](Drives& drives) { return drives.CurrentDirectory(LetterOf(drive)); });
}

char CurrentDrive() {
  SetLastLibError(0);
  return ThisMachine().drives.current();
}

char LastDrive() {
  // The search climbs from the current drive and stops at the first gap: from C, with D and F
  // present, it gives D.
  char letter = CurrentDrive();
  while (ThisMachine().drives.Exists(static_cast<char>(letter + 1))) ++letter;
  return letter;
}

void SelectDrive(std::string_view drive) {
  // Set before the drives are asked, so that a failure there can still replace it. An empty text
  // leaves this code and selects the current drive again.
  SetLastLibError(drive.empty() ? kNoDriveNamed : 0);
  Trap([&](Drives& drives) { drives.Select(LetterOf(drive)); });
}

bool DriveValid(std::string_view drive) {
  SetLastLibError(0);
  return !drive.empty() && ThisMachine().drives.Exists(LetterOf(drive));
}

// Reading the drive's current directory is the test, since Trap turns a failure into an empty
// text.
bool DriveReady(std::string_view drive) { return !CurrentDir(drive).empty(); }

bool DriveWritable(std::string_view driveOrDirectory) {
  return Trap([&](Drives& drives) {
    drives.TestWriting(DirectoryOf(drives, driveOrDirectory), "LIKE-WOW.MAN");
    // Reached only if the test did not throw; otherwise Trap answers false.
    return true;
  });
}

int DiskFreeBytes(std::string_view driveOrDirectory) {
  return static_cast<int>(SpaceOf(driveOrDirectory).free);
}

int DiskTotalBytes(std::string_view driveOrDirectory) {
  return static_cast<int>(SpaceOf(driveOrDirectory).total);
}

std::string FullDirectory(std::string_view directory) {
  std::string full = Trap([&](Drives& drives) { return drives.FullPath(directory); });
  // If the path cannot be resolved, the caller still gets its own text, in capitals and with the
  // closing backslash.
  if (full.empty()) full = Upper(directory);
  return full.ends_with('\\') ? full : full + '\\';
}

ShellOutcome RunShell() {
  Machine& machine = ThisMachine();
  machine.Pause({});
  return machine.host().RunShell(Trap([](Drives& drives) { return drives.HostFolder(""); }));
}

std::string ProgramPath() { return DosVersion() >= 300 ? ThisMachine().programPath : ""; }

FileSpec SplitFileSpec(std::string_view spec) {
  if (spec.empty()) return {};
  // Without a colon or backslash, find_last_of gives npos, and adding 1 wraps it to 0: the whole
  // text is the name.
  const std::size_t nameStart = spec.find_last_of(":\\") + 1;
  std::string_view path = spec.substr(0, nameStart);
  const std::string_view name = spec.substr(nameStart);
  // The first dot of the last name divides it: "A.B.C" gives "A" and ".B.C". Dots in directories
  // do not count, and without a dot the extension is empty.
  const std::size_t dot = std::min(name.find('.'), name.size());

  FileSpec parts{{ThisMachine().drives.current(), ':'},
                 "",
                 std::string(name.substr(0, dot)),
                 std::string(name.substr(dot))};
  if (path.size() >= 2 && path[1] == ':') {
    parts.drive = path.substr(0, 2);
    path.remove_prefix(2);
  }
  // Both branches become a string_view, and the text from CurrentDir lives only to the end of this
  // statement. The assignment must copy it here.
  parts.path = path.empty() ? CurrentDir(parts.drive) : path;
  if (!parts.path.ends_with('\\')) parts.path += '\\';
  return parts;
}

std::string WithExtension(std::string_view path, std::string_view extension) {
  const FileSpec parts = SplitFileSpec(path);
  const std::string name = Trap([&](Drives& drives) { return drives.Companion(path, extension); });
  // Without an answer from the drives, the extension is put after the name as it was typed. It
  // must bring its own dot.
  return parts.Directory() + (name.empty() ? parts.name + std::string(extension) : name);
}

bool ValidFileName(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.ends_with(':') || name.ends_with('\\')) return false;
  bool dotted = false;
  char before = ':';  // a name may not begin with a dot, any more than follow a drive with one
  for (std::size_t i = 0; i < name.size(); before = name[i++]) {
    const char c = name[i];
    if (CharKey(c) <= Key::Space || std::string_view("\"/[]*?|<>+=;,").find(c) != std::string_view::npos)
      return false;
    if (c == '.' && (dotted || before == '\\' || before == ':')) return false;
    if (c == '\\' && before == '\\') return false;
    const char letter = CapitalOf(CharKey(before));
    // A colon may stand only in second place, after a letter from A to Z.
    if (c == ':' && (i != 1 || letter < 'A' || letter > 'Z')) return false;
    // A backslash starts a new name that may have a dot of its own: "V1.0\BAS.ROC" passes, "A.B.C"
    // does not.
    dotted = c == '.' || (dotted && c != '\\');
  }
  return true;
}

}  // namespace gorvan
