/*
 * Shows samples in an XY or a ternary plot, on the screen or through a PicWriter. ShowPlot
 * prepares what both need and hands ShowPicture one function for each. Either draws the frame
 * first, because that yields the projection by which fields, overlay and samples are placed.
 * Plotter applies the same projection for code that draws in plot coordinates.
 */
#include "plot/diagram.h"

#include <algorithm>

#include "console/dos.h"
#include "console/number_text.h"
#include "console/rounding.h"
#include "console/text.h"
#include "core/widgets/message_box.h"
#include "platform/exit.h"
#include "plot/field_file.h"
#include "plot/read_out.h"
#include "plot/ternary_frame.h"
#include "plot/xy_axes.h"

namespace gorvan {
namespace {

// Nothing, after a message, when the section cannot be had.
std::optional<FieldSection> LoadFields(const SharedData& shared, const PlotRecord& plot) {
  // Without a key the plot simply has no fields; that is an empty section, not the nothing that
  // cancels the plot. A missing file ends the run, whereas a section that cannot be read is only
  // reported.
  if (plot.fieldKey.empty()) return FieldSection{};
  const std::string path = shared.homeDir + plot.fieldFile;
  if (!FileExists(path)) throw ProgramExit{ExitCode::NoTableFile, path + " not found!"};
  try {
    ItemReader reader(path);
    return ReadFieldSection(reader, plot.fieldKey);
  } catch (const FileError& error) {
    ReportProblem(shared.display, {"The fields " + QuotedText(plot.fieldKey) + " cannot be read.",
                                   error.Where(), error.what()});
    return std::nullopt;
  }
}

// The vertices must keep their order, as a line starts where the previous one left the pen. The
// overlay comes last and so lies over the fields.
void DrawBackdrop(Plotter plotter, const FieldSection& fields, const PlotRecord& plot) {
  for (const auto& vertex : fields.vertices) plotter.Pen(vertex.at, vertex.pen);
  for (const auto& label : fields.labels) plotter.Label(label.at, label.text, label.direction);
  if (plot.overlay) plot.overlay(plotter);
}

void DrawLegend(PlotScreen& screen, const PlotLegend& legend) {
  const int x = Nearest(screen.maxX() * double{legend.screenColumn});
  for (int k = 0; k < std::ssize(legend.lines); ++k) {
    // With a maxY of 479 and an ascent of 8, the first line is placed at 463 and the second at
    // 451.
    screen.DrawPlotText(legend.lines[k],
                        {x, Nearest(screen.maxY() - (2 + 1.5 * k) * screen.fontInfo().ascent)});
  }
}

void DrawLegend(PicWriter& pic, const PlotLegend& legend, const PlotBox& box) {
  for (int k = 0; k < std::ssize(legend.lines); ++k) {
    pic.PicText({box.right - legend.picInset, box.top - 75 * k}, legend.lines[k], PicAlign::BottomLeft);
  }
}

// Headers and points belong together by index, and the shorter list sets the end. The index is
// kept with the position because samples may be left out: without the second of three, the result
// holds 0 and 2.
template <typename Position>
std::vector<PlacedSample> DrawSamples(Surface& surface, const Projection& place, const PlotRecord& plot,
                                      std::span<const SampleHeader> headers,
                                      std::span<const Position> points) {
  std::vector<PlacedSample> placed;
  for (int i = 0; i < std::min(std::ssize(headers), std::ssize(points)); ++i) {
    if (const auto at = place.Place(points[i], plot.plotOnAxes); at && headers[i].plotFlag) {
      surface.Sample(*at, headers[i], SymbolSize::AsChosen);
      placed.push_back({i, *at});
    }
  }
  return placed;
}

std::string Reading(float value) { return TrimBoth(FormatNumber(value, "#######.##")); }

// What the sample holds: 0 where it has nothing, as in its file.
std::string ValuesOf(const PlotRecord& plot, XY point) {
  // An undetermined position is no place on the axis, so it must not reach ValueAt.
  const auto value = [](const Axis& axis, float position) {
    return position == kUndetermined ? 0 : axis.ValueAt(position);
  };
  return " X:" + Reading(value(plot.x, point.x)) + "  Y:" + Reading(value(plot.y, point.y));
}

std::string ValuesOf(const PlotRecord& /*plot*/, Ternary point) {
  return " X:" + Reading(point.left) + " Y:" + Reading(point.top) + " Z:" + Reading(point.right);
}

// Position selects the overload of ValuesOf, and the frames for both kinds of plot must share the
// signatures of the XY ones.
template <typename Position>
void ShowPlot(SharedData& shared, const PlotRecord& plot, std::span<const Position> points,
              decltype(ScreenXYAxes)* screenFrame, decltype(PicXYAxes)* picFrame) {
  // Graphics are checked before the title is asked for, and the fields are loaded before anything
  // is drawn, so that a failure leaves no half-finished picture.
  if (!RequireGraphics(shared.display)) return;
  const auto title = AskPlotTitle(shared);
  if (!title) return;
  const auto fields = LoadFields(shared, plot);
  if (!fields) return;
  const DisplaySettings& display = shared.display;

  // Both functions refer to locals of this call, so they may run only until ShowPicture returns.
  const auto draw = [&](PlotScreen& screen) {
    const Projection place = screenFrame(screen, plot, *title);
    DrawBackdrop({screen, place, display.plotColour}, *fields, plot);
    DrawLegend(screen, plot.legend);
    const auto placed = DrawSamples(screen, place, plot, shared.data.sampleHeaders, points);
    if (shared.debugFlag && !placed.empty())
      PrintAt(FormatNumber(static_cast<int>(placed.size()), "###"), 1, 77, kPlainColours);
    // The read-out gets indices into points, not into the placed samples.
    OfferReadOut(screen, placed, [&](int index) { return ValuesOf(plot, points[index]); });
  };
  const auto write = [&](PicWriter& pic) {
    pic.Begin(display.picColour);
    const Projection place = picFrame(pic, plot, *title);
    DrawBackdrop({pic, place, display.plotColour}, *fields, plot);
    DrawLegend(pic, plot.legend, place.box());
    DrawSamples(pic, place, plot, shared.data.sampleHeaders, points);
  };
  ShowPicture(shared, draw, write);
}

}  // namespace

// Pen 0 moves without drawing; another value draws from the current position with that pen.
void Plotter::Pen(XY to, int pen) {
  if (pen == 0) {
    surface_.MoveTo(place_(to));
  } else {
    surface_.LineTo(place_(to), pen);
  }
}

void Plotter::Label(XY at, std::string_view text, TextDirection direction) {
  surface_.Label(place_(at), text, direction);
}

void Plotter::Name(XY at, std::string_view text) {
  const auto point = place_.Place(at, true);
  if (!point) return;
  const PlotBox& box = place_.box();
  const int letter = box.Width() / 70, line = box.Height() / 26;  // roughly, on either device
  const int y = std::clamp(point->y, box.bottom + 2 * line, box.top - line);
  const int aside = 6 * letter;  // enough to keep off a diagonal through the point
  const int x = y == point->y ? point->x : point->x + aside;
  if (x + surface_.TextWidth(text) + 2 * letter <= box.right) {
    surface_.Label({x, y}, text, TextDirection::Normal);
  } else {
    surface_.LabelLeftOf({point->x - aside, y}, text);
  }
}

void Plotter::Mark(XY at, int symbol) { Mark(at, SampleHeader{.symbol = symbol, .colour = plotColour_}); }

// A position that Place rejects gets no mark. Marks are small, while samples have their chosen
// size.
void Plotter::Mark(XY at, const SampleHeader& header) {
  if (const auto point = place_.Place(at, true)) surface_.Sample(*point, header, SymbolSize::Small);
}

// The points must be in the order of the sample headers in the shared data.
void ShowXYPlot(SharedData& shared, const PlotRecord& plot, std::span<const XY> points) {
  ShowPlot(shared, plot, points, ScreenXYAxes, PicXYAxes);
}

void ShowTernaryPlot(SharedData& shared, const PlotRecord& plot, std::span<const Ternary> points) {
  ShowPlot(shared, plot, points, ScreenTernaryFrame, PicTernaryFrame);
}

}  // namespace gorvan
