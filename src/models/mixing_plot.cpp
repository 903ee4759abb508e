/*
 * Draws the mixing curve over the points of the loaded samples. The samples are turned into axis
 * units and handed over as points, while an overlay draws the curve, its marks and the end
 * members' names. The curve is calculated on a fine division of its own, the marks on the model's
 * steps.
 */
#include "models/mixing_plot.h"

#include <algorithm>
#include <cmath>

#include "plot/diagram.h"

namespace gorvan::models {
namespace {

constexpr int kCurveSteps = 1000;
constexpr int kMarkSymbol = 15;

Axis SpanningAxis(const MixedQuantity& quantity) {
  const auto [min, max] =
      std::minmax(quantity.values[MixedQuantity::kEndMember1], quantity.values[MixedQuantity::kEndMember2]);
  return LinearAxis(quantity.name, static_cast<float>(min), static_cast<float>(max),
                    static_cast<float>((max - min) / 10));
}

XY InAxisUnits(const PlotRecord& plot, double x, double y) {
  return {plot.x.PositionOf(static_cast<float>(x)), plot.y.PositionOf(static_cast<float>(y))};
}

// z comes out of a division and may miss a tenth by rounding, so a difference of 0.0001 is let
// pass: 0.30005 counts, 0.305 does not.
bool AtWholeTenth(double z) { return std::abs(z * 10 - std::round(z * 10)) <= 0.001; }

void DrawCurve(Plotter& plotter, const PlotRecord& plot, const MixingModel& model) {
  const auto place = [&](const Mixture& mixture) { return InAxisUnits(plot, mixture.x(), mixture.y()); };
  int pen = 0;
  for (const Mixture& mixture : Mixtures(model, kCurveSteps)) {
    const XY at = place(mixture);
    // The sum is finite only if both coordinates are. After a point that is left out the pen goes
    // back to 0, so that the next stretch starts afresh.
    const bool drawn = std::isfinite(at.x + at.y) && at.x <= plot.x.max && at.y <= plot.y.max;
    if (drawn) plotter.Pen(at, pen);
    pen = drawn ? 1 : 0;
  }
  const std::vector<Mixture> table = Mixtures(model, model.stepCount);
  plotter.Name(place(table.front()), model.endMemberNames[0]);
  for (const Mixture& mixture : table) {
    if (AtWholeTenth(mixture.z)) plotter.Mark(place(mixture), kMarkSymbol);
  }
  plotter.Name(place(table.back()), model.endMemberNames[1]);
}

}  // namespace

PlotRecord DefaultMixingPlot(const MixingModel& model) {
  return {.x = SpanningAxis(model.x.quantity), .y = SpanningAxis(model.y.quantity)};
}

void ShowMixingPlot(SharedData& shared, const MixingModel& model, PlotRecord plot) {
  std::vector<XY> points;
  if (model.x.InSamples() && model.y.InSamples()) {
    for (const Analysis& sample : shared.data.analysisValues)
      points.push_back(InAxisUnits(plot, model.x.Of(sample), model.y.Of(sample)));
  }
  // The overlay refers to the local plot and to the caller's model, so it must not be called after
  // this function has returned.
  plot.overlay = [&](Plotter& plotter) { DrawCurve(plotter, plot, model); };
  ShowXYPlot(shared, plot, points);
}

}  // namespace gorvan::models
