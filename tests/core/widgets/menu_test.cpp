/*
 * Plays keys and mouse events into menus, pick lists, message boxes and the main frame, and checks
 * the choice returned and the characters left on the screen. Pick is the common path for menus: it
 * opens one in a fixed place, demands that it returns, and hands back the index of the item,
 * separators counted. The expected numbers follow from that place, as the first item lies on row 6
 * and ten items fit.
 */
#include "core/widgets/menu.h"

#include "console/text.h"
#include "core/widgets/frame.h"
#include "core/widgets/message_box.h"
#include "core/widgets/pick_list.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using testing::ElementsAre;

class Menus : public SuiteTest {
 protected:
  // The frame takes rows 5 to 16 at most, and columns 3 to 16.
  std::optional<int> Pick(const std::vector<std::string>& items, const Steps& steps) {
    std::optional<int> choice;
    EXPECT_TRUE(Run([&] { choice = ChooseItem(shared.display, items, {5, 3, 10, 16}); }, steps).returned);
    return choice;
  }

  static std::vector<std::string> Numbered(int count) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) items.push_back("item " + std::to_string(i));
    return items;
  }

  // A press and then a release; without the release a second click would look like a button still
  // held.
  static Step Click(int row, int col) { return {Mouse(row, col, Pointer::kLeft), Mouse(row, col, 0)}; }

  // Separators take up indexes 0 and 3, so the items that can be chosen are 1, 2 and 4, on rows 7,
  // 8 and 10.
  const std::vector<std::string> rocks = {Rule(10), "basalt", "Andesite", Rule(10), "Basanite"};
};

TEST_F(Menus, AShortMenuWrapsAndSkipsSeparators) {
  EXPECT_EQ(Pick(rocks, {Key::Space}), 1);
  EXPECT_EQ(Pick(rocks, {Key::Up, Key::Enter}), 4);
  // From 1 the steps go to 2, over the separator to 4, and round to 1 again.
  EXPECT_EQ(Pick(rocks, {Times(3, Key::Down), Key::Enter}), 1);
  EXPECT_EQ(Pick(rocks, {Type("b"), Key::Enter}), 4);
  // Letters match in either case and go on to the next match: b leads to 4, B back to 1, and x,
  // which nothing starts with, moves nothing.
  EXPECT_EQ(Pick(rocks, {Type("bBx"), Key::Enter}), 1);
  EXPECT_EQ(ScreenText().find("basalt"), std::string::npos);
}

TEST_F(Menus, ALongMenuScrollsAndStopsAtItsEnds) {
  EXPECT_EQ(Pick(Numbered(25),
                 {SeesAt(6, 16, "\x18"), SeesAt(7, 16, "\x08"), SeesAt(15, 16, "\x19"), Key::Up, Key::Enter}),
            0);
  // Down selects 1, and the first PgDn moves both window and selection by ten, to 11. The second
  // can move the window only five, to 15, where items 15 to 24 fill it, and the selection goes
  // along to 16.
  EXPECT_EQ(Pick(Numbered(25), {Key::Down, Key::PgDn, SeesAt(6, 5, "item 10"), Key::PgDn,
                                SeesAt(6, 5, "item 15"), Key::Enter}),
            16);
  EXPECT_EQ(Pick(Numbered(25), {Key::End, Key::Down, SeesAt(14, 16, "\x08"), Key::PgUp, Key::Enter}), 14);
}

TEST_F(Menus, OneItemOrNoneNeitherHangsNorCrashes) {
  const Step everyKey = {Key::Up,   Key::Down, Key::PgUp, Key::PgDn,
                         Key::Home, Key::End,  Type("a"), Key::Enter};
  EXPECT_EQ(Pick({"alone"}, {everyKey}), 0);
  EXPECT_EQ(Pick({}, {everyKey}), std::nullopt);
  EXPECT_EQ(Pick(std::vector(30, Rule(10)), {everyKey}), std::nullopt);
}

TEST_F(Menus, TheMouseWorksAMenuOnlyAfterAReset) {
  // Must come before MouseReset, as it shows that clicks are ignored until then.
  EXPECT_EQ(Pick(rocks, {Click(8, 6), Click(8, 6), Key::Enter}), 1);
  MouseReset();
  // The first click selects the item on row 8 and the second chooses it, without Enter.
  EXPECT_EQ(Pick(rocks, {Click(8, 6), Click(8, 6)}), 2);
  EXPECT_EQ(Pick(rocks, {Click(9, 6), Click(9, 6), Click(8, 40), Key::Enter}), 1);
  EXPECT_EQ(Pick(rocks, {Mouse(8, 6, Pointer::kRight)}), std::nullopt);
  EXPECT_EQ(Pick(Numbered(25), {Click(12, 16), Key::Enter}), 10);
  EXPECT_EQ(Pick(Numbered(25),
                 {Mouse(15, 16, Pointer::kLeft), TimePasses(), TimePasses(), Mouse(15, 16, 0), Key::Enter}),
            12);
  // The drag ends far outside the frame, yet the selection stops at the last item.
  EXPECT_EQ(Pick(Numbered(25),
                 {Mouse(7, 16, Pointer::kLeft), Mouse(24, 30, Pointer::kLeft), Mouse(24, 30, 0), Key::Enter}),
            24);
}

TEST_F(Menus, PicksAreNumberedInTheirOrder) {
  PickList picked;
  const auto pick = [&](const PickOptions& options, const Steps& steps) {
    Run([&] { picked = PickItems(shared.display, rocks, options); }, steps);
    return picked;
  };
  // Choosing Basanite again takes it out, and the later numbers close up: Andesite falls from 3 to
  // 2.
  EXPECT_THAT(pick({5, 3}, {Choose("Basanite"), Choose("basalt"), Choose("Andesite"), Choose("Basanite"),
                            Sees("  2 Andesite"), Key::Esc}),
              ElementsAre(1, 2));
  // Ins adds the items still missing, and the result is 1, 2, 4 although 4 was picked beforehand.
  EXPECT_THAT(pick({5, 3, 9, {4}}, {Sees("  1 Basanite"), Key::Ins, Key::Esc}), ElementsAre(1, 2, 4));
  // With a limit of one, basalt is refused while Andesite is picked.
  EXPECT_THAT(pick({5, 3, 1}, {Key::Ins, Key::Del, Choose("Andesite"), Choose("basalt"), Key::Esc}),
              ElementsAre(2));
}

TEST_F(Menus, ABoxIsCentredAndLosesNoText) {
  DrawMainFrame(shared, "Title");
  const std::string before = ScreenText();
  Run(
      [&] {
        Notify(shared.display, {"First line. ", "A second one follows "});
      },
      {SeesAt(11, 32, "\xBA First line.  \xBA"), SeesAt(12, 34, "A second "), SeesAt(13, 34, "one follows"),
       Do([] { EXPECT_EQ(AttrAt(15, 49), 0x08); }), Key::Enter});
  EXPECT_EQ(ScreenText(), before);
  // A word longer than the width is broken after a backslash, so no part of the path is lost.
  EXPECT_THAT(WrapText("C:\\LONG\\PATH.ROC is gone ", 9), ElementsAre("C:\\LONG\\", "PATH.ROC", "is gone "));
}

TEST_F(Menus, TheFrameShowsTheFileAndTheOptions) {
  shared.data.dataFileName = "D:\\A.ROC";
  shared.display.textLines = 30;
  DrawMainFrame(shared, "Brenlo");
  EXPECT_TRUE(
      RowText(2).starts_with("\xC9\xB9 Brenlo \xCC\xCD\xCD\xCD\xCD\xB5 Data File: D:\\A.ROC \xC6\xCD"));
  // The options stand on row 43 although textLines is 30, so the frame does not take that count as
  // it is.
  EXPECT_TRUE(RowText(43).starts_with("\xC8\xB5 Anhyd: N \xC6\xCD\xB5 Iron: 0 \xC6\xCD"));
}

}  // namespace
}  // namespace gorvan::test
