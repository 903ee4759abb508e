/*
 * Draws a spider diagram on the plot screen or writes it to a .PIC file, from the same
 * SpiderDiagram. Geometry turns element numbers and ratios into positions, given a box, tick
 * lengths and a rounding function, so both outputs share the frame, the choice of ticks and the
 * clipping of values. Around it, each output has its own helpers for axis numbers, sample lines
 * and legend: those named Draw serve the screen, those named Write the file. The range has to be
 * set before either entry point runs, since Geometry builds its logarithmic axis from it at once.
 */
#include "normplots/spider_drawing.h"

#include <algorithm>
#include <cmath>

#include "console/number_text.h"
#include "console/rounding.h"
#include "console/text.h"
#include "core/data/recalculation.h"
#include "plot/ticks.h"

namespace gorvan::normplots {
namespace {

// All in which the geometry of the screen differs from that of the file.
struct Layout {
  PlotBox box;
  int elementTick, minorTick, decadeTick;
  // The screen passes Nearest and the file HalfAway, so the rule for rounding travels with the
  // box.
  int (*round)(double);
};

struct AxisNumber {
  int y;
  std::string text;
};

class Geometry {
 public:
  // The ticks come from the screen's scale for both outputs, so the file shows the same ticks as
  // the picture.
  Geometry(const SpiderDiagram& diagram, const Layout& layout)
      : layout_(layout),
        box_(layout.box),
        elements_(static_cast<int>(diagram.set.entries.size())),
        axis_(LogAxis("", diagram.range.min, diagram.range.max)),
        ticks_(ScaleOf(axis_, Device::Screen).ticks) {}

  int X(int element) const {
    // Dividing by one more than the number of elements leaves a gap at either side of the frame,
    // and no division by zero for an empty set. With left 600, a width of 2300 and 9 elements, the
    // first stands at 830 and the last at 2670.
    return box_.left + layout_.round((element + 1.0) * box_.Width() / (elements_ + 1));
  }

  void DrawFrame(Surface& surface) const {
    const auto stroke = [&](Point from, std::initializer_list<Point> points) {
      surface.MoveTo(from);
      for (const Point to : points) surface.LineTo(to, kFramePen);
    };
    // These names bind by position, so they have to follow the order in which PlotBox declares its
    // members.
    const auto [left, right, bottom, top] = box_;
    stroke({left, bottom}, {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    for (int element = 0; element < elements_; ++element) {
      const int x = X(element);
      stroke({x, bottom}, {{x, bottom + layout_.elementTick}});
      stroke({x, top}, {{x, top - layout_.elementTick}});
    }
    for (const Tick& tick : ticks_) {
      const int y = Y(tick.share);
      const int length = tick.kind == TickKind::Decade ? layout_.decadeTick : layout_.minorTick;
      stroke({right, y}, {{right - length, y}});
      stroke({left, y}, {{left + length, y}});
    }
  }

  std::vector<AxisNumber> Decades() const {
    std::vector<AxisNumber> numbers;
    for (const Tick& tick : ticks_) {
      if (tick.kind != TickKind::Decade) continue;
      numbers.push_back({Y(tick.share), Shortest(Antilog(tick.value))});
    }
    return numbers;
  }

  // Compares rounded positions, so a limit counts as lying at a tick if both fall on the same
  // unit, even where their values differ a little.
  bool HasTickAt(int y) const {
    return std::ranges::any_of(ticks_, [&](const Tick& tick) { return Y(tick.share) == y; });
  }

  // Of the values that lie within the frame.
  std::vector<Point> Points(const SpiderLine& line) const {
    std::vector<Point> points;
    for (int element = 0; element < elements_; ++element) {
      const float height = SafeLog10(line.ratios[element]);
      // A skipped value leaves no gap: the line then joins the neighbours on either side. Values
      // exactly at a limit are kept.
      if (height == kMissing || height < axis_.min || height > axis_.max) continue;
      points.push_back({X(element), Y((double{height} - axis_.min) / (double{axis_.max} - axis_.min))});
    }
    return points;
  }

 private:
  // A share of 0 is the bottom of the frame and 1 the top; y grows upwards on both devices.
  int Y(double share) const { return box_.bottom + layout_.round(share * box_.Height()); }

  Layout layout_;
  PlotBox box_;
  int elements_;
  // Has to stay ahead of ticks_, which is initialised from it.
  Axis axis_;
  std::vector<Tick> ticks_;
};

std::string NormCaption(const SpiderDiagram& diagram) { return "Norm: " + TrimRight(diagram.set.name); }

// A whole number from 100 on, and three digits below that.
std::string LimitText(float limit) {
  // 12.345 has the whole part 1 in its logarithm, hence one decimal: it is scaled to 123.45,
  // rounded to 123 and shown as 12.3. For 1234.6 the decimals stop at 0, which gives 1235.
  const int decimals = std::max(2 - WholePart(SafeLog10(limit)), 0);
  const double scale = std::pow(10.0, decimals);
  return Shortest(static_cast<float>(std::round(limit * scale) / scale));
}

void DrawNumbers(PlotScreen& screen, const PlotBox& box, std::vector<AxisNumber> numbers, SpiderRange range) {
  const FontInfo font = screen.fontInfo();
  for (const AxisNumber& limit :
       {AxisNumber{box.bottom, LimitText(range.min)}, {box.top, LimitText(range.max)}}) {
    const auto inTheWay = [&](const AxisNumber& other) {
      // With an ascent of 14, a limit 11 units from a number is left out and one 12 units away is
      // written. The lower limit joins the list first, so the upper one gives way if the two
      // collide.
      return std::abs(other.y - limit.y) < font.ascent - 2;
    };
    if (std::ranges::none_of(numbers, inTheWay)) numbers.push_back(limit);
  }
  for (const auto& [y, text] : numbers)
    screen.DrawPlotText(text, {box.left - screen.TextWidth(text) - font.avgWidth, y + font.ascent / 2});
}

void DrawLine(PlotScreen& screen, const SampleHeader& header, const std::vector<Point>& points) {
  // A sample without a symbol or a colour is left out altogether, line included.
  if (header.symbol <= 0 || header.colour <= 0) return;
  const int mode = screen.shared().display.screenMode;
  const bool twoColours = mode <= 3 || mode == 10 || mode == 11;
  // The first point is joined to itself, so every later one can look back to its predecessor
  // without going below index 0.
  for (std::size_t i = 0; i < points.size(); ++i)
    screen.Line(points[i > 0 ? i - 1 : 0], points[i], twoColours ? 1 : header.colour);
  // Only after the whole line, so that no later stretch of it runs across a symbol.
  for (const Point at : points) screen.DrawPlotSymbol(at, header.symbol, header.colour);
}

// As many samples as two rows above the frame hold.
void DrawLegend(PlotScreen& screen, const PlotBox& box, std::span<const SpiderLine> lines) {
  const auto [h, w] = screen.fontInfo();
  auto line = lines.begin();
  for (const double row : {2.0, 0.75}) {
    for (int x = box.left + w / 2; line != lines.end() && x <= box.right; ++line) {
      const std::string name = TrimBoth(line->header.name);
      // The sample is not passed over: the next row begins with it. Those left after the second
      // row are not shown.
      if (x + w + screen.TextWidth(name) > screen.maxX()) break;
      screen.DrawPlotSymbol({x, Nearest(box.top + row * h)}, line->header.symbol, line->header.colour);
      screen.DrawPlotText(name, {x + w, Nearest(box.top + (row + 0.5) * h)});
      x += screen.TextWidth(name + ' ') + 2 * w;
    }
  }
}

void WriteNumbers(PicWriter& pic, const PlotBox& box, const Geometry& geometry, SpiderRange range) {
  std::vector<AxisNumber> numbers = geometry.Decades();
  // A limit at a tick can be counted off from a decade, provided that there is one.
  const bool bare = numbers.empty();
  for (const AxisNumber& limit :
       {AxisNumber{box.bottom, Shortest(range.min)}, {box.top, Shortest(range.max)}}) {
    if (bare || !geometry.HasTickAt(limit.y)) numbers.push_back(limit);
  }
  for (const auto& [y, text] : numbers)
    pic.PicText({box.left - 4 * kPicCharWidth, y}, PadLeft(text, 8), PicAlign::Left);
}

void WriteLine(PicWriter& pic, const SampleHeader& header, const std::vector<Point>& points, int plotColour) {
  if (header.colour != plotColour) pic.PicSetColour(header.colour);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) pic.Line(points[i - 1], points[i]);
    pic.MoveTo(points[i]);
  }
  for (const Point at : points) pic.PicSymbol(at, header.symbol, header.colour);
  // The next sample compares its colour with plotColour alone, so that colour has to be in force
  // again by then.
  if (header.colour != plotColour) pic.PicSetColour(plotColour);
}

// Two rows of five samples, or of as many as the canvas holds.
void WriteLegend(PicWriter& pic, const PlotBox& box, std::span<const SpiderLine> lines) {
  constexpr int kPerRow = 5;
  constexpr int kLetterWidth = kPicCharWidth / 2;
  auto line = lines.begin();
  for (const int y : {box.top + 3 * kPicLineHeight / 2, box.top + kPicLineHeight / 2}) {
    for (int x = box.left, count = 0; line != lines.end() && count < kPerRow; ++line, ++count) {
      const std::string name = TrimBoth(line->header.name);
      // As on the screen, a name that does not fit is tried again at the start of the second row.
      if (!FitsPic(x + kLetterWidth, name)) break;
      pic.PicSymbol({x, y}, line->header.symbol, line->header.colour, SymbolSize::Small);
      x += kLetterWidth;
      pic.PicText({x, y}, name, PicAlign::Left);
      x = Nearest(x + (StringLength(name) + 1.75) * kLetterWidth);
      pic.MoveTo({x, y});
    }
  }
}

}  // namespace

void DrawSpiderDiagram(PlotScreen& screen, const SpiderDiagram& diagram) {
  // The margins are measured with the layout's font, while the texts below are placed by the
  // screen's current one.
  const FontInfo margins = screen.layoutInfo();
  const PlotBox box{.left = Nearest(7.5 * margins.avgWidth),
                    .right = screen.maxX() - 5 * margins.avgWidth,
                    .bottom = 7 * margins.avgWidth,
                    .top = screen.maxY() - 5 * margins.ascent};
  const Geometry geometry(diagram,
                          {.box = box, .elementTick = 5, .minorTick = 7, .decadeTick = 15, .round = Nearest});
  geometry.DrawFrame(screen);
  DrawNumbers(screen, box, geometry.Decades(), diagram.range);
  const auto [h, w] = screen.fontInfo();
  for (int element = 0; const NormEntry& entry : diagram.set.entries) {
    // The names read upwards, so each starts its own width below the frame, plus a gap, and they
    // all end level beneath it.
    screen.Label({geometry.X(element++) - h / 2, box.bottom - screen.TextWidth(entry.name) - w}, entry.name,
                 TextDirection::Upward);
  }
  for (const SpiderLine& line : diagram.lines) DrawLine(screen, line.header, geometry.Points(line));
  DrawLegend(screen, box, diagram.lines);

  const std::string caption = NormCaption(diagram);
  screen.DrawPlotText(screen.shared().data.dataFileName, {0, screen.maxY()});
  screen.DrawPlotText(caption, {screen.maxX() - screen.TextWidth(caption), screen.maxY()});
}

void WriteSpiderDiagram(PicWriter& pic, const SpiderDiagram& diagram, int plotColour) {
  constexpr PlotBox box{.left = 600, .right = 2900, .bottom = 270, .top = 1861};
  const Geometry geometry(
      diagram, {.box = box, .elementTick = 25, .minorTick = 30, .decadeTick = 60, .round = HalfAway});
  // Comes ahead of all output and sets the colour that WriteLine takes to be in force.
  pic.Begin(plotColour);
  const std::string caption = NormCaption(diagram);
  // A caption wider than the canvas starts at its left edge and not at a negative x.
  pic.PicText({std::max(kPicWidth - kPicCharWidth * StringLength(caption), 0), kPicHeight - 120}, caption,
              PicAlign::BottomLeft);
  geometry.DrawFrame(pic);
  for (int element = 0; const NormEntry& entry : diagram.set.entries) {
    // Centres the name under its tick: a letter is half of kPicCharWidth wide, and half of the
    // name lies to the left. Two letters thus shift it by half of kPicCharWidth.
    const int x = geometry.X(element++) - kPicCharWidth * StringLength(entry.name) / 4;
    pic.PicText({x, box.bottom - kPicLineHeight / 2}, entry.name, PicAlign::TopLeft);
  }
  WriteNumbers(pic, box, geometry, diagram.range);
  for (const SpiderLine& line : diagram.lines) WriteLine(pic, line.header, geometry.Points(line), plotColour);
  WriteLegend(pic, box, diagram.lines);
}

}  // namespace gorvan::normplots
