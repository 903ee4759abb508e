#pragma once

namespace gorvan {

// The ways in which a file operation fails. Thrown by the platform; the console services turn it into the
// library's error numbers or a FileError.
enum class DosError {
  FileNotFound,
  PathNotFound,
  TooManyOpenFiles,
  AccessDenied,
  InvalidDrive,
  BadName,
  WriteProtected,
  NotReady,
  DiskFull,
  DeviceFault,
};

// The error that the host's last failed call stands for.
DosError LastHostError();

}  // namespace gorvan
