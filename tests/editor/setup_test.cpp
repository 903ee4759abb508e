/*
 * Creates, loads and saves set-up files and checks that the grid and the printed table follow
 * them. A file holds a count and that many lines of variable number and decimal places, a line of
 * four numbers, then a count of ratios and their lines.
 */
#include "editor_test.h"

namespace gorvan::test {
namespace {

using SetupFiles = EditorTest;

TEST_F(SetupFiles, ACreatedMaskOrdersTheGridAndIsSaved) {
  // Columns come in the order of choosing. Decimal places are held between 0 and 6: the 9 becomes
  // 6 and the -1 becomes 0.
  Visit({Choose("Setup file"),
         Choose("Create"),
         Sees("SiO2  TiO2  Al2O3"),
         Key::Enter,  //
         Choose("Rb"),
         Choose("Sr"),
         Choose("Ba"),
         Key::Esc,  //
         Choose("Sr"),
         Fill("9"),
         Sees("Sr            6"),
         Choose("Ba"),
         Fill("-1"),
         Key::Esc,
         Choose("Save mask"),
         SaveAs("MINE"),
         Key::Esc,
         OpenGrid(),
         SeesAt(2, 21, "        Rb        Sr        Ba  "),
         SeesAt(4, 21, "        30400.000000")});
  EXPECT_EQ(ReadFile("MINE.SET"), " 3 \r\n45,0\r\n48,6\r\n47,0\r\n0,0,0,0\r\n 0 \r\n");
}

TEST_F(SetupFiles, ALoadedFileIsSavedAgainAsItWasAndGovernsTheTable) {
  // SiO2 gets four decimals, and Rb/Sr is 30 / 400 = 0.075. The unknown Xx is left out of the
  // table but has to survive in the file that is saved.
  const std::string file = " 1 \r\n1,4\r\n1,2,3,-4\r\n 2 \r\n\"Rb\",\"Sr\",3\r\n\"Xx\",\"Sr\",1\r\n";
  WriteFile("LAB.SET", file);
  Visit({Choose("Setup file"), Choose("Get mask"), Open("LAB"), Key::Esc,  //
         Choose("Print a Table"), Key::Enter, Choose("G - "), Choose("Print table"), Type("nn"),
         Sees("Xx/Sr is left out"), Key::Space, Type("y"), Choose("Set-up file"), Choose("Save mask"),
         SaveAs("AGAIN")});
  EXPECT_EQ(ReadFile("AGAIN.SET"), file);
  EXPECT_THAT(Printed(), testing::HasSubstr("SiO2            50.0000"));
  EXPECT_THAT(Printed(), testing::HasSubstr("Rb/Sr            -           0.075     -     "));
  EXPECT_THAT(Printed(), testing::Not(testing::HasSubstr("Xx")));
}

TEST_F(SetupFiles, ABadFileChangesNothing) {
  // Several of these begin with a valid line, 1,5, which would show SiO2 with five decimals if it
  // were applied before the rest had been checked.
  for (const char* bad : {"", "109", "-1", "2\n1,5\n109,2\n0,0,0,0\n0", "2\n1,5\n2,7\n0,0,0,0\n0",
                          "1\n1,5\n0,0,0,0", "1\n1,5\n0,0,0,0\n11", "1\n1,5\n0,0,0,0\n1\nRb,Sr,9"}) {
    SCOPED_TRACE(bad);
    WriteFile("BAD.SET", bad);
    Visit({Choose("Setup file"), Choose("Get mask"), Open("BAD"), Sees("Press any key"), Key::Space, Key::Esc,
           OpenGrid(), SeesAt(3, 21, "     50.00      0.85")});
  }
}

}  // namespace
}  // namespace gorvan::test
