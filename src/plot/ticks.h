// Where the ticks of an axis stand and what is written at them. No axis, however absurd, has more than about
// a thousand.
#pragma once

#include <functional>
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

// In device units from the lower end of an axis of that length.
int OffsetOf(const Tick& tick, int length, Device device);

struct AxisNumber {
  int at;  // likewise
  std::string text;
  bool atTick;
};

// All that is written beside an axis: at its ticks, then at its ends.
std::vector<AxisNumber> NumbersOf(const Scale& scale, int length, Device device);

// Leaves out numbers until none runs into another: of those at ticks all but every second, fifth or tenth,
// and of those at the ends the ones that are in the way. `room` is what a text takes along the axis.
std::vector<AxisNumber> Legible(const std::vector<AxisNumber>& numbers,
                                const std::function<int(const std::string&)>& room);

}  // namespace gorvan
