#include "platform/descriptor.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace gorvan {

bool Descriptor::Close() { return number_ >= 0 && close(std::exchange(number_, -1)) == 0; }

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace gorvan
