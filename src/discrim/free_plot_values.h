// The arithmetic of the free plots: from the chosen columns to the values and titles of the axes.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gorvan::discrim {

struct PlotColumn {
  std::string name;
  std::string units;  // what follows the name in an axis title
  std::function<float(int sample)> value;
};

using PlotColumns = std::vector<PlotColumn>;

struct AxisChoice {
  std::optional<int> column{};
  float factor = 1;  // a negative one inverts the value first
  bool divide = false;
};

// What the user chooses; Z and W serve as the third corner, or are joined to X and to Y.
enum AxisName { kX, kY, kZ, kW };
using AxisChoices = std::array<AxisChoice, 4>;

enum class Joint { None, Ratio, Sum };

struct PlotType {
  const char* name;
  Joint withZ = Joint::None;
  Joint withW = Joint::None;
  bool ternary = false;

  bool Uses(int axis) const {
    return axis == kZ ? ternary || withZ != Joint::None : axis != kW || withW != Joint::None;
  }
};

inline constexpr std::array<PlotType, 8> kPlotTypes = {{
    {"X - Y"},
    {.name = "Ternary", .ternary = true},
    {"X/Z - Y", Joint::Ratio},
    {"X - Y/W", Joint::None, Joint::Ratio},
    {"X/Z - Y/W", Joint::Ratio, Joint::Ratio},
    {"X+Z - Y", Joint::Sum},
    {"X - Y+W", Joint::None, Joint::Sum},
    {"X+Z - Y+W", Joint::Sum, Joint::Sum},
}};

// A value for each sample; not a number where it has none, as for a ratio whose divisor is 0.
struct Series {
  std::string label;
  std::string units;
  std::vector<float> values{};
};

// The chosen column, scaled by its factor.
Series SeriesOf(const PlotColumns& columns, const AxisChoice& choice, int sampleCount);

// Their ratio or their sum.
Series Join(Series first, Joint joint, const Series& second);

struct Extent {
  float low, high;
};

// The ends that are offered for an axis, beyond those of its values: only 0 can be both an extreme and an
// end. `wholeFirst` takes the values outward to whole numbers before that.
Extent OfferedLinearEnds(Extent values, bool wholeFirst);
Extent OfferedLogEnds(Extent logarithms);

}  // namespace gorvan::discrim
