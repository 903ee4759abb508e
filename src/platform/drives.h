// DOS paths over host folders. C: is the first folder given, D: the second, and so on.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "platform/short_names.h"

namespace gorvan {

struct DirectoryEntry {
  std::string name;  // 8.3, in capitals
  bool isDirectory = false;
  std::uintmax_t size = 0;
  std::time_t modified = 0;
};

struct DiskSpace {
  std::uintmax_t free = 0;
  std::uintmax_t total = 0;
};

// Names match without regard to case, and ".." stops at a drive's root. Failures throw DosError.
class Drives {
 public:
  // The current drive is D: when there is one.
  explicit Drives(std::vector<std::string> hostFolders);

  bool Exists(char letter) const;
  char current() const { return current_; }
  void Select(char letter);

  // "\" or "\DATA\BASALT".
  std::string CurrentDirectory(char letter) const;
  void ChangeDirectory(std::string_view path);

  // The path with its drive, in capitals, without "." and ".." and without a closing backslash (but "C:\").
  std::string FullPath(std::string_view path) const;

  // Where the path lies on the host. Its last name need not exist yet.
  std::string HostPath(std::string_view path);
  std::string HostFolder(std::string_view directory);

  // The host's name for the last name of the path, in UTF-8.
  std::string RealName(std::string_view path);

  // The short name of the file beside `path` that has the same real name but for its extension (".NOR").
  std::string Companion(std::string_view path, std::string_view extension);

  // The entries that match a path whose last name may hold wildcards, in the order of their names.
  std::vector<DirectoryEntry> Search(std::string_view pattern);

  DiskSpace Space(std::string_view directory);

  // Creates and deletes a scratch file. A file that already has the name is left alone.
  void TestWriting(std::string_view directory, std::string_view scratchName);

  bool SameFile(std::string_view path1, std::string_view path2);

 private:
  struct Drive {
    std::string root;
    std::vector<std::string> directory{};
  };
  struct Path {
    char letter;
    std::vector<std::string> names;
  };
  struct HostEntry {
    std::string folder, name;
  };

  const Drive& DriveOf(char letter) const;
  Path Parse(std::string_view path) const;
  std::string Folder(const Path& path);
  HostEntry Locate(Path path);
  std::vector<std::string> List(const std::string& folder);
  std::string HostName(const std::string& folder, const std::string& name);

  std::vector<Drive> drives_;
  char current_;
  std::map<std::string, ShortNames> shortNames_;  // by host folder
};

}  // namespace gorvan
