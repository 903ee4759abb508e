/*
 * Forks six processes that rescue their work at the same moment and checks that each reports a
 * different file holding its own text. Pipes hold the children back until all have begun, and
 * bring their messages to the parent.
 */
#include "core/data/rescue.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ostream>
#include <set>
#include <sstream>

#include "platform/descriptor.h"
#include "platform/exit.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using Rescues = SuiteTest;

// Runs that are ended together, as at a shutdown, all write their work at once: each waits in the middle of
// writing until all the others have begun.
TEST_F(Rescues, OfRunsEndedAtOneMomentEachHaveAFileOfTheirOwn) {
  constexpr int kRuns = 6;
  int arrived[2], started[2], said[2];
  ASSERT_EQ(pipe(arrived), 0);
  ASSERT_EQ(pipe(started), 0);
  ASSERT_EQ(pipe(said), 0);
  for (int run = 0; run < kRuns; ++run) {
    if (fork() != 0) continue;
    // The child's own copy of the write end would keep its read below from ever seeing the end of
    // the pipe.
    close(started[1]);
    const auto write = [&](std::ostream& out) {
      char note = 0;
      // The byte reports arrival; the read then blocks until the parent closes the pipe, and
      // returns 0.
      if (::write(arrived[1], "", 1) != 1 || read(started[0], &note, 1) != 0) _exit(1);
      out << "the work of run " << run;
    };
    std::string message;
    try {
      try {
        // Rescue is called while an exception is being handled, and its message arrives in the
        // Interrupted that leaves it.
        throw Interrupted{SIGTERM};
      } catch (...) {
        Rescue("C:\\", ".ROC", write);
      }
    } catch (const Interrupted& ending) {
      message = std::to_string(run) + ' ' + ending.message + '\n';
    }
    _exit(WriteAll(said[1], message) ? 0 : 1);
  }
  // Otherwise the loop that reads the messages would never reach their end.
  close(said[1]);
  char note = 0;
  for (int run = 0; run < kRuns; ++run) ASSERT_EQ(read(arrived[0], &note, 1), 1);
  close(started[1]);
  for (int status = 0, run = 0; run < kRuns; ++run) {
    wait(&status);
    EXPECT_EQ(status, 0);
  }

  std::string messages;
  for (char block[256]; const ssize_t count = read(said[0], block, sizeof block);)
    messages.append(block, std::max<ssize_t>(count, 0));
  std::istringstream lines(messages);
  std::set<std::string> files;
  for (int run = 0; lines >> run >> std::ws;) {
    std::string line;
    std::getline(lines, line);
    // The path is the last word, less the full stop.
    const std::string path = line.substr(line.rfind(' ') + 1, line.size() - line.rfind(' ') - 2);
    EXPECT_EQ(line, "The unsaved changes were written to " + path + '.');
    EXPECT_EQ(ReadFile(path), "the work of run " + std::to_string(run)) << line;
    files.insert(path);
  }
  EXPECT_EQ(files.size(), std::size_t{kRuns}) << messages;
}

}  // namespace
}  // namespace gorvan::test
