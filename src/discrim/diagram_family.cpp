#include "discrim/diagram_family.h"

#include <utility>

#include "core/data_screens.h"
#include "core/recalculation.h"
#include "plot/diagram.h"
#include "plot/plot_entries.h"
#include "plot/plot_screen.h"

namespace gorvan::discrim {
namespace {

constexpr int kFirstSeriesSymbol = 14;
constexpr int kSecondSeriesSymbol = 15;

float InAxisUnits(const Coordinate& coordinate, const Analysis& a) {
  const float value = coordinate.of(a);
  return coordinate.axis.log ? SafeLog10(value) : value;
}

template <typename Shape>
auto PointsOf(const Shape& diagram, const DataSet& data) {
  std::vector<decltype(PointOf(diagram, Analysis{}))> points;
  for (const Analysis& a : data.analysisValues) points.push_back(PointOf(diagram, a));
  return points;
}

// Trends are read from the whole suite, so the plot flags do not count here.
void MarkBothSeries(Plotter& plotter, const XYDiagram& diagram, const DataSet& data) {
  for (int i = 0; i < data.sampleCount(); ++i) {
    const Analysis& a = data.analysisValues[i];
    const XY first = PointOf(diagram, a);
    SampleHeader header = data.sampleHeaders[i];
    header.symbol = kFirstSeriesSymbol;
    plotter.Mark(first, header);
    header.symbol = kSecondSeriesSymbol;
    plotter.Mark({first.x, diagram.secondY(a)}, header);
  }
}

void Show(SharedData& shared, PlotRecord plot, const XYDiagram& diagram) {
  plot.x = diagram.x.axis;
  plot.y = diagram.y.axis;
  std::vector<XY> points = PointsOf(diagram, shared.data);
  if (diagram.secondY) {
    plot.overlay = [&](Plotter& plotter) { MarkBothSeries(plotter, diagram, shared.data); };
    points.clear();
  }
  ShowXYPlot(shared, plot, points);
}

void Show(SharedData& shared, PlotRecord plot, const TernaryDiagram& diagram) {
  plot.leftLabel = diagram.left.label;
  plot.apexLabel = diagram.apex.label;
  plot.rightLabel = diagram.right.label;
  plot.subtitle = diagram.subtitle;
  plot.legend = diagram.legend;
  ShowTernaryPlot(shared, plot, PointsOf(diagram, shared.data));
}

MenuEntries FamilyEntries(SharedData& shared, const DiagramFamily& family, bool& plotOnAxes) {
  MenuEntries entries;
  for (const Diagram& diagram : family.diagrams) {
    entries.emplace_back(diagram.menuText, [&] {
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

XY PointOf(const XYDiagram& diagram, const Analysis& a) {
  return {InAxisUnits(diagram.x, a), InAxisUnits(diagram.y, a)};
}

Ternary PointOf(const TernaryDiagram& diagram, const Analysis& a) {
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
