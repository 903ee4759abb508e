// Questions about files, directories and drives. None of them throws: a failure gives false, 0 or an empty
// result and sets the library error code.
//
// A `drive` is a text that begins with the drive's letter; "" is the current drive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "platform/host.h"

namespace gorvan {

// 0, or the number of the last failure.
int LastLibError();
bool LibErrorOccurred();
void SetLastLibError(int code);
int LibErrorOf(DosError error);

// The last name of a `pattern` may hold wildcards.
bool FileExists(std::string_view pattern);
int CountFiles(std::string_view pattern);
int CountSubdirs(std::string_view pattern);

// A line of 37 characters for each file: its name, size, date and time.
std::vector<std::string> ReadFileNames(std::string_view pattern);
std::vector<std::string> ReadDirNames(std::string_view pattern);

// Whether two paths lead to one file, also by way of different drives or links.
bool SameFile(std::string_view path1, std::string_view path2);

// The real name of a file or directory that is shown under an alias; "" for any other.
std::string NameBehindAlias(std::string_view path);

void ChangeDir(std::string_view path);
std::string CurrentDir(std::string_view drive);
char CurrentDrive();
char LastDrive();
void SelectDrive(std::string_view drive);
bool DriveValid(std::string_view drive);
bool DriveReady(std::string_view drive);

// These three also take a directory, since the folders of one drive may lie on different disks.
// Sizes saturate at 999,999,999 bytes.
bool DriveWritable(std::string_view driveOrDirectory);
int DiskFreeBytes(std::string_view driveOrDirectory);
int DiskTotalBytes(std::string_view driveOrDirectory);

// The directory with its drive and a closing backslash, in capitals and without "." or "..".
std::string FullDirectory(std::string_view directory);

// Runs the command interpreter in the current directory until the user leaves it; whatever is done there,
// our current drive and directory stay.
ShellOutcome RunShell();

// The running program's full name.
std::string ProgramPath();

struct FileSpec {
  std::string drive;      // "C:"
  std::string path;       // "\DATA\"
  std::string name;       // "ROCKS"
  std::string extension;  // ".ROC"

  std::string Directory() const { return drive + path; }
};

// A missing drive or path is the current one.
FileSpec SplitFileSpec(std::string_view spec);

// The file beside `path` that has another extension: C:\V1.0\BAS.ROC and ".NOR" give C:\V1.0\BAS.NOR.
// For an alias, it is the real name that gets the extension.
std::string WithExtension(std::string_view path, std::string_view extension);

bool ValidFileName(std::string_view name);

}  // namespace gorvan
