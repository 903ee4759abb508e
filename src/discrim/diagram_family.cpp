/*
 * Turns the rows of a diagram family into a menu, and a chosen row into a plot. FamilyMenu
 * prepares the graphics and the data and then runs the menu; an entry fills a new PlotRecord from
 * its row, and the Show that fits the row's shape works out the points and calls the plot screen.
 * The plotOnAxes flag lives in FamilyMenu and the diagram entries refer to it, so its value
 * carries over from one plot to the next.
 */
#include "discrim/diagram_family.h"

#include <cmath>
#include <utility>

#include "core/screens/data_screens.h"
#include "plot/diagram.h"
#include "plot/plot_entries.h"
#include "plot/plot_screen.h"
#include "plot/projection.h"

namespace gorvan::discrim {
namespace {

constexpr int kFirstSeriesSymbol = 14;
constexpr int kSecondSeriesSymbol = 15;

// A 0 is a real position only if the terms add up to something: a difference of 0 with terms of 12
// goes to PositionOf(0), while without terms it becomes kUndetermined or NAN. A NAN differs from
// 0, so it takes the PositionOf branch and not the one for the axis.
float InAxisUnits(const Coordinate& coordinate, const Analysis& a, bool plotOnAxes) {
  const float value = coordinate.of(a);
  const bool determined = value != 0 || (coordinate.terms && coordinate.terms(a) != 0);
  return determined ? coordinate.axis.PositionOf(value) : plotOnAxes ? kUndetermined : NAN;
}

// Trends are read from the whole suite, so the plot flags do not count here.
void MarkBothSeries(Plotter& plotter, const XYDiagram& diagram, const DataSet& data, bool plotOnAxes) {
  for (int i = 0; i < data.sampleCount(); ++i) {
    const Analysis& a = data.analysisValues[i];
    const XY first = PointOf(diagram, a, plotOnAxes);
    // A copy, so that the two fixed symbols do not overwrite the one stored with the sample.
    SampleHeader header = data.sampleHeaders[i];
    header.symbol = kFirstSeriesSymbol;
    plotter.Mark(first, header);
    header.symbol = kSecondSeriesSymbol;
    // The second series shares x and the y axis with the first. Its Coordinate has no terms, so a
    // 0 counts as not determined.
    plotter.Mark({first.x, InAxisUnits({diagram.secondY, diagram.y.axis}, a, plotOnAxes)}, header);
  }
}

void Show(SharedData& shared, PlotRecord plot, const XYDiagram& diagram) {
  plot.x = diagram.x.axis;
  plot.y = diagram.y.axis;
  std::vector<XY> points;
  if (diagram.secondY) {
    // The overlay refers to this function's own `plot` and to `diagram`, so it must not be called
    // after Show returns. `points` stays empty here, as the overlay does the marking.
    plot.overlay = [&](Plotter& plotter) { MarkBothSeries(plotter, diagram, shared.data, plot.plotOnAxes); };
  } else {
    for (const Analysis& a : shared.data.analysisValues)
      points.push_back(PointOf(diagram, a, plot.plotOnAxes));
  }
  ShowXYPlot(shared, plot, points);
}

void Show(SharedData& shared, PlotRecord plot, const TernaryDiagram& diagram) {
  plot.leftLabel = diagram.left.label;
  plot.apexLabel = diagram.apex.label;
  plot.rightLabel = diagram.right.label;
  plot.subtitle = diagram.subtitle;
  plot.legend = diagram.legend;
  std::vector<Ternary> points;
  for (const Analysis& a : shared.data.analysisValues) points.push_back(PointOf(diagram, a));
  ShowTernaryPlot(shared, plot, points);
}

MenuEntries FamilyEntries(SharedData& shared, const DiagramFamily& family, bool& plotOnAxes) {
  MenuEntries entries;
  for (const Diagram& diagram : family.diagrams) {
    entries.emplace_back(diagram.menuText, [&] {
      // Built when the entry is chosen, so it takes the flag as it is at that moment.
      const PlotRecord plot{.caption = diagram.caption,
                            .plotOnAxes = plotOnAxes,
                            .fieldFile = family.fieldFile,
                            .fieldKey = diagram.fieldKey};
      std::visit([&](const auto& shape) { Show(shared, plot, shape); }, diagram.shape);
    });
  }
  entries.push_back(Separator(family.menuWidth));
  if (family.help) entries.push_back(HelpEntry("Help", [&] { family.help(shared.display); }));
  MenuEntry first = SymbolsEntry(shared);
  MenuEntry second = SampleChoiceEntry(shared);
  if (family.sampleChoiceFirst) std::swap(first, second);
  entries.insert(entries.end(), {PlotOnAxesEntry(plotOnAxes), first, second, Separator(family.menuWidth),
                                 QuitEntry("Quit to Main Menu")});
  return entries;
}

}  // namespace

XY PointOf(const XYDiagram& diagram, const Analysis& a, bool plotOnAxes) {
  return {InAxisUnits(diagram.x, a, plotOnAxes), InAxisUnits(diagram.y, a, plotOnAxes)};
}

Ternary PointOf(const TernaryDiagram& diagram, const Analysis& a) {
  // A rock that is not taken still yields an entry, which keeps the points in step with the
  // samples.
  if (diagram.takes && !diagram.takes(a)) return {};
  return {diagram.left.of(a), diagram.apex.of(a), diagram.right.of(a)};
}

void FamilyMenu(SharedData& shared, const DiagramFamily& family) {
  InitPlotGraphics(shared);
  if (shared.data.sampleCount() > 0) RecalculateData(shared);
  bool plotOnAxes = false;
  RunMenu(shared,
          {.title = "Brenlo",
           .heading = family.heading,
           .row = 5,
           .width = family.menuWidth,
           .margin = family.menuMargin,
           .onF1 = OnF1::StartAgain},
          [&] { return FamilyEntries(shared, family, plotOnAxes); });
}

}  // namespace gorvan::discrim
