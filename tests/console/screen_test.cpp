/*
 * Plays scripted keys to the console routines and compares what they return and what the screen
 * then shows. Run feeds the keys while the routine under test is working, and SeesAt steps among
 * them check the screen at that moment; RowText and AttrAt check it afterwards. Screen rows and
 * columns count from 1, while offsets into a RowText string count from 0, so column 10 is offset
 * 9. Sounds are collected by the host and counted there.
 */
#include "console/screen.h"

#include "console/field_editor.h"
#include "console/keyboard.h"
#include "console/speaker.h"
#include "console/teletype.h"
#include "console/text.h"
#include "console/viewer.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using Screen = SuiteTest;

TEST_F(Screen, TextRunsOnAndColoursCanBeKept) {
  ClearScreen(0x17);
  // Columns 78 to 80 take "wra" and the rest runs on to row 2. Row 25 has no next row, so there
  // the text is cut after "off".
  PrintAt("wrapped", 1, 78, kKeepColours);
  PrintAt("off the end", 25, 78, 0x4F);
  EXPECT_TRUE(RowText(2).starts_with("pped "));
  EXPECT_EQ(AttrAt(2, 1), 0x17);
  {
    // The area is larger than the 25 by 80 screen, and must still be put back when the scope ends.
    const SavedArea saved({1, 1, 30, 90});
    DrawBox({2, 1, 4, 3}, FrameStyle::DoubleHorizontal, 0x30);
    // The box covers columns 1 to 3, so the "d" of "pped" stays in column 4. The literal is split
    // because a hex escape takes every hex digit that follows, and "d" is one.
    EXPECT_TRUE(
        RowText(2).starts_with("\xD5\xCD\xB8"
                               "d"));
    EXPECT_TRUE(RowText(3).starts_with("\xB3 \xB3"));
  }
  EXPECT_TRUE(RowText(2).starts_with("pped "));
  EXPECT_EQ(AttrAt(25, 80), 0x4F);
}

TEST_F(Screen, TheFieldEditorsKeys) {
  struct Case {
    FieldKind kind;
    Steps keys;
    const char* text;
    Key ending;
  };
  // Typing replaces characters until Ins is pressed; then "123" pushes the "c" out of the five
  // columns. A character that fills the field ends it and is returned as the key, as "e" is here.
  // Backspace and Left end it too when the cursor is already in the first column. A number field
  // drops the "x" and the blank.
  const Case cases[] = {
      {FieldKind::Text, {Type("xy"), Key::Enter}, "xyc", Key::Enter},
      {FieldKind::Capitals, {Key::End, Type("de")}, "ABCDE", CharKey('e')},
      {FieldKind::Text, {Key::Ins, Type("123"), Key::Up}, "123ab", Key::Up},
      {FieldKind::Number, {AltKey('C'), Type("1x e-3"), Key::Tab}, "1e-3", Key::Tab},
      {FieldKind::Text, {Key::Del, Key::Right, Key::Backspace, Key::Backspace}, "c", Key::Backspace},
      {FieldKind::Text, {AltKey('C'), AltKey('R'), Key::Left}, "abc", Key::Left},
      {FieldKind::Text, {Times(5, Key::Right)}, "abc", Key::Right},
  };
  for (const Case& c : cases) {
    FieldResult result;
    EXPECT_TRUE(Run([&] { result = EditField("abc", {3, 10, 5, c.kind, 0x30, 0x1B}); }, c.keys).returned);
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(result.key, c.ending);
    // Column 14 is the last of the five, so the second colour must cover the whole field once
    // editing is over.
    EXPECT_EQ(AttrAt(3, 14), 0x1B);
  }
}

// A number field is left with a plain number, blank or as it was offered. Anything else beeps and stays to be
// corrected, unless Esc leaves it: then it is as it was offered, shown so too, for a caller that takes the
// field's number whichever key ended it would take "5-3" for 5.
TEST_F(Screen, ANumberFieldIsLeftOnlyWithANumber) {
  struct Case {
    const char* offered;
    int width;
    Steps keys;
    const char* text;
    Key ending;
    std::size_t beeps;
  };
  const Step fresh = AltKey('C');
  // A full field tries to end by itself, so "5-3" in three columns beeps without Enter, while in
  // six columns Esc leaves it silently. Esc keeps a valid "7" but puts "250" back for a damaged
  // number. 1e39 is well formed but beyond a float. A lone "-" passes in the last case because it
  // was offered so.
  const Case cases[] = {
      {"250",
       6,
       {fresh, Type("5-3"), Key::Enter, Key::Backspace, Key::Backspace, Key::Enter},
       "5",
       Key::Enter,
       1},
      {"250", 6, {fresh, Type("+-3"), Key::Tab, Key::Esc}, "250", Key::Esc, 1},
      {"250", 6, {fresh, Type("-.-5"), Key::Up, Key::Down, Key::Esc}, "250", Key::Esc, 2},
      {"250", 6, {fresh, Type("1e"), Key::Enter, Type("5"), Key::Enter}, "1e5", Key::Enter, 1},
      {"250", 6, {fresh, Type("1.2.3"), Key::Enter, Key::Esc}, "250", Key::Esc, 1},
      {"250", 6, {fresh, Type("."), Key::Enter, Key::Esc}, "250", Key::Esc, 1},
      {"250", 6, {fresh, Type("1e39"), Key::Enter, Key::Esc}, "250", Key::Esc, 1},
      {"2", 3, {fresh, Type("5-3"), Key::Esc}, "2", Key::Esc, 1},
      {"", 6, {Type("5-3"), Key::Esc}, "", Key::Esc, 0},
      {"250", 6, {fresh, Type("7"), Key::Esc}, "7", Key::Esc, 0},
      {"250", 8, {fresh, Type("-1.5E-3"), Key::Enter}, "-1.5E-3", Key::Enter, 0},
      {"250", 6, {fresh, Key::Enter}, "", Key::Enter, 0},
      {"250", 6, {fresh, Type("7,25"), Key::Enter, Key::Esc}, "250", Key::Esc, 1},  // not 725
      {"250",
       6,
       {fresh, Type("1,5"), Key::Enter, Times(2, Key::Backspace), Type(".5"), Key::Enter},
       "1.5",
       Key::Enter,
       1},
      {"-", 6, {Key::Enter}, "-", Key::Enter, 0},
  };
  for (const Case& c : cases) {
    // The host goes on collecting tunes, so each case has to start its count from none.
    host->tunes.clear();
    FieldResult result;
    EXPECT_TRUE(Run(
                    [&] {
                      result = EditField(c.offered, {3, 10, c.width, FieldKind::Number});
                    },
                    c.keys)
                    .returned);
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(result.key, c.ending) << c.text;
    EXPECT_EQ(host->tunes.size(), c.beeps) << c.text;
    // The padding proves that no rest of a longer refused text stays on the screen.
    EXPECT_EQ(RowText(3).substr(9, c.width), PadRight(c.text, c.width)) << c.text;
  }
  float step = 0;
  Run([&] { step = EditNumber(2.5F, {3, 10, 6, FieldKind::Text}).value; }, {Type("5-3"), Key::Esc});
  EXPECT_EQ(step, 2.5F);
}

TEST_F(Screen, AFieldIsResumedAsItWasLeft) {
  Field field("abc", {3, 10, 6});
  Run([&] { field.Edit(); }, {Key::Right, Key::Ins, Key::F1});
  Run([&] { field.Edit(); }, {Type("1"), Key::Esc});
  // The cursor and the insert mode outlast each Edit: "1" went in behind the "a". Column 2 lies
  // left of the field, which begins in column 10, so "2" goes in at its front.
  Run([&] { EXPECT_EQ(field.EditFromColumn(2).text, "2a1bc"); }, {Type("2"), Key::Enter});
}

TEST_F(Screen, AQuestionIgnoresWhatWasTypedAhead) {
  const auto fieldThenQuestion = [] {
    EXPECT_EQ(EditField("", {3, 10, 6}).text, "dyke");
    EXPECT_FALSE(WaitYesNo(Default::Yes));
  };
  // The field takes "dyke" and the first Enter. The "y" still waiting would answer yes if the
  // question did not discard it.
  Run(fieldThenQuestion, {Paste("dyke\ry\r"), Key::Esc, Type("xn")});
  Run([] { EXPECT_TRUE(WaitYesNo(Default::Yes)); }, {Key::Space});
}

TEST_F(Screen, PrintedLinesScroll) {
  for (int i = 1; i <= 30; ++i) PrintLine(PadRight("line " + std::to_string(i), 80), 7);
  Print("F: ", 7);
  Run([] { EXPECT_EQ(ReadLine(7), "15"); },
      {Type("12"), Key::Backspace, Type("5"), SeesAt(1, 1, "line 7 "), SeesAt(25, 1, "F: 15 "), Key::Enter});
}

TEST_F(Screen, OnlyTheTenTunesSound) {
  // 0 and 11 lie just outside the valid numbers and must neither sound nor take time.
  for (const int tune : {0, 11, kWarningTune}) PlayTune(tune);
  ASSERT_EQ(host->tunes.size(), 1U);
  EXPECT_EQ(host->tunes[0].size(), 4U);
  EXPECT_EQ(Uptime(), (3 + 4) * kTick);
}

TEST_F(Screen, TheViewerMovesThroughAFileLargerThanItsBuffer) {
  std::string text;
  for (int i = 1; i <= 9000; ++i) text += "line " + std::to_string(i) + ", too long for the window\r\n";
  WriteFile("A.OUT", text);
  const auto top = [](const std::string& line) { return SeesAt(5, 3, line); };
  const Ending ending = Run(
      [] {
        ViewTextFile("A.OUT", {{5, 3, 14, 14}, 7});
      },
      {top("line 1, too  "), Key::Up, Key::PgDn, top("line 11,"), Key::Down, Key::Right, top("ine 12,"),
       Key::Left, Key::End, top("line 8992,"), SeesAt(14, 3, "    "), Key::Down, Key::PgDn, top("line 8992,"),
       Times(200, Key::PgUp), top("line 6992,"), Key::Home, top("line 1,"), Key::Esc});
  EXPECT_TRUE(ending.returned);

  TextViewer viewer("A.OUT", {{5, 3, 14, 14}, 7});
  // The offset points into the middle of the line, yet the row must show it from its start.
  viewer.GoTo(static_cast<int>(text.find("4321,")));
  EXPECT_EQ(RowText(5).substr(2, 9), "line 4321");
}

TEST_F(Screen, TheViewerShowsTabsReturnsAndShortFiles) {
  WriteFile("A.OUT", "a\tb\nover\rOV\nlast");
  Run(
      [] {
        ViewTextFile("A.OUT", {{1, 1, 10, 40}, 7, 8});
      },
      {Key::Down, Key::End, SeesAt(1, 1, "a       b"), SeesAt(2, 1, "OVer"), SeesAt(3, 1, "last ")});
  WriteFile("A.OUT", "one\rtwo\r");
  // In a file without any LF, each CR ends a line instead.
  Run([] { ViewTextFile("A.OUT", {{1, 1, 10, 40}, 7}); }, {SeesAt(1, 1, "one"), SeesAt(2, 1, "two")});
  EXPECT_TRUE(Run([] { ViewTextFile("NONE.OUT", {{1, 1, 10, 40}, 7}); }, {}).returned);
}

}  // namespace
}  // namespace gorvan::test
