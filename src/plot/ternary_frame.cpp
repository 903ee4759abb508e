/*
 * Draws the triangle of a ternary diagram with its ticks and texts, on the screen or into a .PIC
 * file, and returns the projection that samples must use to fit it. Both versions fix the height
 * from the text margins, derive the width that makes the sides equal, and share DrawTriangle,
 * giving it their own tick sizes. The screen version also corrects for pixels that are not square.
 */
#include "plot/ternary_frame.h"

#include "console/rounding.h"
#include "console/text.h"

namespace gorvan {
namespace {

// Height of an equilateral triangle whose side is 1.
constexpr double kSin60 = 0.866025;

// Positions are the shares of the top and right components; the left one is what remains of 1.
constexpr XY kLeftCorner{0, 0}, kRightCorner{0, 1}, kApex{1, 0}, kMiddleOfBase{0, 0.5F};

// How much taller than wide a pixel is taken to be.
double AspectFactor(int screenMode) {
  switch (screenMode) {
    case 2:
    case 8: return 2.4;
    case 3: return 1.68;
    case 4: return 1.45;
    case 9:
    case 10: return 1.55;
    case 13: return 1.2;
    default: return 1.15;
  }
}

struct TickSize {
  int length, across, up;  // a level tick; the two legs of a slanted one
};

// Each side has two ticks at every tenth, parallel to the other two sides.
template <typename SizeOf>
void DrawTriangle(Surface& surface, const Projection& place, SizeOf sizeOf) {
  // The first corner is repeated to close the outline: base leftward, left side up, right side
  // down.
  const XY corners[] = {kRightCorner, kLeftCorner, kApex, kRightCorner};
  surface.MoveTo(place(kRightCorner));
  for (int side = 0; side < 3; ++side) {
    const XY from = corners[side];
    const XY to = corners[side + 1];
    for (int tenth = 1; tenth <= 9; ++tenth) {
      const float share = static_cast<float>(tenth) / 10;
      const Point at = place({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
      // The tick at the middle is twice the size of the others.
      const auto [length, h, v] = sizeOf(tenth == 5 ? 2 : 1);
      // One row for each side, in the order of the walk. The signs turn both ticks inward: upward
      // from the base, to the right from the left side, to the left from the right side.
      const Point ticks[3][2] = {{{h, v}, {-h, v}}, {{h, -v}, {length, 0}}, {{-h, -v}, {-length, 0}}};
      surface.LineTo(at, kFramePen);
      for (const Point tick : ticks[side]) {
        surface.LineTo({at.x + tick.x, at.y + tick.y}, kFramePen);
        // Returns to the side, where the next tick or the next stretch of outline has to begin.
        surface.MoveTo(at);
      }
    }
    surface.LineTo(place(to), kFramePen);
  }
}

}  // namespace

Projection ScreenTernaryFrame(PlotScreen& screen, const PlotRecord& plot, const PlotTitle& title) {
  const FontInfo layout = screen.layoutInfo();
  const double aspect = AspectFactor(screen.shared().display.screenMode);
  PlotBox box{.left = 5 * layout.avgWidth,
              .right = 0,
              .bottom = 3 * layout.ascent,
              .top = screen.maxY() - 3 * layout.ascent};
  // A height of 300 pixels with a factor of 1.2 needs a width of about 416.
  box.right = HalfAway(box.left + box.Height() * aspect / kSin60);
  const Projection place = Projection::OfTriangle(box, Device::Screen);
  DrawTriangle(screen, place, [&](int scale) {
    const int length = 7 * scale;
    // Only the vertical leg is divided by the factor, as it is the one counted in taller pixels.
    return TickSize{length, HalfAway(0.5 * length), HalfAway(length * kSin60 / aspect)};
  });

  const int a = screen.fontInfo().ascent;
  const auto centred = [&](const std::string& label, XY position, int rise) {
    const std::string text = TrimBoth(label);
    const Point at = place(position);
    screen.DrawPlotText(text, {at.x - screen.TextWidth(text) / 2, at.y + rise});
  };
  centred(plot.leftLabel, kLeftCorner, -(a / 2));
  centred(plot.rightLabel, kRightCorner, -(a / 2));
  centred(plot.apexLabel, kApex, 2 * a);
  centred(plot.baseLabel, kMiddleOfBase, -(a / 2));

  int y = screen.maxY();
  for (const std::string& line :
       {title.title, plot.subtitle, plot.caption, title.printName ? screen.shared().data.dataFileName : ""}) {
    // The step down is taken for an empty text too, so the lines after it keep their places.
    screen.DrawPlotText(TrimBoth(line), {0, y -= 2 * a});
  }
  return place;
}

Projection PicTernaryFrame(PicWriter& pic, const PlotRecord& plot, const PlotTitle& title) {
  PlotBox box{.left = 10 * kPicCharWidth,
              .right = 0,
              .bottom = 3 * kPicLineHeight,
              .top = kPicHeight - 4 * kPicLineHeight};
  // No aspect factor here: the units count as equal in both directions.
  box.right = WholePart(box.left + box.Height() / kSin60);
  const Projection place = Projection::OfTriangle(box, Device::Pic);
  DrawTriangle(pic, place, [](int scale) {
    const int length = 20 * scale;
    return TickSize{length, length / 2, WholePart(length * kSin60)};
  });

  const auto below = [&](const std::string& label, XY position) {
    const Point at = place(position);
    pic.PicText({at.x, at.y - kPicLineHeight / 2}, TrimBoth(label), PicAlign::Top);
  };
  below(plot.leftLabel, kLeftCorner);
  below(plot.rightLabel, kRightCorner);
  const std::string apexLabel = TrimBoth(plot.apexLabel);
  // A label of 4 characters is anchored 60 units left of the apex.
  pic.PicText({place(kApex).x - 15 * StringLength(apexLabel), box.top + kPicLineHeight / 2}, apexLabel,
              PicAlign::Bottom);
  below(plot.baseLabel, kMiddleOfBase);

  // The record's own title for .PIC files goes before the general one.
  const std::string& heading = plot.picTitle.empty() ? title.title : plot.picTitle;
  int y = box.top;
  for (const std::string& line : {heading, TrimBoth(plot.subtitle), TrimBoth(plot.caption)}) {
    if (!line.empty()) pic.PicText({box.left - 200, y}, line, PicAlign::BottomLeft);
    // Empty lines are not written but still take up their 75 units.
    y -= 75;
  }
  return place;
}

}  // namespace gorvan
