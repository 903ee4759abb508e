// The description of a diagram, from which the engine draws it on the screen and into a .PIC file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/recalculation.h"

namespace gorvan {

// In axis units: the values themselves on a linear axis, their logarithms on a logarithmic one.
// A point with a coordinate that is not finite, or is kMissing on a logarithmic axis, is not plotted.
struct XY {
  float x = 0;
  float y = 0;
};

// Three components in any one unit; the engine divides them by their sum, and leaves out a sample whose sum
// is not positive. Positions within a triangle (for fields and labels) are XY{top share, right share}.
struct Ternary {
  float left = 0;
  float top = 0;
  float right = 0;
};

struct Axis {
  std::string label{};
  float min = 0;  // in axis units
  float max = 1;
  float step = 0;  // between the ticks of a linear axis; one that is of no use gives ten steps
  bool log = false;

  // From a value to axis units, and back.
  float PositionOf(float value) const { return log ? SafeLog10(value) : value; }
  float ValueAt(float position) const { return log ? Antilog(position) : position; }
};

inline Axis LinearAxis(std::string label, float min, float max, float step) {
  return {std::move(label), min, max, step, false};
}

// The limits are the values themselves: 10 and 1000.
inline Axis LogAxis(std::string label, float min, float max) {
  return {.label = std::move(label), .min = SafeLog10(min), .max = SafeLog10(max), .log = true};
}

// Lines of text in the top right corner.
struct PlotLegend {
  std::vector<std::string> lines{};
  float screenColumn = 0.75F;  // as a share of the screen's width
  int picInset = 400;          // left of the box's right edge
};

class Plotter;

struct PlotRecord {
  // An X-Y diagram.
  Axis x{};
  Axis y{};

  // A ternary diagram.
  std::string leftLabel{};
  std::string apexLabel{};
  std::string rightLabel{};
  std::string baseLabel{};
  std::string subtitle{};
  std::string picTitle{};  // heads a .PIC file in place of the title that the user types

  std::string caption{};
  bool plotOnAxes = false;  // also draw points that fall right on the frame

  // The section of a field file in the home directory that holds the boundaries; no key for none.
  std::string fieldFile{};
  std::string fieldKey{};
  PlotLegend legend{};

  // Draws what else belongs to the diagram, after the fields and before the samples; once for each pass.
  std::function<void(Plotter&)> overlay{};
};

}  // namespace gorvan
