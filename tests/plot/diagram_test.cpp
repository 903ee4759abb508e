/*
 * Draws X-Y and triangular plots with scripted keys and checks them twice, by the coloured dots on
 * the screen and by the drawing that is saved as a PIC file and decoded again. Draw ties this
 * together: it plots, lets FindSymbols fill symbols while the plot is in view, runs the test's own
 * steps, then saves and decodes. Samples have to be added beforehand, since points are matched to
 * them by position. Further tests cover field files, the read-out, printing and resources that
 * cannot be had.
 */
#include "plot/diagram.h"

#include <bit>
#include <cmath>

#include "console/dos.h"
#include "core/data/recalculation.h"
#include "platform/font.h"
#include "plot/pic_writer.h"
#include "plot/plot_screen.h"
#include "support/pic_decoder.h"
#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kFilledBox = 6;

class Diagram : public SuiteTest {
 protected:
  Diagram() { InitPlotGraphics(shared); }

  void AddSamples(int count) {
    for (int i = 1; i <= count; ++i) AddSample(shared.data, "S" + std::to_string(i)).symbol = kFilledBox;
  }

  // Draws the plot, notes where the samples' colour is on the screen, and saves the plot.
  template <typename Position>
  PicPicture Draw(const PlotRecord& plot, const std::vector<Position>& points, const Step& look = Steps{}) {
    const auto show = [&] {
      if constexpr (std::is_same_v<Position, XY>) {
        ShowXYPlot(shared, plot, points);
      } else {
        ShowTernaryPlot(shared, plot, points);
      }
    };
    Run(show, {Type("nMy title"), Key::Enter, Do([&] { FindSymbols(); }), look, Type("nps"), SaveAs("PLOT")});
    const PicPicture picture = DecodePic(ReadFile("PLOT.PIC"));
    RemoveFile("PLOT.PIC");
    return picture;
  }

  void FindSymbols() {
    symbols.clear();
    const auto inked = [&](int x, int y) { return machine.video.Pixel({x, y}) == 12; };
    for (int x = 0; x < 640; ++x) {
      for (int y = 0; y < 480; ++y) {
        // The dot and those three off on one diagonal must be coloured, which in a box of 7 by 7
        // holds for the middle alone. Columns are scanned in turn, so symbols are ordered from
        // left to right.
        if (inked(x - 3, y - 3) && inked(x + 3, y + 3) && inked(x, y)) symbols.push_back({x, y});
      }
    }
  }

  std::vector<Point> symbols;
};

// In the default mode the X-Y box is 70 to 609 by 63 to 451; in the file 600 to 2900 by 270 to 2041.
TEST_F(Diagram, APointLandsWhereItsAxesSay) {
  AddSamples(1);
  PicPicture picture =
      Draw<XY>({.x = LinearAxis("SiO2", 40, 80, 5), .y = LinearAxis("K2O", 0, 8, 1)}, {{50, 6}});
  // 50 lies a quarter of the way from 40 to 80, and a quarter of 539 dots is 135; 6 of 8 is three
  // quarters of 388, or 291. The file takes the same shares of 2300 and 1771.
  EXPECT_THAT(symbols, ElementsAre(Point{70 + 135, 63 + 291}));
  EXPECT_EQ(picture.polygons.at(0).Middle(), (Point{600 + 575, 270 + 1328}));
  EXPECT_EQ(picture.Find("50").at, (Point{600 + 575, 225}));
  EXPECT_EQ(picture.Find("6").at, (Point{540, 270 + 1328}));
  EXPECT_EQ(picture.Find("SiO2").at, (Point{1750, 158}));
  EXPECT_EQ(picture.Find("K2O").direction, 1);

  // Points on a logarithmic axis are handed over as logarithms: 100 becomes 2, two thirds of the
  // way from 1 to 1000.
  picture = Draw<XY>({.x = LogAxis("Zr", 1, 1000), .y = LogAxis("Y", 0.1F, 10), .caption = "Fig 3"},
                     {{SafeLog10(100), SafeLog10(1)}},
                     {Sees("\n1000\n"), Sees("\n.1\n"), Sees(" My title       Fig 3")});
  EXPECT_THAT(symbols, ElementsAre(Point{70 + 359, 63 + 194}));
  EXPECT_EQ(picture.polygons.at(0).Middle(), (Point{600 + 1533, 270 + 885}));
  EXPECT_EQ(picture.Find("My title     Fig 3").at, (Point{400, 2086}));
}

// The triangle is 50 to 575 by 42 to 437; in the file 600 to 2541 by 270 to 1951.
TEST_F(Diagram, ACompositionLandsWhereItsSharesSay) {
  AddSamples(1);
  const PicPicture picture =
      Draw<Ternary>({.leftLabel = "A", .apexLabel = "F", .rightLabel = "M"}, {{10, 20, 70}});
  // The shares are left, apex and right. The height is the apex share, 0.2 of 395; the way across
  // is the right share and half the apex share, 0.8 of 525.
  EXPECT_THAT(symbols, ElementsAre(Point{50 + 420, 42 + 79}));
  EXPECT_EQ(picture.polygons.at(0).Middle(), (Point{600 + 1552, 270 + 336}));
  EXPECT_EQ(picture.lines.at(0).points.at(0), (Point{2541, 270}));
  EXPECT_EQ(picture.Find("M").at, (Point{2541, 225}));
}

TEST_F(Diagram, LeavesOutWhatCannotOrShouldNotBePlotted) {
  AddSamples(7);
  shared.data.sampleHeaders[1].plotFlag = false;
  // In logarithms the x axis runs from -30 to 10 like the other, so 5, -25 lies inside and 5, -30
  // on the frame. The second sample is switched off, so each list has one point to plot until
  // plotOnAxes adds its last.
  PlotRecord plot{.x = LogAxis("x", 1e-30F, 1e10F), .y = LinearAxis("y", -30, 10, 1)};
  const std::vector<XY> points = {{5, -25},      {2, 2},  {kMissing, 5}, {NAN, 5},
                                  {5, INFINITY}, {11, 5}, {5, -30}};
  // Three times -1 would divide into shares of a third each, so looking at the shares alone is not
  // enough to leave it out.
  const std::vector<Ternary> shares = {{1, 1, 1},   {1, 2, 1},    {0, 0, 0}, {2, -1, 3},
                                       {NAN, 1, 1}, {-1, -1, -1}, {1, 1, 0}};
  for (const std::size_t expected : {1, 2}) {
    EXPECT_EQ(Draw(plot, points).polygons.size(), expected);
    EXPECT_EQ(symbols.size(), expected);
    EXPECT_EQ(Draw(plot, shares).polygons.size(), expected);
    plot.plotOnAxes = true;
  }
}

TEST_F(Diagram, ASampleLessThanAPixelFromTheFrameIsNotOnIt) {
  AddSamples(3);
  const PlotRecord plot{.x = LinearAxis("x", 0, 3000, 500), .y = LinearAxis("y", 0, 1, 0.1F)};
  // 0.1 of 3000 is about a fiftieth of a dot on the screen, so a check of rounded positions would
  // take the point for one on the frame.
  EXPECT_EQ(Draw<XY>(plot, {{0.1F, 0.5F}, {2999.9F, 0.5F}, {1000, 1e-5F}}).polygons.size(), 3U);
  EXPECT_EQ(symbols.size(), 3U);
  // In float 1e9 + 2 is 1e9, so a share can come out as exactly 1 although the other two are above
  // zero.
  EXPECT_EQ(Draw<Ternary>({}, {{1, 1e-5F, 1}, {1e9F, 1, 1}, {1, 1e9F, 1}}).polygons.size(), 3U);
  EXPECT_EQ(symbols.size(), 3U);
}

TEST_F(Diagram, ASymbolInThePlotColourDoesNotInheritItsNeighbours) {
  AddSamples(2);
  shared.data.sampleHeaders[1].colour = shared.display.plotColour;
  const PicPicture picture = Draw<Ternary>({}, {{1, 1, 1}, {1, 2, 1}});
  EXPECT_EQ(picture.polygons.at(0).colour, 12);
  // A PIC colour holds until the next one is set, so the second box would stay 12 if its own were
  // not written out.
  EXPECT_EQ(picture.polygons.at(1).colour, shared.display.picColour);
}

TEST_F(Diagram, ANameThatHasNoRoomOnTheRightOfItsSymbolStandsOnTheLeft) {
  for (const char* name : {"with room", "without room"}) AddSample(shared.data, name).nameFlag = true;
  const auto middleOf = [&](const char* name) {
    return std::ranges::find(machine.video.letterings(), name, &Lettering::text)->centre.x;
  };
  const Step look = Do([&] {
    const auto halfWidth = [&](const char* name) { return FontTextWidth(shared.plotFonts[0], name) / 2; };
    // The symbols stand at a tenth and nine tenths of 539 dots, 54 and 485, and reach 3 dots to
    // each side, which the names must clear. A lettering gives its centre, hence the half widths.
    EXPECT_GT(middleOf("with room") - halfWidth("with room"), 70 + 54 + 3);
    EXPECT_LT(middleOf("without room") + halfWidth("without room"), 70 + 485 - 3);
  });
  const PicPicture picture =
      Draw<XY>({.x = LinearAxis("x", 0, 10, 1), .y = LinearAxis("y", 0, 10, 1)}, {{1, 5}, {9, 5}}, look);
  EXPECT_EQ(picture.Find("with room").at.x, 600 + 230 + 30);
  EXPECT_EQ(picture.Find("without room").at.x, 600 + 2070 - 30);
  EXPECT_EQ(picture.Find("without room").align, static_cast<int>(PicAlign::Right));
}

// A bare stem would read as a small l, and "AII" as "All".
TEST_F(Diagram, TheCapitalIHasSerifsInEveryPlotFont) {
  for (const char* file : {"C:\\HELVE.FON", "C:\\COURA.FON", "C:\\COURB.FON", "C:\\COURE.FON"}) {
    const auto fonts = DecodeFonts(ReadFile(file));
    ASSERT_TRUE(fonts) << file;
    for (const Font& font : *fonts) {
      std::vector<int> widths;
      for (const std::uint16_t row : font['I'].rows) {
        // The bits set are the inked dots of a row. Blank rows are skipped, so the first and last
        // widths belong to the letter's own ends.
        if (row != 0) widths.push_back(std::popcount(row));
      }
      ASSERT_GE(widths.size(), 3U) << file;
      EXPECT_GT(widths.front(), widths[widths.size() / 2]) << file;
      EXPECT_GT(widths.back(), widths[widths.size() / 2]) << file;
    }
  }
}

TEST_F(Diagram, DrawsTheFieldsOfItsKey) {
  AddSamples(1);
  // 2,1 announces two points and one text. After a comma a number may follow on the next line,
  // what stands behind the third number is ignored, and a comma within quotes belongs to the text.
  WriteFile("C:\\f.dat",
            "Other\n1,0\n0,0,0\nMine\n2,1\n0,0,0 ; see Streckeisen, 1976\n10,\n10,2, after a comma, "
            "1985\n\"A, B\",5,10,9\n");
  const PicPicture picture = Draw<XY>({.x = LinearAxis("x", 0, 10, 1),
                                       .y = LinearAxis("y", 0, 10, 1),
                                       .fieldFile = "f.dat",
                                       .fieldKey = "Mine"},
                                      {{2, 7}}, Sees("A, B"));
  EXPECT_THAT(picture.lines.back().points, ElementsAre(Point{600, 270}, Point{2900, 2041}));
  EXPECT_EQ(picture.Find("A, B").at, (Point{1750, 2041}));
}

TEST_F(Diagram, SaysWhenItsFieldsCannotBeHad) {
  const auto show = [&] { ShowTernaryPlot(shared, {.fieldFile = "f.dat", .fieldKey = "Mine"}, {}); };
  const Ending ending = Run(show, {Type("y")});
  EXPECT_EQ(ending.exitCode, 3);
  EXPECT_EQ(ending.message, "C:\\f.dat not found!");
  for (const char* file : {"mine\n0,0\n", "Mine\n2,0\n0,0,0\n", "Mine\n1,0\n0,x,0\n", "Mine\n1,0\n0,0,11\n",
                           "Mine\n1,0\n-0,4,0,0\n", "Mine\n0,1\n\"A\",0,5,0,0\n", "Mine\n1,0,0\n0,0,0\n"}) {
    // The faults include a key in the wrong case, fewer points than announced and a letter for a
    // number. Unlike a missing file, which ends the program, they give a message and the plot
    // function returns.
    WriteFile("C:\\f.dat", file);
    EXPECT_TRUE(Run(show, {Type("y"), Sees("\"Mine\""), Sees("C:\\f.dat, line"), Key::Enter}).returned)
        << file;
  }
}

TEST_F(Diagram, TheReadOutCyclesThroughThePlottedSamples) {
  AddSamples(3);
  shared.data.sampleHeaders[0].rockType = "basalt";
  // The second sample lies beyond the x axis, 9 against 3, and is passed over. The chosen symbol
  // blinks, so one is seen at first and two later. The key x does not step, and a space after S3
  // leads round to S1.
  const std::vector<XY> points = {{2, 5}, {9, 5}, {1, 2.5F}};
  const auto symbolsShown = [&](std::size_t count) {
    return Do([&, count] {
      FindSymbols();
      EXPECT_EQ(symbols.size(), count);
    });
  };
  Run([&] { ShowXYPlot(shared, {.x = LogAxis("x", 1, 1000), .y = LinearAxis("y", 0, 10, 1)}, points); },
      {Type("yy"), SeesAt(30, 1, "S1: basalt X:100.00  Y:5.00"), SeesAt(30, 67, "(Space or Esc)"),
       symbolsShown(1), TimePasses(), symbolsShown(2), Key::Space, Sees("S3:  X:10.00  Y:2.50"), Type("x "),
       Sees("S1: "), Type("q"), symbolsShown(2), Sees("Dump plot to printer")});
}

TEST_F(Diagram, CancellingWritesNothingAndSavingReplacesAFileWhole) {
  const auto show = [&] { ShowTernaryPlot(shared, {}, {}); };
  EXPECT_TRUE(Run(show, {Key::Esc}).returned);
  EXPECT_TRUE(Run(show, {Type("n"), Key::Esc}).returned);
  EXPECT_TRUE(Run(show, {Type("yp"), Key::Esc, Type("l"), Key::Esc}).returned);
  EXPECT_EQ(CountFiles("*.*"), 0);

  // So long that a plot written over its beginning would leave old bytes behind it.
  WriteFile("OLD.PIC", std::string(100'000, 'x'));
  Run(show, {Type("yps"), Open("OLD.PIC"), Type("y")});
  EXPECT_EQ(ReadFile("OLD.PIC").substr(17, 11), std::string("\xB0\xAC\0\x3C\0\x5A\xA0\x09\xED\x01\x0E", 11));
  EXPECT_NO_THROW(DecodePic(ReadFile("OLD.PIC")));
}

TEST_F(Diagram, DumpsGoToTheConfiguredPortAndFailuresAreShown) {
  const auto show = [&] { ShowTernaryPlot(shared, {}, {}); };
  // Not the first port, so that a dump sent to a fixed one would show up in Printed(1).
  shared.display.printerPortNumber = 2;
  Run(show, {Type("ydhm")});
  EXPECT_TRUE(Printed(2).starts_with("\033*t150R"));
  Run(show, {Type("yde"), Sees("top of the page"), Key::Space});
  EXPECT_TRUE(Printed(2).ends_with("\r\n\f"));
  EXPECT_EQ(Printed(1), "");

  UnplugPrinter(2);
  for (const char* keys : {"ydhs", "yde "}) Run(show, {Type(keys), Sees("Printer Error!"), Key::Enter});
  shared.display.printerPortNumber = 0;
  EXPECT_TRUE(Run(show, {Type("yd")}).returned);
}

TEST_F(Diagram, NeedsItsSymbolsItsFontAndGraphics) {
  shared.display.screenMode = 0;
  EXPECT_TRUE(
      Run([&] { ShowTernaryPlot(shared, {}, {}); }, {Sees("cannot show graphics"), Key::Enter}).returned);

  WriteFile("C:\\HELVE.FON", ReadFile("C:\\HELVE.FON").substr(0, 9000));
  EXPECT_EQ(Run(InitPlotGraphics, {Sees("HELVE   .FON is not present!!"), Key::Enter}).exitCode, 2);
  // The font is still cut short here, so the symbols are asked for before it. Both are still bad
  // when mode 3 is set, yet the message is about graphics, so the mode is checked before either.
  WriteFile("C:\\GV-SYM.BIN", std::string(734, '\1'));
  EXPECT_EQ(Run(InitPlotGraphics, {Sees("GV-SYM.BIN is not present!!"), Key::Enter}).exitCode, 2);
  shared.display.screenMode = 3;
  const Ending ending = Run(InitPlotGraphics, {Key::Enter});
  EXPECT_EQ(ending.exitCode, 1);
  EXPECT_THAT(ending.message, HasSubstr("MSHERC.COM"));
}

}  // namespace
}  // namespace gorvan::test
