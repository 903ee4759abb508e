/*
 * Draws the frame of an XY diagram with ticks, numbers and titles, on the screen or into a .PIC
 * file, and returns the projection that places samples inside it. The ticks come from ScaleOf and
 * are drawn by DrawTicks, which hands back the numbers for the caller to write. The screen version
 * fits its box to the font and the Y numbers and thins out crowded numbers; the .PIC version has a
 * fixed box and writes them all.
 */
#include "plot/xy_axes.h"

#include <algorithm>
#include <array>

#include "console/rounding.h"
#include "console/text.h"
#include "plot/ticks.h"

namespace gorvan {
namespace {

// By TickKind: fraction, whole, plain, five, ten, hundred, log minor, decade.
using TickLengths = std::array<int, 8>;

// Indexed by the value of TickKind, so the order must follow that enum.
constexpr TickLengths kScreenYTicks = {4, 8, 8, 10, 14, 18, 7, 15};
constexpr TickLengths kPicTicks = {15, 20, 20, 30, 40, 50, 30, 60};

// The kinds that matter most on a linear axis grow with the font's ascent; fractions and
// logarithmic ticks keep a fixed length.
TickLengths ScreenXTicks(int a) {
  return {4, Nearest(0.5 * a), Nearest(0.6 * a), a, Nearest(1.1 * a), Nearest(1.25 * a), 5, 10};
}

enum class Side { X, Y };

// Draws the ticks of one axis on both edges of the box, and returns what is to be written beside them.
std::vector<AxisNumber> DrawTicks(Surface& surface, const PlotBox& box, Side side, const Scale& scale,
                                  const TickLengths& lengths, Device device) {
  const int length = side == Side::X ? box.Width() : box.Height();
  const auto tickLine = [&](int along, int from, int to) {
    surface.MoveTo(side == Side::X ? Point{box.left + along, from} : Point{from, box.bottom + along});
    surface.LineTo(side == Side::X ? Point{box.left + along, to} : Point{to, box.bottom + along}, kFramePen);
  };
  // The edge where the numbers go and the one opposite.
  const auto [near, far] = side == Side::X ? std::pair(box.bottom, box.top) : std::pair(box.left, box.right);

  for (const Tick& tick : scale.ticks) {
    const int at = OffsetOf(tick, length, device);
    const int tickLength = lengths[static_cast<int>(tick.kind)];
    // Both ticks point into the box: up or right from the near edge, down or left from the far
    // one.
    tickLine(at, near, near + tickLength);
    tickLine(at, far, far - tickLength);
  }
  return NumbersOf(scale, length, device);
}

template <typename Measure>
int WidestLabel(const Scale& scale, Measure measure) {
  int widest = std::max(measure(scale.lowLabel), measure(scale.highLabel));
  for (const Tick& tick : scale.ticks) widest = std::max(widest, measure(tick.label));
  return widest;
}

std::string TitleLine(const PlotScreen& screen, const PlotRecord& plot, const PlotTitle& title) {
  const std::string fileName = title.printName ? TrimBoth(screen.shared().data.dataFileName) + ' ' : "";
  // Cut to 80 characters before trimming, so a long caption loses its end and a missing one leaves
  // no trailing blanks.
  return TrimRight(LeftPart(fileName + ' ' + title.title + Blanks(7) + TrimBoth(plot.caption), 80));
}

}  // namespace

Projection ScreenXYAxes(PlotScreen& screen, const PlotRecord& plot, const PlotTitle& title) {
  const auto [a, w] = screen.fontInfo();
  const FontInfo layout = screen.layoutInfo();
  const auto width = [&](const std::string& text) { return screen.TextWidth(text); };
  // Needed before the box exists, since its labels help to set the left margin. With an average
  // width of 8, numbers taking 60 with their gap and an ascent of 10, the margin is 72 and not 56.
  const Scale yScale = ScaleOf(plot.y, Device::Screen);
  const int yNumbersWidth = WidestLabel(yScale, width) + w;

  // The left margin grows where long numbers would run into the Y title.
  const PlotBox box{.left = std::max(7 * layout.avgWidth, yNumbersWidth + a + 2),
                    .right = screen.maxX() - 3 * layout.avgWidth,
                    .bottom = Nearest(4.5 * layout.ascent),
                    .top = screen.maxY() - 2 * layout.ascent};
  screen.Rectangle(box);

  const auto xNumbers =
      DrawTicks(screen, box, Side::X, ScaleOf(plot.x, Device::Screen), ScreenXTicks(a), Device::Screen);
  // Neighbouring numbers must leave the width of a blank between them.
  for (const AxisNumber& number :
       Legible(xNumbers, [&](const std::string& text) { return width(text) + screen.TextWidth(" "); })) {
    screen.DrawPlotText(number.text, {box.left + number.at - width(number.text) / 2, box.bottom - a / 2});
  }
  const std::string xTitle = TrimBoth(plot.x.label);
  // Half of what the title leaves of the width goes before it, which centres it under the box.
  screen.DrawPlotText(xTitle,
                      {box.left + (box.Width() - width(xTitle)) / 2, box.bottom - WholePart(1.75 * a)});

  const auto yNumbers = DrawTicks(screen, box, Side::Y, yScale, kScreenYTicks, Device::Screen);
  // Along this axis a number takes up height, so its length does not matter here.
  for (const AxisNumber& number :
       Legible(yNumbers, [&](const std::string&) { return screen.fontInfo().ascent - 2; })) {
    // Subtracting the width lines the numbers up on the right. The point is the top left corner,
    // so half an ascent is added to centre the text on its tick.
    screen.DrawPlotText(number.text, {box.left - width(number.text) - w, box.bottom + number.at + a / 2});
  }
  const std::string yTitle = TrimBoth(plot.y.label);
  // The title's width runs along the height here: 100 in a box of 300 starts 200 below the top,
  // leaving 100 free at either end.
  screen.Label({box.left - yNumbersWidth - 2 * a, box.top - (box.Height() + width(yTitle)) / 2}, yTitle,
               TextDirection::Upward);

  screen.DrawPlotText(TitleLine(screen, plot, title), {box.left, Nearest(box.top + 1.5 * a)});
  return Projection::OfAxes(box, Device::Screen, plot.x, plot.y);
}

Projection PicXYAxes(PicWriter& pic, const PlotRecord& plot, const PlotTitle& title) {
  constexpr PlotBox box = kPicXYBox;
  pic.MoveTo({box.left, box.bottom});
  // Ends at the corner where the pen was put down, which closes the frame.
  for (const Point corner :
       {Point{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}) {
    pic.PicLineTo(corner);
  }

  for (const AxisNumber& number :
       DrawTicks(pic, box, Side::X, ScaleOf(plot.x, Device::Pic), kPicTicks, Device::Pic)) {
    // A logarithmic axis also has numbers at its ends that belong to no decade tick; those stay
    // centred like linear ones.
    const bool decade = plot.x.log && number.atTick;
    // "1000" has 4 characters and moves left by one character width.
    const int shift = decade ? kPicCharWidth * StringLength(number.text) / 4 : 0;
    pic.PicText({box.left + number.at - shift, box.bottom - kPicLineHeight / 2}, number.text,
                decade ? PicAlign::TopLeft : PicAlign::Top);
  }
  const Scale yScale = ScaleOf(plot.y, Device::Pic);
  for (const AxisNumber& number : DrawTicks(pic, box, Side::Y, yScale, kPicTicks, Device::Pic)) {
    pic.PicText({box.left - kPicCharWidth, box.bottom + number.at}, number.text, PicAlign::Right);
  }

  pic.PicText({box.left + box.Width() / 2, box.bottom - WholePart(1.25 * kPicLineHeight)},
              TrimBoth(plot.x.label), PicAlign::Top);
  // A longest label of 5 characters puts the title 6.2 character widths left of the box, but not
  // below 0, the edge of the picture.
  const int yTitleX =
      std::max(Nearest(box.left - (WidestLabel(yScale, StringLength) + 1.2) * kPicCharWidth), 0);
  pic.PicText({yTitleX, box.bottom + box.Height() / 2}, TrimBoth(plot.y.label), PicAlign::Bottom,
              TextDirection::Upward);
  // With neither a title nor a caption no text is written, not even the blanks between them.
  if (const std::string caption = TrimBoth(plot.caption); !title.title.empty() || !caption.empty()) {
    pic.PicText({box.left - 200, box.top + kPicLineHeight / 2}, title.title + Blanks(5) + caption,
                PicAlign::BottomLeft);
  }
  // Made from the same box and axes as the ticks, so samples and ticks agree.
  return Projection::OfAxes(box, Device::Pic, plot.x, plot.y);
}

}  // namespace gorvan
