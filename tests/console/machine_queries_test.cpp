/*
 * Sets up the simulated machine through the fixture's machine.hardware and compares what the query
 * functions answer with fixed values. The mouse and expanded memory tests depend on call order,
 * since each step reads state that an earlier one left behind.
 */
#include <numeric>

#include "console/dos.h"
#include "console/equipment.h"
#include "console/expanded_memory.h"
#include "console/mouse.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using MachineQueries = SuiteTest;

TEST_F(MachineQueries, EveryAdapterIsToldByItsReplies) {
  using Ega = AdapterReplies::EgaInfo;
  constexpr auto kNo = std::nullopt;
  // Each row gives the replies and the code that DetectAdapter must derive from them, so the order
  // of the fields matters; an empty set of replies still yields a code, 7.
  const std::pair<AdapterReplies, int> cases[] = {
      {{true, false, false, kNo, kNo}, 1},
      {{true, true, false, kNo, kNo}, 2},
      {{false, false, false, kNo, kNo}, 3},
      {{true, false, false, kNo, Ega{false, 11}}, 4},
      {{false, false, false, kNo, Ega{true, 9}}, 5},
      {{true, false, false, 8, Ega{}}, 6},
      {{}, 7},
      {{false, false, false, 0x0B, kNo}, 8},
      {{false, false, false, 0x0C, kNo}, 9},
      {{false, false, false, kNo, Ega{true, 7}}, 10},
      {{false, false, false, 7, Ega{}}, 11},
  };
  for (const auto& [replies, code] : cases) {
    machine.hardware.adapter = replies;
    EXPECT_EQ(static_cast<int>(DetectAdapter()), code);
  }
}

TEST_F(MachineQueries, FileNames) {
  for (const char* name : {"A:ROCKS.ROC", "\\DATA\\ROCKS.ROC", "V1.0\\A.B", "LONGERTHAN8.ROCK"})
    EXPECT_TRUE(ValidFileName(name)) << name;
  for (const char* name :
       {"", "ROCKS..ROC", ".ROC", "A\\\\B", "AB:C", "1:A", "R*.ROC", "DATA\\", "A B", "A/B", "A\\.B"}) {
    EXPECT_FALSE(ValidFileName(name)) << name;
  }
  const FileSpec parts = SplitFileSpec("C:\\DATA\\ROCKS.ROC");
  EXPECT_EQ(parts.drive + '|' + parts.path + '|' + parts.name + '|' + parts.extension,
            "C:|\\DATA\\|ROCKS|.ROC");
  // The extension is looked for behind the last backslash, so the dot in V1.0 is left alone. A
  // bare name also gains a drive and directory, here D:\.
  EXPECT_EQ(WithExtension("C:\\V1.0\\BAS.ROC", ".NOR"), "C:\\V1.0\\BAS.NOR");
  EXPECT_EQ(WithExtension("ROCKS", ".NOR"), "D:\\ROCKS.NOR");
}

TEST_F(MachineQueries, ExpandedMemoryHoldsAnArray) {
  std::vector<int> numbers(10'000);
  std::iota(numbers.begin(), numbers.end(), 0);
  const int handle = EmsStoreArray(numbers.data(), sizeof(int), numbers.size());
  // 10,000 ints of 4 bytes take 40,000 bytes, which is 2.44 pages of 16 KB, so a third page is
  // needed.
  EXPECT_EQ(EmsHandlePages(handle), 3);
  EXPECT_EQ(EmsFreePages(), EmsTotalPages() - 3);

  int element = 0;
  // Elements count from 1: number 5000 holds 4999, and writing it to element 1 changes the front
  // of the array once it is loaded back.
  EmsGetElement(std::as_writable_bytes(std::span(&element, 1)), 5000, handle);
  EXPECT_EQ(element, 4999);
  EmsPutElement(std::as_bytes(std::span(&element, 1)), 1, handle);
  EmsLoadArray(std::as_writable_bytes(std::span(numbers)), handle);
  EXPECT_EQ(numbers.front(), 4999);
  EXPECT_TRUE(EmsMapPage(4, handle).empty());
  EXPECT_EQ(EmsLastStatus(), EmsStatus::BadPage);
  EmsRelease(handle);
  EXPECT_EQ(EmsFreePages(), EmsTotalPages());

  machine.hardware.expandedPages = 0;
  EXPECT_EQ(EmsVersion() + EmsAllocate(1), 0);
  EXPECT_EQ(EmsLastStatus(), EmsStatus::NoManager);
}

TEST_F(MachineQueries, TheMouseAnswersOnlyAfterAReset) {
  const auto move = [&] { Run([&] { machine.Idle(); }, {Mouse(20, 70, Pointer::kLeft)}); };
  move();
  EXPECT_EQ(MouseState().buttons + MouseStateSize(), 0U);

  ASSERT_TRUE(MouseReset());
  std::vector<std::byte> state(MouseStateSize());
  // A buffer one byte short is refused. The state is saved before the window and the move, so that
  // restoring it brings x back to 0.
  EXPECT_FALSE(MouseSaveState(std::span(state).subspan(1)));
  EXPECT_TRUE(MouseSaveState(state));
  MouseWindow({1, 1, 10, 80});
  move();
  // The pointer was sent to row 20, but the window ends at row 10 and holds it there.
  EXPECT_EQ(CellUnder(MouseState()).row, 10);
  EXPECT_EQ(MouseButtonPresses(MouseButton::Left).count, 1);
  // Reading the presses clears their count, so the second call finds none.
  EXPECT_EQ(MouseButtonPresses(MouseButton::Left).count, 0);
  EXPECT_TRUE(MouseRestoreState(state));
  EXPECT_EQ(MouseState().x, 0);
}

}  // namespace
}  // namespace gorvan::test
