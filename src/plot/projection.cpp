/*
 * Maps diagram coordinates to device points, on rectangular axes or in a triangle, depending on
 * which factory made the projection. Place tests a sample's own values first and then calls the
 * operator. The operator refuses nothing: it limits what lies outside, so frames and labels can be
 * positioned without that test.
 */
#include "plot/projection.h"

#include <algorithm>
#include <cmath>

#include "console/rounding.h"
#include "core/data/recalculation.h"

namespace gorvan {

bool Plottable(float coordinate, bool log) {
  return std::isfinite(coordinate) && !(log && coordinate == kMissing);
}

Projection Projection::OfAxes(const PlotBox& box, Device device, const Axis& x, const Axis& y) {
  Projection projection(box, device);
  projection.x_ = {x.min, x.max, x.log};
  projection.y_ = {y.min, y.max, y.log};
  return projection;
}

Projection Projection::OfTriangle(const PlotBox& box, Device device) {
  Projection projection(box, device);
  projection.triangle_ = true;
  return projection;
}

bool Projection::Range::Holds(float value, bool withEnds) const {
  // Minus infinity would fail the finite test below, so it is answered first.
  if (value == kUndetermined) return withEnds && !log;
  return Plottable(value, log) && (withEnds ? value >= min && value <= max : value > min && value < max);
}

int Projection::Round(double units) const {
  constexpr double kSinglePrecisionSlack = 1e-3;  // 0.7 of 2300 is 1610, not 1609.99997
  return device_ == Device::Screen ? Nearest(units) : WholePart(units + kSinglePrecisionSlack);
}

// Along 200 units for an axis from 0 to 50, 12.5 gives 50, 60 gives 201 and -3 gives -1.
int Projection::Along(float value, Range range, int length) const {
  if (value == kUndetermined) return 0;
  if (value > range.max) return length + 1;
  // Negated so that NaN, which fails both comparisons, leaves here too and is not rounded.
  if (!(value >= range.min)) return -1;
  return range.max == range.min
             ? 0
             : Round((double{value} - range.min) * length / (double{range.max} - range.min));
}

Point Projection::operator()(XY position) const {
  if (!triangle_)
    return {box_.left + Along(position.x, x_, box_.Width()),
            box_.bottom + Along(position.y, y_, box_.Height())};
  // Labels may stand beside the triangle, but nothing lies further off than this.
  const double top = std::clamp(position.x, -2.0F, 2.0F);
  const double right = std::clamp(position.y, -2.0F, 2.0F);
  // In a box 400 wide and 300 high, top 0.5 and right 0.25 lie 200 across and 150 up.
  return {Round(box_.left + (0.5 * top + right) * box_.Width()), Round(box_.bottom + top * box_.Height())};
}

std::optional<Point> Projection::Place(XY point, bool plotOnAxes) const {
  if (!x_.Holds(point.x, plotOnAxes) || !y_.Holds(point.y, plotOnAxes)) return std::nullopt;
  return (*this)(point);
}

std::optional<Point> Projection::Place(Ternary components, bool plotOnAxes) const {
  const auto [left, top, right] = components;
  const float sum = left + top + right;
  const float least = std::min({left, top, right});
  // Past this test the sum can be divided by: 20, 30, 50 become top 0.3 and right 0.5.
  if (!std::isfinite(sum) || sum <= 0 || least < 0 || (least == 0 && !plotOnAxes)) return std::nullopt;
  return (*this)({top / sum, right / sum});
}

}  // namespace gorvan
