// Where the ticks of an axis stand and what is written at them. No axis, however absurd, has more than about
// a thousand.
#pragma once

#include <string>
#include <vector>

#include "plot/plot_record.h"
#include "plot/projection.h"

namespace gorvan {

enum class TickKind {
  Fraction,  // of a step below 1
  Whole,     // a whole number, where the step is below 1
  Plain,     // of a step of 1 or more
  Five,
  Ten,
  Hundred,
  LogMinor,
  Decade,
};

struct Tick {
  double share;  // of the axis's length, from its lower end
  float value;   // in axis units
  TickKind kind;
  std::string label;  // "" for none
};

struct Scale {
  std::vector<Tick> ticks;
  // For the ends that the ticks leave unexplained; otherwise "".
  std::string lowLabel, highLabel;
};

Scale ScaleOf(const Axis& axis, Device device);

}  // namespace gorvan
