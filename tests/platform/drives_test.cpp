/*
 * Runs the DOS-like file and printer calls against real folders on the host. Files are laid down
 * under drive D's folder with their host names, then sought, read and replaced through DOS names,
 * so the tests compare two views of one folder. The printer tests install a second machine whose
 * screen only sleeps, so that waiting takes real time. A test that lowers a limit of the process
 * puts it back, and one that changes the user does so in a child process.
 */
#include "platform/drives.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>

#include "console/dos.h"
#include "console/files.h"
#include "platform/descriptor.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

class Disk : public SuiteTest {
 protected:
  void Put(const fs::path& hostName, std::string_view bytes = "x") {
    fs::create_directories((folder / "d" / hostName).parent_path());
    std::ofstream(folder / "d" / hostName) << bytes;
  }

  std::vector<std::string> Names(std::string_view pattern) {
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : machine.drives.Search(pattern)) names.push_back(entry.name);
    return names;
  }

  // Counts what lies directly in the folder, under whatever name, so a forgotten temporary file
  // shows up as one entry too many.
  auto HostEntries() { return std::distance(fs::directory_iterator(folder / "d"), {}); }
};

TEST_F(Disk, LongAndClashingNamesGetAliasesThatStay) {
  Put("basalts of Iceland.roc", "Iceland");
  // This file already bears the name BASALT~1.ROC, so the long name has to get another alias,
  // BAS~AF6F.ROC below.
  Put("basalt~1.roc", "fits");
  Put("A.ROC", "upper");
  Put("a.roc", "lower");
  Put("ÖL.ROC");
  for (const char* other : {".hidden.roc", "ROCKS.ROC~", "notes.rocks", "notes.r oc"}) Put(other);
  const std::vector<std::string> names = Names("*.roc");
  ASSERT_THAT(names, ElementsAre("A.ROC", MatchesRegex("A~[0-9A-Z]{4}.ROC"), "BASALT~1.ROC", "BAS~AF6F.ROC",
                                 "\x99L.ROC"));

  // Other neighbours, in a later run.
  for (const char* place : {"Hawaii", "Skye"}) Put(std::string("basalts of ") + place + ".roc", place);
  // A fresh object starts without the names given out before, and two more long names now compete.
  // The old alias must still lead to Iceland, so it may not depend on the number or order of the
  // neighbours.
  machine.drives = Drives({folder / "c", folder / "d"});
  EXPECT_EQ(ReadFile(names[3]), "Iceland");
  EXPECT_EQ(ReadFile("BASALTS OF HAWAII.ROC"), "Hawaii");
  EXPECT_EQ(ReadFile("a.roc"), "upper");
  EXPECT_EQ(ReadFile(names[1]), "lower");
}

// Writing to a data file's alias with the extension exchanged must create a file under the long
// name. An existing ROCKS.NOR is reused for rocks.roc, but not when ROCKS.ROC is there too: then
// it is left to that one, and rocks.nor is made.
TEST_F(Disk, AFileWithAnotherExtensionBearsTheRealName) {
  struct Case {
    std::vector<const char*> files;  // the first is the data file
    const char* result;
  };
  const Case cases[] = {
      {{"basalts_iceland.roc", "basalts_hawaii.nor", "basalts_iceland.normal"}, "basalts_iceland.nor"},
      {{"Run 7.v2.ROC"}, "Run 7.v2.NOR"},
      {{"Камчатка.roc", "Курилы и.nor"}, "Камчатка.nor"},
      {{"rocks.roc", "ROCKS.NOR"}, "ROCKS.NOR"},
      {{"rocks.roc", "ROCKS.ROC", "ROCKS.NOR"}, "rocks.nor"},
  };
  for (int number = 0; const auto& [files, result] : cases) {
    const fs::path directory = std::to_string(++number);
    for (const char* file : files) Put(directory / file, file == files.front() ? "data" : "other");
    ChangeDir('\\' + directory.string());
    for (const std::string& name : Names("*.ROC")) {
      if (ReadFile(name) == "data") WriteWholeFile(WithExtension(name, ".NOR"), "results");
    }
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(folder / "d" / directory)) {
      // "data", "other" and "results" have 4, 5 and 7 bytes, so the size alone tells which file
      // was written.
      if (entry.file_size() == std::strlen("results")) written.push_back(entry.path().filename());
    }
    EXPECT_THAT(written, ElementsAre(result));
  }
}

TEST_F(Disk, PathsIgnoreCaseAndNeverLeaveTheirDrive) {
  Put("Data/rocks.roc", "rocks");
  // Lies beside the drive's folder, just where ..\..\secret would lead from \DATA if the host
  // resolved it.
  Put("../secret");
  Put("tessik");
  ChangeDir("data");
  EXPECT_EQ(CurrentDir(""), "\\DATA");
  for (const char* path :
       {"ROCKS.ROC", "d:rocks.roc", "\\DATA\\.\\ROCKS.ROC", "D:\\..\\..\\data/rocks.roc"}) {
    EXPECT_EQ(ReadFile(path), "rocks") << path;
  }
  EXPECT_FALSE(FileExists("..\\..\\secret"));
  EXPECT_FALSE(FileExists("../../secret"));
  EXPECT_FALSE(FileExists("\\DATA"));
  EXPECT_TRUE(FileExists("\\TESSIK.EXE"));
  EXPECT_TRUE(SameFile("rocks.roc", "D:\\DATA\\ROCKS.ROC"));
}

TEST_F(Disk, FailuresBecomeLibraryErrors) {
  const auto errorOf = [](auto operation) {
    SetLastLibError(0);
    operation();
    return LastLibError();
  };
  EXPECT_EQ(errorOf([] { FileExists("NONE.ROC"); }), 0);
  EXPECT_EQ(errorOf([] { ReadFileNames("*.ROC"); }), 53);
  EXPECT_EQ(errorOf([] { FileExists(""); }), 64);
  EXPECT_EQ(errorOf([] { ChangeDir("\\NOWHERE"); }), 76);
  EXPECT_EQ(errorOf([] { EXPECT_EQ(DiskFreeBytes("Q"), 0); }), 77);
  EXPECT_EQ(errorOf([] { SelectDrive("A"); }), 77);
  EXPECT_EQ(errorOf([] { SelectDrive(""); }), 82);
  EXPECT_EQ(LastDrive(), 'D');
  fs::remove(folder / "d");
  EXPECT_EQ(errorOf([] { EXPECT_FALSE(DriveReady("d")); }), 71);
}

TEST_F(Disk, TheWriteTestSparesAFileOfItsName) {
  Put("LIKE-WOW.MAN", "mine");
  EXPECT_TRUE(DriveWritable("D"));
  EXPECT_EQ(ReadFile("LIKE-WOW.MAN"), "mine");
  EXPECT_EQ(HostEntries(), 1);
}

TEST_F(Disk, AFileLineHasItsColumns) {
  Put("rocks.roc", std::string(1234, 'x'));
  Put("huge.roc");
  fs::resize_file(folder / "d/huge.roc", 200 << 20);
  const std::vector<std::string> lines = ReadFileNames("*.ROC");
  ASSERT_THAT(lines, ElementsAre(StartsWith("HUGE.ROC         200M "), StartsWith("ROCKS.ROC        1234 ")));
  // Name and size take 22 characters: 17 before the size, 4 for it and a blank. Month, day, year
  // and a twelve-hour time fill the rest.
  EXPECT_THAT(lines[1].substr(22), MatchesRegex("[01][0-9]-[0-3][0-9]-[0-9]{2} [01][0-9]:[0-5][0-9][ap]"));
}

TEST_F(Disk, AnOlderFileStaysWholeUntilTheNewOneIs) {
  Put("rocks.roc", "old");
  {
    // Goes out of scope unfinished, as when an error interrupts the writing. Even flushed text
    // must not reach the old file.
    OutputFile abandoned("ROCKS.ROC");
    abandoned.stream() << "half";
    abandoned.Flush();
    EXPECT_EQ(ReadFile("ROCKS.ROC"), "old");
  }

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit fullDisk{1000, limit.rlim_max};
  // Writing past the limit raises SIGXFSZ, which would end the process; ignored, it leaves an
  // ordinary write error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  EXPECT_THAT([] { WriteWholeFile("ROCKS.ROC", std::string(200'000, 'x')); },
              testing::ThrowsMessage<FileError>("The disk is full."));
  setrlimit(RLIMIT_FSIZE, &limit);

  fs::permissions(folder / "d/rocks.roc", fs::perms::owner_read);
  // POSIX lets a rename replace a read-only file in a writable folder, so the refusal has to be a
  // deliberate one.
  EXPECT_THROW(WriteWholeFile("ROCKS.ROC", "new"), FileError);
  EXPECT_EQ(ReadFile("ROCKS.ROC"), "old");
  EXPECT_EQ(HostEntries(), 1);
}

TEST_F(Disk, ReplacingKeepsTheNameTheLinkAndTheRights) {
  Put("real/Rocks.roc", "old");
  const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
  fs::permissions(folder / "d/real/Rocks.roc", rights);
  fs::create_symlink("real/Rocks.roc", folder / "d/link.roc");
  // Renaming a new file onto the link would put a plain file in its place, so the target is what
  // has to be replaced.
  WriteWholeFile("LINK.ROC", "new");
  EXPECT_TRUE(fs::is_symlink(folder / "d/link.roc"));
  EXPECT_EQ(ReadFile("REAL\\ROCKS.ROC"), "new");
  EXPECT_EQ(fs::status(folder / "d/real/Rocks.roc").permissions(), rights);
}

TEST_F(Disk, ReplacingKeepsTheGroupAndWhereItMayTheOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can act for two users.";
  constexpr uid_t kOwner = 4001, kColleague = 4002;
  constexpr gid_t kGroup = 4000;
  const fs::path file = folder / "d/rocks.roc";
  const auto owners = [&] {
    struct stat status {};
    stat(file.c_str(), &status);
    return std::pair(status.st_uid, status.st_gid);
  };
  Put("rocks.roc");
  for (const fs::path& path : {folder, folder / "d", file}) {
    ASSERT_EQ(chown(path.c_str(), kOwner, kGroup), 0);
    chmod(path.c_str(), 0770);
  }
  WriteWholeFile("ROCKS.ROC", "by root");
  EXPECT_EQ(owners(), std::pair(kOwner, kGroup));

  const auto saveAsColleague = [&] {
    // Groups go first, since after setuid the process may no longer change them. EXPECT_EXIT runs
    // this in a child, so the test itself stays root.
    if (setgroups(1, &kGroup) != 0 || setgid(kColleague) != 0 || setuid(kColleague) != 0) _exit(1);
    WriteWholeFile("ROCKS.ROC", "by a colleague");
    _exit(0);
  };
  EXPECT_EXIT(saveAsColleague(), testing::ExitedWithCode(0), "");
  // An ordinary user cannot give a file away, but may hand it to a group of his own, so the group
  // survives and the owner changes.
  EXPECT_EQ(owners(), std::pair(kColleague, kGroup));

  // Shared by an access list alone, with the owner's group, which the colleague is not in, allowed to read:
  // version 2, then kind, rights and user of each entry.
  const std::uint32_t list[] = {2, 0x60001, ~0U, 0x60002, kColleague, 0x40004, ~0U, 0x60010, ~0U, 0x20, ~0U};
  ASSERT_EQ(chown(file.c_str(), kOwner, kOwner), 0);
  if (setxattr(file.c_str(), "system.posix_acl_access", list, sizeof list, 0) != 0)
    GTEST_SKIP() << "This file system keeps no access lists.";
  EXPECT_EXIT(saveAsColleague(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(owners(), std::pair(kColleague, gid_t{kColleague}));  // who may give it to neither
  // Each may enter the folder through kGroup.
  const auto mayAs = [&](uid_t user, gid_t group, int rights) {
    const gid_t groups[] = {group, kGroup};
    return setgroups(2, groups) == 0 && setgid(group) == 0 && setuid(user) == 0 &&
           access(file.c_str(), rights) == 0;
  };
  EXPECT_EXIT(_exit(mayAs(kOwner, kOwner, R_OK | W_OK) ? 0 : 1), testing::ExitedWithCode(0), "");
  constexpr uid_t kOwnersHousemate = 4003;
  EXPECT_EXIT(_exit(mayAs(kOwnersHousemate, kOwner, R_OK) ? 0 : 1), testing::ExitedWithCode(0), "");
  // The exit codes are swapped, since here access has to fail. The check before it shows that the
  // same change of user works, so the refusal comes from the rights.
  EXPECT_EXIT(_exit(mayAs(kOwnersHousemate, kOwner, W_OK) ? 1 : 0), testing::ExitedWithCode(0), "");
}

// A screen that nobody watches, where time passes as it does: for printers that have to be waited for.
class Unwatched : public Host {
 public:
  void Present(const Video& /*video*/) override {}
  std::optional<Event> WaitEvent(std::optional<Milliseconds> timeout) override {
    // value throws if no time limit is given, so an endless wait fails the test instead of hanging
    // it.
    waited += timeout.value();
    Sleep(*timeout);
    return std::nullopt;
  }
  void Sound(std::span<const Note> /*notes*/) override {}
  ShellOutcome RunShell(const std::string& /*folder*/) override { return ShellOutcome::NotStarted; }

  Milliseconds waited{};
};

class Printing : public Disk {
 protected:
  Printing() { printing.printers = machine.printers; }

  const std::shared_ptr<Unwatched> screen = std::make_shared<Unwatched>();
  Machine printing{[this] { return screen; }, machine.drives, {}};

 private:
  // Declared last, so it begins when the printing machine is complete and ends before that is
  // destroyed. PrintJob is handed no machine and depends on this one being current.
  MachineScope scope_{printing};
};

TEST_F(Printing, PrintersAppendOrFeedACommand) {
  PrintJob(1, "one ");
  PrintJob(1, "two");
  EXPECT_EQ(Printed(1), "one two");
  // Jobs count printers from 1 but targets count from 0, so this is printer 2. A leading bar means
  // a command that reads the job.
  printing.printers.targets[1] = "|tr a-z A-Z >" + (folder / "d/job").string();
  PrintJob(2, "job");
  EXPECT_EQ(ReadFile("JOB"), "JOB");
  for (const char* broken : {"|cat >/dev/null; false", "/dev/full", "/"}) {
    printing.printers.targets[2] = broken;
    EXPECT_THROW(PrintJob(3, "job"), FileError) << broken;
  }
}

TEST_F(Printing, APrinterThatTakesNothingIsAnError) {
  const std::string fifo = folder / "fifo";
  mkfifo(fifo.c_str(), 0600);
  // Opened without blocking and never read: a writer can open the pipe too, but is stuck once it
  // is full.
  const Descriptor heldOpen(open(fifo.c_str(), O_RDONLY | O_NONBLOCK));
  printing.printers.patience = Milliseconds(50);
  const std::pair<std::string, int> cases[] = {
      {fifo, 2'000'000}, {"|sleep 600", 2'000'000}, {"|sleep 600", 3}};
  for (const auto& [target, size] : cases) {
    printing.printers.targets[0] = target;
    // Three bytes fit into the pipe, so in the last case the writing succeeds and it is the wait
    // for the command's end that runs out.
    EXPECT_THROW(PrintJob(1, std::string(size, 'x')), FileError) << target;
  }
}

// More than a pipe holds, to a command that goes on after it has read it all.
TEST_F(Printing, ACommandIsWaitedForWhereTheRunWaitsAndLeavesNothingBehindWhenItEnds) {
  const fs::path started = folder / "d/started";
  // Shorter than the 0.3 seconds that the command goes on, which must not count as a failure once
  // it has read the whole job.
  printing.printers.patience = Milliseconds(50);
  printing.printers.targets[0] = "|echo $$ >" + started.string() + "; cat >/dev/null; sleep 0.3";
  PrintJob(1, std::string(1'000'000, 'x'));
  EXPECT_GT(screen->waited, Milliseconds{});
  pid_t command = 0;
  std::ifstream(started) >> command;
  // kill with a process number of 0 would address the test's own group and succeed.
  ASSERT_GT(command, 0);
  // Only a command that nobody has waited for is still there once it has ended.
  for (int i = 0; i < 300 && kill(command, 0) == 0; ++i) std::this_thread::sleep_for(Milliseconds(10));
  EXPECT_NE(kill(command, 0), 0);
}

}  // namespace
}  // namespace gorvan::test
