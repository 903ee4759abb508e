/*
 * Closes descriptors once, carries short writes through to their end, and silences standard error
 * by swapping its descriptor.
 */
#include "platform/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace gorvan {

// The number becomes -1 before close runs, so a second call closes nothing and returns false.
bool Descriptor::Close() { return number_ >= 0 && close(std::exchange(number_, -1)) == 0; }

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

void WithoutComplaints(const std::function<void()>& work) {
  const Descriptor errors(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
  // The temporary lives until dup2 has copied it.
  if (errors.number() >= 0) dup2(Descriptor(open("/dev/null", O_WRONLY | O_CLOEXEC)).number(), STDERR_FILENO);
  work();
  if (errors.number() >= 0) dup2(errors.number(), STDERR_FILENO);
}

}  // namespace gorvan
