#include <cmath>
#include <set>

#include "discrim/diagram_family.h"
#include "plot/diagram.h"
#include "plot/plot_screen.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using namespace discrim;

bool BesideALine(const Video& video, Point at) {
  for (const int x : {at.x - 1, at.x, at.x + 1}) {
    for (const int y : {at.y - 1, at.y, at.y + 1}) {
      if (video.Pixel({x, y}) != 0 && !video.IsLetterPixel({x, y})) return true;
    }
  }
  return false;
}

// The texts nearest to the places where a letter meets a boundary, a tick or the frame.
std::set<std::string> TextsOnLines(const Video& video) {
  std::set<std::string> texts;
  for (int x = 0; x < video.graphics()->width; ++x) {
    for (int y = 0; y < video.graphics()->height; ++y) {
      if (!video.IsLetterPixel({x, y}) || !BesideALine(video, {x, y})) continue;
      const auto distance = [&](const Lettering& text) {
        return std::hypot(text.centre.x - x, text.centre.y - y);
      };
      texts.insert(std::ranges::min(video.letterings(), {}, distance).text);
    }
  }
  return texts;
}

using FieldLabels = SuiteTest;

TEST_F(FieldLabels, KeepOffTheLines) {
  const Step look = {Type("y"), Sees("Dump plot"),
                     Do([&] { EXPECT_THAT(TextsOnLines(machine.video), testing::IsEmpty()); })};
  for (const DiagramFamily& family :
       {TraceDiagrams(), MajorDiagrams(), GranitoidDiagrams(), ManiarPiccoliDiagrams(), MiscDiagrams()}) {
    for (int item = 0; const Diagram& diagram : family.diagrams) {
      SCOPED_TRACE(diagram.menuText);
      Run([&] { FamilyMenu(shared, family); }, {Times(item++, Key::Down), Key::Enter, look});
    }
  }
  for (const PlotRecord& plot : {PlotRecord{.fieldFile = "ostrel1.dat", .fieldKey = "Dunmel2"},
                                 {.fieldFile = "calund.dat", .fieldKey = "QAPF"}}) {
    SCOPED_TRACE(plot.fieldKey);
    Run([&] { ShowTernaryPlot(shared, plot, {}); }, {look});
  }
}

}  // namespace
}  // namespace gorvan::test
