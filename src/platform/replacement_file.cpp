#include "platform/replacement_file.h"

#include <endian.h>
#include <fcntl.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>

#include "platform/descriptor.h"

namespace gorvan {
namespace {

// An access list as the kernel keeps it. It knows the owner and the group only as "the owner" and "the
// group", so an owner or a group that loses the file needs an entry by name, with the rights that it had.
void InheritAccessList(int file, const std::string& oldPath, const struct stat& old) {
  constexpr char kName[] = "system.posix_acl_access";
  constexpr std::size_t kLost = 2;  // the owner and the group
  struct {
    posix_acl_xattr_header header;
    posix_acl_xattr_entry entries[512];
  } list;
  const ssize_t size = getxattr(oldPath.c_str(), kName, &list, sizeof list - kLost * sizeof list.entries[0]);
  struct stat now {};
  if (size <= 0 || fstat(file, &now) != 0) return;
  std::size_t count = (size - sizeof list.header) / sizeof list.entries[0];
  const auto key = [](const posix_acl_xattr_entry& entry) {
    return std::pair(le16toh(entry.e_tag), le32toh(entry.e_id));
  };
  const auto keep = [&](std::uint16_t tag, std::uint32_t id, std::uint16_t formerTag) {
    const std::span entries(list.entries, count);
    const auto former = std::ranges::find(entries, formerTag, [](const auto& e) { return le16toh(e.e_tag); });
    const posix_acl_xattr_entry entry = {
        htole16(tag), former == entries.end() ? std::uint16_t{0} : former->e_perm, htole32(id)};
    if (std::ranges::find(entries, key(entry), key) == entries.end()) list.entries[count++] = entry;
  };
  if (now.st_uid != old.st_uid) keep(ACL_USER, old.st_uid, ACL_USER_OBJ);
  if (now.st_gid != old.st_gid) keep(ACL_GROUP, old.st_gid, ACL_GROUP_OBJ);
  std::ranges::sort(std::span(list.entries, count), {}, key);
  fsetxattr(file, kName, &list, sizeof list.header + count * sizeof list.entries[0], 0);
}

// Gives a file the older one's owner, group and rights, as far as the user may: only root can give a file
// away, but every member of a group can give it to that group.
void InheritAccess(int file, const std::string& oldPath, const struct stat& old) {
  for (const uid_t owner : {old.st_uid, geteuid()}) {
    if (fchown(file, owner, old.st_gid) == 0) break;
  }
  fchmod(file, old.st_mode & 0777);
  InheritAccessList(file, oldPath, old);
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& hostPath) {
  // A link stays a link: it is the file behind it that is replaced.
  std::error_code missing;
  std::filesystem::path target = std::filesystem::canonical(hostPath, missing);
  if (missing) target = hostPath;
  target_ = target;

  struct stat old {};
  const bool exists = stat(target_.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0 || access(target_.c_str(), W_OK) != 0)) {
    throw DosError::AccessDenied;
  }
  for (int attempt = 0; file_ < 0; ++attempt) {
    temporary_ =
        target.parent_path() / (".gorvan-" + std::to_string(getpid()) + '-' + std::to_string(attempt));
    file_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file_ < 0 && errno != EEXIST) throw LastHostError();
  }
  if (exists) InheritAccess(file_, target_, old);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

ReplacementFile::~ReplacementFile() {
  close(file_);
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

void ReplacementFile::Drain() {
  if (pptr() == pbase()) return;
  if (!failure_ && !WriteAll(file_, {pbase(), pptr()})) failure_ = LastHostError();
  setp(pbase(), epptr());
  onDisk_ = false;
}

ReplacementFile::int_type ReplacementFile::overflow(int_type c) {
  Drain();
  return c == traits_type::eof() ? 0 : sputc(traits_type::to_char_type(c));
}

void ReplacementFile::StartFlush() {
  Drain();
  if (!failure_ && !onDisk_) sync_file_range(file_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void ReplacementFile::Flush() {
  Drain();
  if (!failure_ && !onDisk_ && fdatasync(file_) != 0 && errno != EINVAL) failure_ = LastHostError();
  if (failure_) throw *failure_;
  onDisk_ = true;
}

void ReplacementFile::Commit() {
  Flush();
  if (temporary_.empty()) return;
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) throw LastHostError();
  temporary_.clear();
}

bool ReplacementFile::CommitNew() {
  Flush();
  if (renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno == EEXIST) return false;
    // A file system that cannot rename so can still link.
    if (errno != EINVAL || link(temporary_.c_str(), target_.c_str()) != 0) {
      if (errno == EEXIST) return false;
      throw LastHostError();
    }
    unlink(temporary_.c_str());
  }
  temporary_.clear();
  return true;
}

}  // namespace gorvan
