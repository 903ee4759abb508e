// From the units of a diagram to those of a device.
#pragma once

#include <limits>
#include <optional>

#include "platform/video.h"
#include "plot/plot_record.h"

namespace gorvan {

struct PlotBox {
  int left, right, bottom, top;

  int Width() const { return right - left; }
  int Height() const { return top - bottom; }
};

// On a linear axis the value of kMissing is one like any other: a d13C of -25 is common.
bool Plottable(float coordinate, bool log);

// Where a variable that was not determined lies: below every value, on the frame at the low end of a linear
// axis, and so drawn only with the samples on the axes. A logarithmic axis has no place for it.
inline constexpr float kUndetermined = -std::numeric_limits<float>::infinity();

// The screen rounds to the nearest pixel; a .PIC file takes the whole part.
enum class Device { Screen, Pic };

class Projection {
 public:
  static Projection OfAxes(const PlotBox& box, Device device, const Axis& x, const Axis& y);
  static Projection OfTriangle(const PlotBox& box, Device device);

  const PlotBox& box() const { return box_; }

  // A value beyond the end of an axis lies one unit outside the box.
  Point operator()(XY position) const;

  // Where a sample is drawn, if it is. Its values decide that, so every device shows the same samples.
  std::optional<Point> Place(XY point, bool plotOnAxes) const;
  std::optional<Point> Place(Ternary components, bool plotOnAxes) const;

 private:
  struct Range {
    float min = 0, max = 1;
    bool log = false;

    bool Holds(float value, bool withEnds) const;
  };

  Projection(const PlotBox& box, Device device) : box_(box), device_(device) {}
  int Round(double units) const;
  int Along(float value, Range range, int length) const;

  PlotBox box_;
  Device device_;
  bool triangle_ = false;
  Range x_{};
  Range y_{};
};

}  // namespace gorvan
