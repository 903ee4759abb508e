/*
 * Turns DOS paths into host paths in two stages. Parse works on the text alone: it picks the
 * drive, starts from that drive's directory and resolves "." and "..". Folder and Locate then go
 * down from the drive's root, and HostName looks each name up in a fresh listing of the host
 * folder reached so far. List also refreshes that folder's ShortNames, so it has to run before
 * they are asked.
 */
#include "platform/drives.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <utility>

#include "platform/codepage.h"

namespace gorvan {
namespace {

constexpr char kFirstLetter = 'C';

std::optional<struct stat> Status(const std::string& hostPath) {
  struct stat status {};
  return stat(hostPath.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

bool IsFolder(const std::string& hostPath) {
  const auto status = Status(hostPath);
  return status && S_ISDIR(status->st_mode);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string path;
  for (const std::string& name : names) path += '\\' + Upper(name);
  return path.empty() ? "\\" : path;
}

}  // namespace

Drives::Drives(std::vector<std::string> hostFolders) {
  // Letters end at Z:, so at most 24 folders become drives and the rest are dropped.
  hostFolders.resize(std::min<std::size_t>(hostFolders.size(), 'Z' - kFirstLetter + 1));
  for (std::string& folder : hostFolders) drives_.push_back({std::move(folder)});
  current_ = Exists('D') ? 'D' : kFirstLetter;
}

bool Drives::Exists(char letter) const {
  return letter >= kFirstLetter && letter - kFirstLetter < std::ssize(drives_);
}

const Drives::Drive& Drives::DriveOf(char letter) const {
  if (!Exists(letter)) throw DosError::InvalidDrive;
  return drives_[letter - kFirstLetter];
}

void Drives::Select(char letter) {
  if (!Exists(letter)) throw DosError::InvalidDrive;
  current_ = letter;
}

std::string Drives::CurrentDirectory(char letter) const {
  const Drive& drive = DriveOf(letter);
  if (!IsFolder(drive.root)) throw DosError::NotReady;
  return Joined(drive.directory);
}

void Drives::ChangeDirectory(std::string_view path) {
  Path parsed = Parse(path);
  // Called only for its throw: a path that leads to no folder leaves the drive's directory as it
  // was.
  Folder(parsed);
  drives_[parsed.letter - kFirstLetter].directory = std::move(parsed.names);
}

// Nothing here looks at the host, so the names need not exist. With D: current and its directory
// at \DATA, "..\a\.\b" starts as DATA, loses it to "..", skips "." and ends as a, b on D:.
Drives::Path Drives::Parse(std::string_view path) const {
  Path parsed{current_, {}};
  if (path.size() >= 2 && path[1] == ':') {
    parsed.letter = Upper(path).front();
    path.remove_prefix(2);
  }
  const Drive& drive = DriveOf(parsed.letter);
  // "C:x" goes on from the directory of C: even while D: is the current drive.
  if (!path.starts_with('\\') && !path.starts_with('/')) parsed.names = drive.directory;
  while (!path.empty()) {
    const std::string_view name = path.substr(0, path.find_first_of("\\/"));
    // The last name has no separator behind it, and remove_prefix must not be asked for more than
    // there is.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    if (name == "..") {
      if (!parsed.names.empty()) parsed.names.pop_back();
    } else if (!name.empty() && name != ".") {
      parsed.names.emplace_back(name);
    }
  }
  return parsed;
}

std::string Drives::FullPath(std::string_view path) const {
  const Path parsed = Parse(path);
  return std::string{parsed.letter, ':'} + Joined(parsed.names);
}

// Names that begin with a dot are the host's own business, and our unfinished files are among them.
std::vector<std::string> Drives::List(const std::string& folder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(folder.c_str()), closedir);
  if (!directory) throw LastHostError();
  std::vector<std::string> names;
  while (const dirent* entry = readdir(directory.get())) {
    if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
  }
  shortNames_[folder].Learn(names);
  return names;
}

// Short names are tried first, then long ones. A name that neither finds is taken for a new one
// and comes back as typed, in UTF-8, so callers that need an existing entry check for themselves.
std::string Drives::HostName(const std::string& folder, const std::string& name) {
  if (name.find_first_of(":*?") != std::string::npos) throw DosError::BadName;
  const std::vector<std::string> hostNames = List(folder);
  const std::string wanted = Upper(name);
  if (const auto hostName = shortNames_[folder].HostName(wanted)) return *hostName;
  // A long name may be typed out, and a program's name has no ".exe" on the host.
  const std::string longName = ToUtf8(wanted);
  for (const std::string& hostName : hostNames) {
    // A host file "setup" answers to SETUP.EXE as well as to SETUP.
    if (UpperUtf8(hostName) == longName || UpperUtf8(hostName) + ".EXE" == longName) return hostName;
  }
  return ToUtf8(name);
}

std::string Drives::Folder(const Path& path) {
  std::string folder = DriveOf(path.letter).root;
  if (!IsFolder(folder)) throw DosError::NotReady;
  for (const std::string& name : path.names) {
    folder += '/' + HostName(folder, name);
    if (!IsFolder(folder)) throw DosError::PathNotFound;
  }
  return folder;
}

std::string Drives::HostFolder(std::string_view directory) { return Folder(Parse(directory)); }

// A root has no last name and is refused, so HostPath deals with it beforehand.
Drives::HostEntry Drives::Locate(Path path) {
  if (path.names.empty()) throw DosError::BadName;
  const std::string name = std::move(path.names.back());
  path.names.pop_back();
  const std::string folder = Folder(path);
  return {folder, HostName(folder, name)};
}

std::string Drives::HostPath(std::string_view path) {
  const Path parsed = Parse(path);
  if (parsed.names.empty()) return Folder(parsed);
  const auto [folder, name] = Locate(parsed);
  return folder + '/' + name;
}

std::string Drives::RealName(std::string_view path) { return Locate(Parse(path)).name; }

std::string Drives::Companion(std::string_view path, std::string_view extension) {
  const auto [folder, name] = Locate(Parse(path));
  std::vector<std::string> hostNames = List(folder);
  const std::string companion = CompanionName(name, extension, hostNames);
  // The companion may not exist on the host yet, so the listing alone need not hold it.
  hostNames.push_back(companion);
  shortNames_[folder].Learn(std::move(hostNames));
  return shortNames_[folder].ShortName(companion);
}

std::vector<DirectoryEntry> Drives::Search(std::string_view pattern) {
  Path parsed = Parse(pattern);
  if (parsed.names.empty()) return {};
  const std::string wanted = Upper(parsed.names.back());
  parsed.names.pop_back();
  const std::string folder = Folder(parsed);

  std::vector<DirectoryEntry> entries;
  const auto add = [&](const std::string& hostName, const std::string& name) {
    const auto status = Status(folder + '/' + hostName);
    // stat follows links, so a link counts as its target; broken links, devices and sockets are
    // left out.
    if (!status || !(S_ISDIR(status->st_mode) || S_ISREG(status->st_mode))) return;
    entries.push_back(
        {name, S_ISDIR(status->st_mode), static_cast<std::uintmax_t>(status->st_size), status->st_mtime});
  };
  if (wanted.find_first_of("*?") == std::string::npos) {
    // The entry carries the name that was asked for. If the file is missing, add finds no status
    // and the list stays empty.
    add(HostName(folder, wanted), wanted);
    return entries;
  }
  for (const std::string& hostName : List(folder)) {
    const std::string& name = shortNames_[folder].ShortName(hostName);
    if (MatchesPattern(name, wanted)) add(hostName, name);
  }
  std::ranges::sort(entries, {}, &DirectoryEntry::name);
  return entries;
}

DiskSpace Drives::Space(std::string_view directory) {
  struct statvfs disk {};
  if (statvfs(HostFolder(directory).c_str(), &disk) != 0) throw LastHostError();
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096
  // bytes give 4,096,000. Widening first keeps the product from overflowing a narrower type.
  return {std::uintmax_t{disk.f_bavail} * disk.f_frsize, std::uintmax_t{disk.f_blocks} * disk.f_frsize};
}

void Drives::TestWriting(std::string_view directory, std::string_view scratchName) {
  std::string scratch = HostFolder(directory) + '/' + std::string(scratchName);
  int file = -1;
  // O_EXCL makes open refuse a name that is taken, and the loop then adds a "~" and tries again;
  // other failures throw.
  while ((file = open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)) < 0) {
    if (errno != EEXIST) throw LastHostError();
    scratch += '~';
  }
  close(file);
  unlink(scratch.c_str());
}

bool Drives::SameFile(std::string_view path1, std::string_view path2) {
  const std::string host1 = HostPath(path1);
  const std::string host2 = HostPath(path2);
  const auto first = Status(host1);
  const auto second = Status(host2);
  // With a file missing there is no inode to compare, so the paths decide. When both exist, two
  // links to one file count as the same.
  if (!first || !second) return UpperUtf8(host1) == UpperUtf8(host2);
  return first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

}  // namespace gorvan
