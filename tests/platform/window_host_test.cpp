#include "platform/hosts/window_host.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/exit.h"
#include "support/suite_test.h"

// Last, since Xlib makes macros of plain words.
#include <X11/Xlib.h>

#ifdef __SANITIZE_ADDRESS__
// The session bus library, which the window's library uses, keeps an allocation to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace gorvan::test {
namespace {

// A display server of the test's own.
class OwnDisplay : public testing::Test {
 protected:
  void SetUp() override {
    int number[2];
    ASSERT_EQ(pipe(number), 0);
    server_ = fork();
    if (server_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
      const std::string to = std::to_string(number[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", to.c_str(), "-screen", "0", "1280x1000x24", nullptr);
      _exit(127);
    }
    close(number[1]);
    char digits[16] = {};
    ASSERT_GT(read(number[0], digits, sizeof digits - 1), 0) << "Xvfb did not start";
    close(number[0]);
    setenv("DISPLAY", (':' + std::string(digits, std::strcspn(digits, "\n"))).c_str(), 1);
    host_ = OpenWindowHost();
    ASSERT_TRUE(host_);
    host_->Present(video_);
  }

  void TearDown() override { EndServer(SIGTERM); }

  void EndServer(int signal) {
    if (server_ > 0 && kill(server_, signal) == 0) waitpid(server_, nullptr, 0);
    server_ = 0;
  }

  Video video_;
  std::shared_ptr<Host> host_;

 private:
  pid_t server_ = 0;
};

// Xlib has one handler for the refusals on every connection of the process: here the test's own.
TEST_F(OwnDisplay, ARefusedRequestLetsTheRunGoOn) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  constexpr Window kNoSuchWindow = 0x3fffff;
  XMapWindow(display, kNoSuchWindow);
  EXPECT_NO_THROW(XSync(display, False));
  XCloseDisplay(display);
  EXPECT_NO_THROW({
    host_->WaitEvent(Milliseconds(50));
    host_->Present(video_);
  });
}

// Xlib would end the process, or leave it inside a call of the library's.
TEST_F(OwnDisplay, ALostDisplayEndsTheRunAtItsNextWait) {
  EndServer(SIGKILL);
  const auto waitOn = [&] {
    for (int i = 0; i < 100; ++i) host_->WaitEvent(Milliseconds(50));
  };
  EXPECT_THROW(waitOn(), Interrupted);
  EXPECT_THROW(host_->Present(video_), Interrupted);
}

}  // namespace
}  // namespace gorvan::test
