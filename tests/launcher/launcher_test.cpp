/*
 * Runs the launcher and its documentation menu on scripted keys and checks the screen between
 * them. Each script is taken in order, so an expected text belongs to the screen that the keys
 * before it leave. Effects outside the screen, such as the shell's folder and the printed text,
 * are checked after a run.
 */
#include <sstream>

#include "launcher/documentation_menu.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using Launcher = SuiteTest;

TEST_F(Launcher, ShowsItsNoticeHelpsAndQuits) {
  const Ending ending = Run(Program::Launcher, {Sees("Thank you for using Gorvan."), Key::Space, Key::F1,
                                                Sees("ESC will exit out of menus."), Key::Space, Key::Enter,
                                                Sees("Gorvan Documentation"), Key::Esc, Key::Esc});
  EXPECT_TRUE(ending.returned);
}

TEST_F(Launcher, TheShellRunsInTheCurrentDirectoryOrIsSaidNotTo) {
  Run(Program::Launcher, {Key::Space, Choose("DOS Shell"), Sees("Gorvan Program Menu")});
  EXPECT_THAT(host->shellFolders, testing::ElementsAre(folder / "d"));
  host->shellOutcome = ShellOutcome::NoTerminal;
  Run(Program::Launcher, {Key::Space, Choose("DOS Shell"), Sees("no terminal")});
  host->shellOutcome = ShellOutcome::NotStarted;
  // The absent word keeps this failure apart from the one before it.
  Run(Program::Launcher, {Key::Space, Choose("DOS Shell"), Sees("cannot be started"), SeesNo("terminal")});
}

TEST_F(Launcher, ViewsAndPrintsTheManualsAndListings) {
  WriteFile("A.CIP", "a norm\r\n");
  RemoveFile("C:\\gv-ref.doc");
  shared.config.printerPortName = "LPT3:";
  Run(launcher::DocumentationMenu,
      {Key::F1, SeesAt(3, 3, "C:\\gv.doc"), SeesAt(5, 3, "GORVAN"), Key::Esc, Choose("View .CIP"),
       Open("A.CIP"), SeesAt(5, 3, "a norm "), Key::Esc, Choose("References"),
       Sees("gv-ref.doc is missing!!"), Key::Enter, Choose("Print References"), Sees("does not exist"),
       Key::Enter, Choose("Print Main Docs"), Do([&] { UnplugPrinter(3); }), Key::Enter,
       Sees("The printer does not answer.")});
  // The targets count from 0, so LPT3 is entry 2.
  machine.printers.targets[2] = folder / "lpt3";
  EXPECT_THAT(Printed(3), testing::StartsWith("GORVAN"));
  WriteFile("C:\\gv-roc.doc", "one\n\ntwo\r\nthree\rfour\r");
  // The exact comparison below must see the second printout alone.
  std::filesystem::remove(folder / "lpt3");
  Run(launcher::DocumentationMenu, {Choose("Print File Format")});
  // LF, CR LF and a lone CR each come out as one CR LF, and the empty line stays.
  EXPECT_EQ(Printed(3), "one\r\n\r\ntwo\r\nthree\r\nfour\r\n");
}

TEST_F(Launcher, ShowsTheLastDigitOfATable) {
  // The digits are characters 76 to 78 of the line.
  WriteFile("A.TAB", std::string(75, ' ') + "123\r\n");
  Run(launcher::DocumentationMenu, {Choose("View .TAB"), Open("A.TAB"), SeesAt(5, 77, "123")});
}

TEST_F(Launcher, TheManualsFitTheViewer) {
  for (const char* manual : {"C:\\gv.doc", "C:\\gv-ref.doc", "C:\\gv-roc.doc"}) {
    std::istringstream text(ReadFile(manual));
    // Splitting at LF leaves the CR of a CR LF on the line, so the pattern allows one beyond the
    // 76 printable ASCII characters; a tab fails.
    for (std::string line; std::getline(text, line);)
      EXPECT_THAT(line, testing::MatchesRegex("[ -~]{0,76}\r?")) << manual;
  }
}

}  // namespace
}  // namespace gorvan::test
