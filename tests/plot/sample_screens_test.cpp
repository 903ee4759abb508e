/*
 * Sends scripted keys through the sample choice screen and the symbol legend, then checks what
 * they leave behind in the sample headers, in a saved picture and in video memory. The steps of a
 * script run in order, so a Sees has to stand at the point where its text is on the screen. Run's
 * result tells whether the screen was left by its own return.
 */
#include "plot/legend.h"
#include "plot/plot_screen.h"
#include "plot/sample_choice.h"
#include "support/pic_decoder.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using SampleScreens = SuiteTest;

TEST_F(SampleScreens, FlagsAreSetForAllForGroupsAndForPicks) {
  for (const char* rock : {"basalt", "tuff", "basalt"})
    AddSample(shared.data, "S" + std::to_string(shared.data.sampleCount())).rockType = rock;
  shared.data.sampleHeaders[1].symbol = 9;
  // Adds an Esc to the script, then writes one letter for each sample; N wins over P because
  // nameFlag is tested first. The flags stay set between calls, so the order of the checks
  // matters: the T and F expected in the third follow from the "P-P" left by the second.
  const auto flags = [&](const Steps& steps) {
    EXPECT_TRUE(Run(ChooseSamplesToPlot, {steps, Key::Esc}).returned);
    std::string text;
    for (const SampleHeader& header : shared.data.sampleHeaders)
      text += header.nameFlag ? 'N' : header.plotFlag ? 'P' : '-';
    return text;
  };
  EXPECT_EQ(flags({Choose("Reset all"), Key::Esc}), "PPP");
  EXPECT_EQ(flags({Choose("Reset all"), Type("xd"), Choose("Rock Type"), Choose("basalt"), Type("p")}),
            "P-P");
  EXPECT_EQ(flags({Choose("Rock Type"), Sees("basalt                   3        12       T"),
                   Sees("tuff                     9        12       F"), Key::Esc, Choose("Individual"),
                   Choose("S2"), Key::Esc, Type("D")}),
            "P--");
  EXPECT_EQ(flags({Key::End, Key::Up, Key::Up, Key::Enter, Sees("Symbol Names"), Choose("Open Down"),
                   Sees("sample names"), Type("p")}),
            "PN-");
}

TEST_F(SampleScreens, TheLegendPagesThroughAnyNumberOfRockTypes) {
  // With 60 names to a page, 181 types make three full pages and a fourth that holds a single
  // name.
  for (int i = 1; i <= 181; ++i) AddSample(shared.data, "S").rockType = "rock " + std::to_string(i);
  const Ending ending =
      Run([&] { ShowSymbolLegend(shared); },
          {Choose("Rock Types"), Sees("rock 60\n"), SeesNo("rock 61"), Type("pl"), SaveAs("PAGE"),
           Sees("rock 61\n"), Type("cc"), Sees("rock 181\n"), Type("c"), Key::Esc});
  EXPECT_TRUE(ending.returned);
  const PicPicture page = DecodePic(ReadFile("PAGE.PIC"));
  EXPECT_EQ(page.texts.size(), 60U);
  EXPECT_EQ(page.Find("rock 22").at, (Point{120 + 1066 + 60, 2131 - 77 - 45}));
  EXPECT_EQ(page.polygons.at(0).points.at(0), (Point{120 - 28, 2131 + 12}));
}

TEST_F(SampleScreens, ASymbolsFirstCellIsItsTopRightPixel) {
  WriteFile("C:\\GV-SYM.BIN", '\1' + std::string(734, '\0'));
  InitPlotGraphics(shared);
  PlotScreen(shared).DrawPlotSymbol({100, 100}, 1, 4);
  EXPECT_EQ(machine.video.Pixel({103, 103}), 4);
}

}  // namespace
}  // namespace gorvan::test
