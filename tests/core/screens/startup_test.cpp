/*
 * Drives the program's start and its configuration screen with scripted keys and checks the
 * settings, messages and files that result. Start and Configure both work on the one shared state,
 * and the Ending they return tells whether the code came back or ended the program with an exit
 * code and a message. Within a test the runs build on each other: what one run leaves in shared or
 * in the configuration file is what the next one meets.
 */
#include "core/screens/startup.h"

#include "core/data/command_line.h"
#include "core/screens/common_entries.h"
#include "core/screens/configuration.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(CommandLine, ChoosesTheModeTheLinesAndTheColours) {
  struct Case {
    Adapter detected;
    const char* tail;
    int mode, textLines;
    bool colour;
  };
  // Where options contradict each other the last one counts: -ega -vga gives mode 12, and 43
  // followed by 50 gives 50 lines. With -ega -50, or -43 on a CGA, the count stays at 25.
  const Case cases[] = {
      {Adapter::VgaColour, "", 12, 25, true},
      {Adapter::VgaColour, "-vga -43 -black", 12, 43, true},
      {Adapter::VgaColour, "43 /vm 50", 11, 50, false},
      {Adapter::VgaColour, "-ega -vga", 12, 25, true},
      {Adapter::VgaColour, "-ega -50", 9, 25, true},
      {Adapter::VgaColour, "-oli", 4, 25, false},
      {Adapter::Monochrome, "-vga", 12, 25, false},
      {Adapter::EgaColour, "-mon", 10, 25, false},
      {Adapter::Cga, "-43", 2, 25, true},
      {Adapter::Ega200Lines, "", 8, 25, false},
  };
  for (const Case& c : cases) {
    const DisplaySettings display = SetUpDisplay(c.detected, c.tail);
    EXPECT_EQ(display.screenMode, c.mode) << c.tail;
    EXPECT_EQ(display.textLines, c.textLines) << c.tail;
    // 0x17 is light grey on blue, 0x07 light grey on black. The option -black leaves this
    // attribute alone and clears blueBackground.
    EXPECT_EQ(display.normalAttr, c.colour ? 0x17 : 0x07) << c.tail;
  }
  EXPECT_FALSE(SetUpDisplay(Adapter::VgaColour, "-Black").blueBackground);
}

class Startup : public SuiteTest {
 protected:
  Ending Start(const char* tail, const Steps& steps = {}) {
    return Run([&] { shared = SystemStartup(tail); }, steps);
  }

  Ending Configure(const Steps& steps) {
    return Run([&] { changed = SetConfiguration(shared); }, steps);
  }

  // Keeps its earlier value if the screen ends without returning.
  bool changed = false;
};

TEST_F(Startup, EndsWithItsExitCodes) {
  Ending ending = Start("-?");
  EXPECT_EQ(ending.exitCode, 0);
  EXPECT_THAT(ending.message, StartsWith("\nUSAGE: gorvan [options]\n"));

  ending = Start("debug");
  EXPECT_EQ(ending.exitCode, 2);
  EXPECT_EQ(ending.message, "D:\\gorvan.dat not found!");

  WriteFile("C:\\gorvan.dat", ReadFile("C:\\gorvan.dat").substr(0, 600));
  ending = Start("");
  EXPECT_EQ(ending.exitCode, 2);
  EXPECT_THAT(ending.message, HasSubstr("gorvan.dat, line"));
}

TEST_F(Startup, TheFirstStartMakesTheConfigurationFile) {
  RemoveFile("C:\\gorvan.cnf");
  Start("", {Sees("Set System Defaults"), Sees("Data directory: C:\\"), Key::Esc});
  // The record has 51 bytes: the directory padded to 40, the port with a zero byte, the anhydrous
  // flag and four bytes for iron. Without the explicit length 11 the string would end at its first
  // zero byte.
  EXPECT_EQ(ReadFile("C:\\gorvan.cnf"), "C:\\" + std::string(37, ' ') + std::string("LPT1:\0N\0\0\0\0", 11));
  EXPECT_TRUE(Start("").returned);

  // One is a byte too short, the other has the right length but no usable contents; both must lead
  // to the defaults screen.
  for (const std::string& damaged : {std::string(50, ' '), std::string(51, '\xFF')}) {
    WriteFile("C:\\gorvan.cnf", damaged);
    EXPECT_TRUE(Start("", {Sees("Set System Defaults"), Key::Esc}).returned);
  }
}

TEST_F(Startup, SavedOptionsComeBackAndOthersLastForTheRun) {
  Configure({Choose("default directory"), Fill("d:\\data"), Choose("anhydrous"), Choose("iron"), Choose("#3"),
             Type("1"), Key::Enter, Fill("100"), Type("85"), Key::Enter, Sees("Ratio: .85"),
             Sees("Iron: 3.85"), Choose("printer port"), Choose("LPT2"), Choose("Save changes")});
  EXPECT_TRUE(changed);
  EXPECT_EQ(shared.display.printerPortNumber, 2);
  // Iron option 3 and the ratio .85 are stored as one float, 3.85, which is 0x40766666 with its
  // low byte first.
  EXPECT_EQ(ReadFile("C:\\gorvan.cnf").substr(40), std::string("LPT2:\0Y\x66\x66\x76\x40", 11));

  // Leaving with Esc keeps these choices in shared but not in the file, so the next Start brings
  // LPT2 back.
  Configure({Choose("printer port"), Choose("no printer"), Choose("43 line"),
             SeesAt(43, 59, "\xB5 Version: 94.01.07"), Key::Esc});
  EXPECT_FALSE(changed);
  EXPECT_FALSE(shared.config.PrinterPort());
  Start("");
  EXPECT_EQ(shared.config.PrinterPort(), 2);
  EXPECT_EQ(shared.config.dataDir, "D:\\DATA\\");
}

TEST_F(Startup, AResetOfTheOptionsCountsAsAChange) {
  // Gives the reset something to undo; the change then costs the loaded samples and their file
  // name.
  shared.config.ironOption = 1;
  LoadDataFile();
  Run([&] { ConfigurationEntry(shared).run(); },
      {Choose("Reset"), Key::Esc, Sees("You have changed the recalc flag."), Key::Enter});
  EXPECT_EQ(shared.data.sampleCount(), 0);
  EXPECT_EQ(shared.data.dataFileName, "");
}

TEST_F(Startup, AConfigurationThatCannotBeSavedIsSaidToBeSo) {
  std::filesystem::permissions(HostPath("C:\\gorvan.cnf"), std::filesystem::perms::owner_read);
  EXPECT_TRUE(Configure({Choose("Save changes"), Sees("Access is denied."), Key::Enter, Key::Esc}).returned);
}

}  // namespace
}  // namespace gorvan::test
