#include "console/files.h"

#include <fstream>

#include "console/dos.h"
#include "platform/machine.h"
#include "platform/replacement_file.h"

namespace gorvan {
namespace {

std::string Reason(DosError error) {
  switch (error) {
    case DosError::FileNotFound: return "The file does not exist.";
    case DosError::PathNotFound: return "The directory does not exist.";
    case DosError::TooManyOpenFiles: return "Too many files are open.";
    case DosError::AccessDenied: return "Access is denied.";
    case DosError::InvalidDrive: return "There is no such drive.";
    case DosError::BadName: return "This is not a valid filename.";
    case DosError::WriteProtected: return "The disk is write protected.";
    case DosError::NotReady: return "The drive is not ready.";
    case DosError::DiskFull: return "The disk is full.";
    case DosError::DeviceFault: break;
  }
  return "The disk reports a fault.";
}

template <typename Operation>
auto OnFile(const std::string& path, Operation operation) {
  try {
    return operation();
  } catch (DosError error) {
    SetLastLibError(LibErrorOf(error));
    throw FileError(path, Reason(error));
  }
}

template <typename Take>
void ReadBlocks(const std::string& path, Take take) {
  const auto file = OpenInput(path);
  for (char block[1 << 16]; file->read(block, sizeof block).gcount() > 0;)
    take(std::string_view(block, file->gcount()));
  if (file->bad()) throw FileError(path, Reason(DosError::DeviceFault));
}

[[noreturn]] void FailPrinter(int port) {
  constexpr int kWriteFault = 25;
  SetLastLibError(kWriteFault);
  throw FileError(PrinterName(port), "The printer does not answer.");
}

}  // namespace

std::unique_ptr<std::istream> OpenInput(const std::string& path) {
  return OnFile(path, [&] {
    const std::string hostPath = ThisMachine().drives.HostPath(path);
    if (!FileExists(path)) throw DosError::FileNotFound;
    auto file = std::make_unique<std::ifstream>(hostPath, std::ios::binary);
    if (!*file) throw LastHostError();
    return file;
  });
}

std::string ReadWholeFile(const std::string& path) {
  std::string bytes;
  ReadBlocks(path, [&](std::string_view block) { bytes += block; });
  return bytes;
}

std::optional<std::size_t> Fingerprint(const std::string& path) {
  try {
    std::size_t print = 0;
    ReadBlocks(path,
               [&](std::string_view block) { print = print * 31 + std::hash<std::string_view>()(block); });
    return print;
  } catch (const FileError&) {
    return std::nullopt;
  }
}

OutputFile::OutputFile(std::string path)
    : path_(std::move(path)),
      file_(OnFile(path_,
                   [&] { return std::make_unique<ReplacementFile>(ThisMachine().drives.HostPath(path_)); })),
      stream_(std::make_unique<std::ostream>(file_.get())) {}

OutputFile::~OutputFile() = default;

void OutputFile::Flush() {
  OnFile(path_, [&] { file_->Flush(); });
}

void OutputFile::StartFlush() {
  OnFile(path_, [&] { file_->StartFlush(); });
}

void OutputFile::Commit() {
  OnFile(path_, [&] { file_->Commit(); });
}

bool OutputFile::CommitNew() {
  return OnFile(path_, [&] { return file_->CommitNew(); });
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  OutputFile file(path);
  file.stream() << bytes;
  file.Commit();
}

std::string PrinterName(int port) { return "LPT" + std::to_string(port) + ':'; }

void RequirePrinter(int port) {
  if (!ThisMachine().printers.Ready(port)) FailPrinter(port);
}

void PrintJob(int port, std::string_view bytes) {
  if (!ThisMachine().Print(port, bytes)) FailPrinter(port);
}

void WriteCount(std::ostream& out, std::size_t count) { out << ' ' << count << ' ' << kLineEnd; }

}  // namespace gorvan
