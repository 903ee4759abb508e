#include "platform/printers.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>

#include "platform/descriptor.h"

namespace gorvan {
namespace {

using Clock = std::chrono::steady_clock;

// How long a printer that takes nothing yet is left alone.
constexpr std::chrono::milliseconds kMoment{17};

// The waiting for a printer.
class Vigil {
 public:
  Vigil(Clock::duration patience, const Printers::Wait& wait) : patience_(patience), wait_(wait) {}

  // Lets a moment pass. False once the number of bytes that the printer has yet to take has stood still for
  // too long.
  bool Wait(std::size_t untaken) {
    if (std::exchange(untaken_, untaken) != untaken) deadline_ = Clock::now() + patience_;
    if (Clock::now() > deadline_) return false;
    wait_(kMoment);
    return true;
  }

 private:
  Clock::duration patience_;
  const Printers::Wait& wait_;
  std::size_t untaken_ = 0;
  Clock::time_point deadline_ = Clock::now() + patience_;
};

// Takes from the job what a descriptor accepts without blocking; false on a failure.
bool Offer(const Descriptor& port, std::string_view& job) {
  while (!job.empty()) {
    const ssize_t written = write(port.number(), job.data(), job.size());
    if (written <= 0) return written == 0 || errno == EAGAIN || errno == EINTR;
    job.remove_prefix(written);
  }
  return true;
}

bool Append(const std::string& path, std::string_view job, Vigil& vigil) {
  Descriptor port(
      open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
  if (port.number() < 0) return false;
  while (Offer(port, job) && !job.empty() && vigil.Wait(job.size())) continue;
  return port.Close() && job.empty();
}

// A shell command with all that it starts. It is ended with this object, unless it has been released.
class Command {
 public:
  Command(const std::string& line, const Descriptor& input) {
    // What the command has to say must not land in the middle of our screen.
    std::string words[] = {"sh", "-c", "exec >/dev/null 2>&1\n" + line};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.number(), STDIN_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    if (posix_spawn(&group_, "/bin/sh", &actions, &attributes, arguments, environ) != 0) group_ = 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  }

  ~Command() {
    if (group_ != 0 && kill(-group_, SIGKILL) == 0) waitpid(group_, nullptr, 0);
  }

  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  // For a command that has the whole job: a slow printer may need minutes for it. Its end is waited for
  // aside, with every signal left to the run, so that it leaves nothing behind.
  void LetRunOn() {
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    std::thread([group = std::exchange(group_, 0)] { waitpid(group, nullptr, 0); }).detach();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
  }

  // Whether it has succeeded; nothing while it runs.
  std::optional<bool> Outcome() {
    int status = -1;
    if (group_ != 0 && waitpid(group_, &status, WNOHANG) == 0) return std::nullopt;
    group_ = 0;
    return status == 0;
  }

 private:
  pid_t group_ = 0;
};

bool FeedCommand(const std::string& line, std::string_view job, Vigil& vigil) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  const Descriptor outlet(ends[0]);
  Descriptor inlet(ends[1]);
  fcntl(inlet.number(), F_SETFL, O_NONBLOCK);
  // A short job fits into the pipe whether or not anybody reads it.
  const auto untaken = [&] {
    int inPipe = 0;
    ioctl(outlet.number(), FIONREAD, &inPipe);
    return job.size() + inPipe;
  };

  Command command(line, outlet);
  do {
    if (!Offer(inlet, job)) return false;
    if (job.empty()) inlet.Close();
    if (const auto succeeded = command.Outcome()) return *succeeded && untaken() == 0;
  } while (vigil.Wait(untaken()));
  if (untaken() > 0) return false;
  command.LetRunOn();
  return true;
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

bool Printers::Print(int port, std::string_view job, const Wait& wait) const {
  if (!Ready(port)) return false;
  const std::string& target = targets[port - 1];
  Vigil vigil(patience, wait);
  return target.starts_with('|') ? FeedCommand(target.substr(1), job, vigil) : Append(target, job, vigil);
}

}  // namespace gorvan
