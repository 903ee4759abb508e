/*
 * Draws the diagrams without samples and checks that no text lies on a line, once in the pixels of
 * the screen and once in the characters a terminal would show. TextsOnLines does the first check
 * and names the texts at fault. ExpectNoTextOnALine does the second by comparing the picture with
 * a copy from which WithoutTexts has left out the letters. Both need a screen in graphics mode
 * with the plot complete.
 */
#include <cmath>
#include <set>

#include "discrim/diagram_family.h"
#include "platform/codepage.h"
#include "platform/hosts/terminal_picture.h"
#include "plot/diagram.h"
#include "plot/plot_screen.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using namespace discrim;

bool BesideALine(const Video& video, Point at) {
  for (const int x : {at.x - 1, at.x, at.x + 1}) {
    for (const int y : {at.y - 1, at.y, at.y + 1}) {
      // Looks at the pixel and its eight neighbours, so a letter that merely touches a line counts
      // too. Pixels of letters are passed over, or every letter would lie beside itself.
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
      // The text whose centre is nearest gets the blame, and the set names it once however many of
      // its pixels touch.
      texts.insert(std::ranges::min(video.letterings(), {}, distance).text);
    }
  }
  return texts;
}

using Picture = std::vector<std::u32string>;

Picture CharactersOf(const Video& video) {
  Picture rows;
  for (const auto& cells : PictureForTerminal(video, 24, 80).rows) {
    std::u32string& row = rows.emplace_back();
    for (const TerminalCell& cell : cells) row += cell.ch;
  }
  return rows;
}

// The same screen with its lines and text cells but without its texts.
Video WithoutTexts(const Video& video) {
  Video lines;
  lines.SetGraphicsMode(*video.graphics(), video.rows(), video.columns());
  lines.palette = video.palette;
  for (int row = 1; row <= video.rows(); ++row)
    std::ranges::copy(video.Row(row), lines.Cells(row, 1, 80).begin());
  for (int x = 0; x < video.graphics()->width; ++x) {
    for (int y = 0; y < video.graphics()->height; ++y) {
      // Letter pixels are not copied and stay unlit, so a line is also missing where a letter had
      // covered it.
      if (!video.IsLetterPixel({x, y})) lines.SetPixel({x, y}, video.Pixel({x, y}));
    }
  }
  return lines;
}

// U+2800 is the Braille pattern without dots, hence the strict comparison: an empty cell is no
// line.
constexpr bool HasDots(char32_t ch) { return ch > 0x2800 && ch <= 0x28FF; }

std::string AsText(const Picture& picture) {
  std::string text;
  for (const std::u32string& row : picture) {
    for (const char32_t ch : row) text += HasDots(ch) ? '#' : FromUnicode(ch).value_or('?');
    text += '\n';
  }
  return text;
}

// Every cell that has dots of a line shows them, whatever texts were placed around them.
void ExpectNoTextOnALine(const Video& video) {
  const Picture shown = CharactersOf(video);
  const Picture lines = CharactersOf(WithoutTexts(video));
  int covered = 0;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    for (std::size_t col = 0; col < lines[row].size(); ++col) {
      // A text takes whole character cells in the terminal, so it can hide dots of a line it does
      // not touch on the screen.
      if (HasDots(lines[row][col]) && !HasDots(shown[row][col])) ++covered;
    }
  }
  EXPECT_EQ(covered, 0) << AsText(shown) << AsText(lines);
}

using FieldLabels = SuiteTest;

TEST_F(FieldLabels, KeepOffTheLines) {
  // The look comes only after "Dump plot" shows, when the plot is finished. The script then ends
  // with the plot still up, so every diagram gets a run of its own.
  const Step look = {Type("y"), Sees("Dump plot"), Do([&] {
                       EXPECT_THAT(TextsOnLines(machine.video), testing::IsEmpty());
                       ExpectNoTextOnALine(machine.video);
                     })};
  for (const DiagramFamily& family :
       {TraceDiagrams(), MajorDiagrams(), GranitoidDiagrams(), ManiarPiccoliDiagrams(), MiscDiagrams()}) {
    for (int item = 0; const Diagram& diagram : family.diagrams) {
      SCOPED_TRACE(diagram.menuText);
      Run([&] { FamilyMenu(shared, family); }, {Times(item++, Key::Down), Key::Enter, look});
    }
  }
  // These two sections belong to field files outside the five families, so they are drawn directly
  // instead of through a menu.
  for (const PlotRecord& plot : {PlotRecord{.fieldFile = "ostrel1.dat", .fieldKey = "Dunmel2"},
                                 {.fieldFile = "calund.dat", .fieldKey = "QAPF"}}) {
    SCOPED_TRACE(plot.fieldKey);
    Run([&] { ShowTernaryPlot(shared, plot, {}); }, {look});
  }
}

}  // namespace
}  // namespace gorvan::test
