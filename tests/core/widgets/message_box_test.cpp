#include "core/widgets/message_box.h"

#include "console/screen.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

class Boxes : public SuiteTest {};

// An import may have much to tell: the box rises until it ends above the status line, and its last line,
// which says what to do, is always shown.
TEST_F(Boxes, ALongBoxRisesToEndAboveTheLastRow) {
  const int rows = shared.display.textLines;
  for (const int count : {3, 15, rows - 4, rows + 5}) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("Lines of kind " + std::to_string(i) + ":");
    Steps steps{Sees("Lines of kind 1:"), Sees("Press any key to continue")};
    if (count <= rows - 4) steps.push_back(Sees("Lines of kind " + std::to_string(count) + ":"));
    PrintAt("status", rows, 3, 7);
    PrintAt("above", 2, 3, 7);
    steps.push_back(SeesAt(rows, 3, "status"));
    steps.push_back(Key::Enter);
    Run([&] { ReportProblem(shared.display, lines); }, steps);
    EXPECT_EQ(RowText(2).substr(2, 5), "above") << "what the box covered comes back";
  }
}

}  // namespace
}  // namespace gorvan::test
