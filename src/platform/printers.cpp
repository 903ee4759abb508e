#include "platform/printers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/replacement_file.h"

namespace gorvan {
namespace {

bool FeedCommand(const std::string& command, std::string_view job) {
  // What the command has to say must not land in the middle of our screen.
  FILE* pipe = popen(("exec >/dev/null 2>&1\n" + command).c_str(), "we");
  if (pipe == nullptr) return false;
  const bool written = WriteAll(fileno(pipe), job);
  return pclose(pipe) == 0 && written;
}

bool Append(const std::string& path, std::string_view job) {
  // Opened without blocking, so that a device that nobody listens to is an error and not a hang.
  const int file =
      open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (file < 0) return false;
  const bool written = fcntl(file, F_SETFL, O_APPEND) == 0 && WriteAll(file, job);
  return close(file) == 0 && written;
}

}  // namespace

bool Printers::Ready(int port) const {
  if (port < 1 || port > std::ssize(targets)) return false;
  const std::string& target = targets[port - 1];
  if (target.starts_with('|')) return true;
  std::error_code ignored;
  if (access(target.c_str(), W_OK) == 0) return !std::filesystem::is_directory(target, ignored);
  return errno == ENOENT &&
         access(std::filesystem::absolute(target, ignored).parent_path().c_str(), W_OK) == 0;
}

bool Printers::Print(int port, std::string_view job) const {
  if (!Ready(port)) return false;
  const std::string& target = targets[port - 1];
  return target.starts_with('|') ? FeedCommand(target.substr(1), job) : Append(target, job);
}

}  // namespace gorvan
