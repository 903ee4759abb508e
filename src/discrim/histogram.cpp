/*
 * Renders a frequency distribution as a bar chart, either on the screen or as picture commands.
 * Geometry maps range numbers and counts to points in a plot box, and the label, number and title
 * helpers serve both outputs. The box must be final before a Geometry is made, since it keeps its
 * own copy. At least one range is needed, as the last bound is read from the end of the list.
 */
#include "discrim/histogram.h"

#include <algorithm>
#include <cmath>

#include "console/number_text.h"
#include "console/rounding.h"
#include "console/text.h"
#include "core/data/recalculation.h"
#include "plot/ticks.h"
#include "plot/xy_axes.h"

namespace gorvan::discrim {
namespace {

// By TickKind: fraction, whole, plain, five, ten, hundred.
constexpr int kScreenTicks[] = {3, 5, 6, 7, 9, 11};
constexpr int kPicTicks[] = {15, 30, 20, 30, 40, 50};

// The x axis counts ranges, not values: it runs from 0 to the number of ranges, so a range from 0
// to 1 and one from 1 to 100 get bars of equal width.
class Geometry {
 public:
  Geometry(const Histogram& histogram, const PlotBox& box, Device device)
      : box_(box),
        place_(Projection::OfAxes(
            box, device, LinearAxis("", 0, static_cast<float>(histogram.distribution.ranges.size()), 1),
            histogram.y)) {}

  // Of the bound between range k - 1 and range k.
  int X(int k) const { return place_({static_cast<float>(k), 0}).x; }
  // A count beyond the y axis is cut off at the edge of the box, so a bar cannot run into the
  // titles.
  int Y(float value) const { return std::clamp(place_({0, value}).y, box_.bottom, box_.top); }
  PlotBox Bar(int k, int count) const { return {X(k), X(k + 1), box_.bottom, Y(static_cast<float>(count))}; }

 private:
  PlotBox box_;
  Projection place_;
};

// For bound 0 to n, "" for those that get none. Two decimals, or as many as give two digits of a narrow
// range's width.
std::vector<std::string> BoundLabels(const std::vector<FrequencyRange>& ranges) {
  int decimals = 2;
  // The factor 1.01 lifts a width that float rounding left just under a power of ten, such as
  // 0.09999, back over it, so that it does not gain a decimal. Eight decimals are the most.
  for (const FrequencyRange& range : ranges)
    decimals = std::max(decimals, std::min(1 - WholePart(SafeLog10(1.01F * (range.high - range.low))), 8));
  std::vector<std::string> labels;
  for (const FrequencyRange& range : ranges) {
    // labels.size() is the number of the bound at hand. With 12 ranges, bounds 0, 5 and 10 get
    // text here, and the last, 12, gets it below whatever its number.
    labels.push_back(ranges.size() <= 10 || labels.size() % 5 == 0 ? Shortest(RoundTo(range.low, decimals))
                                                                   : "");
  }
  labels.push_back(Shortest(RoundTo(ranges.back().high, decimals)));
  return labels;
}

std::vector<AxisNumber> YNumbers(const Scale& scale, const PlotBox& box, Device device, int lineHeight) {
  return Legible(NumbersOf(scale, box.Height(), device), [=](const std::string&) { return lineHeight; });
}

std::string YTitle(const Histogram& histogram) {
  return histogram.distribution.percent ? "Occurrence %" : "Occurrences";
}

// Numbers that would run into the one before them, or into the last, are left out.
void DrawBounds(PlotScreen& screen, const Geometry& geometry, const PlotBox& box,
                const std::vector<std::string>& labels) {
  const int lh = screen.fontInfo().ascent;
  const int last = static_cast<int>(labels.size()) - 1;
  const auto leftOf = [&](int k) { return geometry.X(k) - screen.TextWidth(labels[k]) / 2; };
  // free is the first x at which the next label may start; it begins far to the left so that bound
  // 0 passes.
  for (int k = 0, free = -box.right; k <= last; ++k) {
    screen.Line({geometry.X(k), box.bottom}, {geometry.X(k), box.bottom - lh});
    const int end = leftOf(k) + screen.TextWidth(labels[k] + ' ');
    // With labels 40 wide, a blank of 8 and bounds at 100, 130 and 160, the first label ends at 80
    // + 48 = 128, the second would start at 110 and is dropped, and the third starts at 140 and is
    // drawn if it stays clear of the last label.
    if (labels[k].empty() || (k < last && (leftOf(k) < free || end > leftOf(last)))) continue;
    screen.DrawPlotText(labels[k], {leftOf(k), Nearest(box.bottom - 1.25 * lh)});
    free = end;
  }
}

}  // namespace

void DrawHistogram(PlotScreen& screen, const Histogram& histogram) {
  const Distribution& distribution = histogram.distribution;
  const int lh = screen.fontInfo().ascent;
  const FontInfo layout = screen.layoutInfo();
  PlotBox box{5 * layout.avgWidth, screen.maxX() - 5 * layout.avgWidth, 6 * layout.ascent,
              screen.maxY() - 2 * layout.ascent};
  const Scale scale = ScaleOf(histogram.y, Device::Screen);
  const std::vector<AxisNumber> numbers = YNumbers(scale, box, Device::Screen, lh - 2);
  const auto roomFor = [&](const AxisNumber& number) {
    return screen.TextWidth(number.text) + screen.fontInfo().avgWidth;
  };
  int numbersWidth = 0;
  for (const AxisNumber& number : numbers) numbersWidth = std::max(numbersWidth, roomFor(number));
  // Makes room for the numbers and the upright title, whose x, box.left - numbersWidth - lh, is
  // then at least 0. The numbers were chosen by the height of the box, which this leaves as it
  // was.
  box.left = std::max(box.left, numbersWidth + lh);
  const Geometry geometry(histogram, box, Device::Screen);

  const DisplaySettings& display = screen.shared().display;
  const int fillColour = display.screenMode < 4 || display.screenMode == 10 ? 0 : display.fillColour;
  for (int k = 0; const FrequencyRange& range : distribution.ranges) {
    const PlotBox bar = geometry.Bar(k++, range.count);
    // The fill comes first, so that it does not cover the outline; the axis follows after the last
    // bar for the same reason.
    screen.Fill(bar, fillColour);
    screen.Rectangle(bar);
  }
  screen.Line({box.left, box.top}, {box.left, box.bottom});
  DrawBounds(screen, geometry, box, BoundLabels(distribution.ranges));
  for (const Tick& tick : scale.ticks) {
    const int y = geometry.Y(tick.value);
    screen.Line({box.left, y}, {box.left + kScreenTicks[static_cast<int>(tick.kind)], y});
  }
  for (const AxisNumber& number : numbers)
    screen.DrawPlotText(number.text, {box.left - roomFor(number), box.bottom + number.at + lh / 2});

  const std::string yTitle = YTitle(histogram);
  screen.Label({box.left - numbersWidth - lh, box.bottom + (box.Height() - screen.TextWidth(yTitle)) / 2},
               yTitle, TextDirection::Upward);
  screen.DrawPlotText(distribution.variableTitle,
                      {box.left + (box.Width() - screen.TextWidth(distribution.variableTitle)) / 2,
                       Nearest(box.bottom - 2.25 * lh)});
  const std::string samples = "No. of Samples:  " + std::to_string(distribution.sampleCount);
  screen.DrawPlotText(samples, {box.right - screen.TextWidth(samples), box.top + lh});
  screen.DrawPlotText(histogram.header, {box.left, box.top + lh});
}

void WriteHistogram(PicWriter& pic, const Histogram& histogram, int plotColour) {
  constexpr PlotBox box = kPicXYBox;
  // Half a text's width is estimated, not measured: a quarter of kPicCharWidth for each character.
  constexpr int kQuarterChar = kPicCharWidth / 4;
  const Distribution& distribution = histogram.distribution;
  const Geometry geometry(histogram, box, Device::Pic);
  pic.Begin(plotColour);
  pic.Line({box.left, box.top}, {box.left, box.bottom});
  // Continues from the end of the line before, so the two form the corner of the axes.
  pic.PicLineTo({box.right, box.bottom});

  for (int k = 0; const std::string& label : BoundLabels(distribution.ranges)) {
    const int x = geometry.X(k++);
    pic.Line({x, box.bottom}, {x, box.bottom + 20});
    if (!label.empty())
      pic.PicText({x - StringLength(label) * kQuarterChar, box.bottom - 45}, label, PicAlign::TopLeft);
  }
  const Scale scale = ScaleOf(histogram.y, Device::Pic);
  for (const Tick& tick : scale.ticks) {
    const int y = geometry.Y(tick.value);
    pic.Line({box.left, y}, {box.left + kPicTicks[static_cast<int>(tick.kind)], y});
  }
  for (const AxisNumber& number : YNumbers(scale, box, Device::Pic, kPicLineHeight))
    pic.PicText({box.left - 240, box.bottom + number.at - 45}, PadLeft(number.text, 8), PicAlign::BottomLeft);

  const std::string yTitle = YTitle(histogram);
  const std::string& xTitle = distribution.variableTitle;
  pic.PicText({box.left - 360, box.bottom + box.Height() / 2 + StringLength(yTitle) * kQuarterChar}, yTitle,
              PicAlign::BottomLeft, TextDirection::Upward);
  pic.PicText({box.left + box.Width() / 2 - StringLength(xTitle) * kQuarterChar, box.bottom - 113}, xTitle,
              PicAlign::Top);
  pic.PicText({box.right - 1100, box.top + kPicLineHeight},
              "No. of Samples: " + std::to_string(distribution.sampleCount), PicAlign::BottomLeft);
  if (!histogram.header.empty())
    pic.PicText({box.left - 100, box.top + kPicLineHeight}, histogram.header, PicAlign::BottomLeft);

  for (int k = 0; const FrequencyRange& range : distribution.ranges) {
    // The names follow the order in which Bar fills the box. Neighbours share an edge, which is
    // drawn to the height of each; the foot of a bar is the x axis already drawn.
    const auto [left, right, bottom, top] = geometry.Bar(k++, range.count);
    pic.Line({right, top}, {right, bottom});
    pic.Line({left, top}, {left, bottom});
    pic.Line({right, top}, {left, top});
  }
}

}  // namespace gorvan::discrim
