/*
 * Runs the file chooser with scripted keys on drives that are folders of the host, and checks the
 * name it returns. ToRead and ToWrite differ only in the chooser they call; both go through
 * Chosen, which turns the outcome into a plain string. Names are often passed on to ReadFile or
 * HostPath, so a test also proves that the returned name leads to the right host file.
 */
#include "core/widgets/file_chooser.h"

#include <fstream>

#include "platform/codepage.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

class FileChooser : public SuiteTest {
 protected:
  std::string ToRead(const Steps& steps) {
    return Chosen([&] { return ChooseFileToRead(shared, ".ROC", "Title"); }, steps);
  }
  std::string ToWrite(const Steps& steps) {
    DataSet samples;
    // The chooser states 38,400 bytes for these 300 samples, which is 128 bytes a sample.
    samples.sampleHeaders.resize(300);
    samples.analysisValues.resize(300);
    return Chosen([&] { return ChooseFileToWrite(shared, ".ROC", "Title", &samples); }, steps);
  }

 private:
  std::string Chosen(const std::function<std::optional<std::string>()>& choose, const Steps& steps) {
    std::string name;
    // A chooser that gives no name yields "cancelled"; one that never returns leaves the name
    // empty, so the two can be told apart.
    Run([&] { name = choose().value_or("cancelled"); }, steps);
    return name;
  }
};

TEST_F(FileChooser, MovesThroughDirectoriesAndDrives) {
  EXPECT_EQ(ToRead({Sees("A: - D:"), Key::Enter, Sees("No files found!"), Type("aq"), Key::Esc}),
            "cancelled");
  std::filesystem::create_directories(folder / "d/Iceland field work/empty");
  WriteFile("Iceland field work\\a.roc", "rocks");
  WriteFile("Iceland field work\\b.txt", "");
  // The root lists no parent directory, and the long directory name is reached through its short
  // alias. Only the .ROC file is counted. Reading the result shows that the path made of aliases
  // can be opened.
  EXPECT_EQ(ReadFile(ToRead({Key::Enter, SeesNo(".."), Sees("Iceland field work"), Choose("\\ICE~"),
                             Sees(" 1 files found"), SeesNo("B.TXT"), Choose("\\EMPTY"), Choose(".."),
                             Choose("A.ROC")})),
            "rocks");
  EXPECT_EQ(ToRead({Type("c"), Key::Enter, Choose("EXAMPLE.ROC")}), "C:\\EXAMPLE.ROC");
  EXPECT_EQ(
      ToRead({Type("d"), Key::End, Type("nowhere"), Key::Enter, Sees(" 0 files found"), Key::Esc, Key::Esc}),
      "cancelled");
}

TEST_F(FileChooser, AsksBeforeOverwritingAndRefusesBadNames) {
  EXPECT_EQ(ToWrite({SaveAs("new")}), "D:\\NEW.ROC");
  WriteFile("old.roc", "");
  // Enter at the question about overwriting does not accept: the script has to choose OLD again,
  // and the name comes back after y.
  EXPECT_EQ(ToWrite({Key::Enter, Sees("Max File Size:     38,400 bytes"), Key::Esc, Fill("a*"),
                     Sees("A*.ROC is not a valid filename!"), Key::Enter, Key::Esc, Fill("old"),
                     Sees("OLD.ROC exists already."), Key::Enter, Choose("OLD"), Type("y")}),
            "D:\\OLD.ROC");
}

// The chooser lists every name in capitals, and a name typed in any case is the one listed. An accented
// letter that has no capital in the code page stays as it is, in the list and in what is typed.
TEST_F(FileChooser, ANameTypedInOtherCapitalsIsTheFileListed) {
  const std::pair<const char*, const char*> sameNames[] = {
      {"Ölfus.roc", "ölfus"}, {"ölkelda.roc", "ÖLKELDA"}, {"Ätna.roc", "ätna"},   {"Åsgård.roc", "åsgård"},
      {"Æsir.roc", "æsir"},   {"Über.roc", "über"},       {"Émile.roc", "émile"}, {"Ñuñoa.roc", "ñuñoa"},
      {"Çay.roc", "çay"},     {"crème.roc", "CRèME"}};
  for (const auto& [hostName, typed] : sameNames) {
    std::ofstream(folder / "d" / hostName) << "rocks";
    // Upper has to work on the code page bytes, so the conversion from UTF-8 comes first.
    const std::string listed = Upper(FromUtf8(typed)) + ".ROC";
    EXPECT_EQ(HostPath(ToWrite({Key::Enter, Sees(listed), Key::Esc, Fill(FromUtf8(typed)),
                                Sees(listed + " exists already."), Type("y")})),
              folder / "d" / hostName)
        << typed;
  }
  // Without its accent this is a different name from the crème.roc made above, so no question
  // about overwriting comes up.
  EXPECT_EQ(ToWrite({Key::Enter, Key::Esc, Fill("creme")}), "D:\\CREME.ROC");
}

TEST_F(FileChooser, ShowsWhatAnAliasStandsFor) {
  WriteFile("basalts_iceland.roc", "");
  WriteFile("plain.roc", "");
  // The long name shows only while its alias is highlighted: Down hides it and Up brings it back.
  // A name such as plain.roc, which fits the short form, has no second name to show.
  EXPECT_EQ(HostPath(ToWrite({Key::Enter, Sees("basalts_iceland.roc"), Key::Down, SeesNo("iceland"),
                              SeesNo("plain"), Key::Up, Key::Enter,
                              Sees(".ROC (basalts_iceland.roc) exists already."), Type("y")})),
            folder / "d/basalts_iceland.roc");
}

TEST_F(FileChooser, SaysWhenADriveIsGone) {
  shared.config.dataDir = "F:\\";
  EXPECT_EQ(
      ToWrite({Key::Enter, Sees("Drive is not ready!"), Key::Enter, Sees("not ready"), Key::Esc, Key::Esc}),
      "cancelled");
}

TEST_F(FileChooser, CopesWithThousandsOfLongNames) {
  // Links to a single file keep this cheap, and whichever name sorts last has the same contents to
  // compare.
  for (int i = 0; i < 3000; ++i)
    std::filesystem::create_symlink(folder / "c/EXAMPLE.ROC",
                                    folder / "d" / ("sample run " + std::to_string(i) + ".roc"));
  EXPECT_EQ(ReadFile(ToRead({Key::Enter, Sees(" 3000 files found"), Key::End, Key::Enter})),
            ReadFile("C:\\EXAMPLE.ROC"));
}

}  // namespace
}  // namespace gorvan::test
