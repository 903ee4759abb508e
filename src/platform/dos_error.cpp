/*
 * Sorts errno values into the coarser DosError kinds, with DeviceFault for those without a case.
 */
#include "platform/dos_error.h"

#include <cerrno>

namespace gorvan {

DosError LastHostError() {
  // errno must still be that of the failed call; another call in between may overwrite it.
  switch (errno) {
    case ENOENT: return DosError::FileNotFound;
    case ENOTDIR:
    case ELOOP: return DosError::PathNotFound;
    case EMFILE:
    case ENFILE: return DosError::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR: return DosError::AccessDenied;
    case ENAMETOOLONG: return DosError::BadName;
    case EROFS: return DosError::WriteProtected;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DosError::DiskFull;
    default: return DosError::DeviceFault;
  }
}

}  // namespace gorvan
