/*
 * Works out where the ticks of an axis stand and which numbers are written there. ScaleOf builds
 * ticks as shares of the axis's length, so the scale depends on no box; OffsetOf and NumbersOf
 * turn the shares into device units. Legible then thins the numbers and relies on the order
 * NumbersOf gives them: those at ticks first, those at the ends last.
 */
#include "plot/ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "console/number_text.h"
#include "console/rounding.h"

namespace gorvan {
namespace {

constexpr double kTolerance = 0.00001;
constexpr double kMostSteps = 1000;
constexpr int kMostDecades = 30;

// The tolerance is absolute, so callers compare numbers near 1, or exponents, where it makes
// sense.
bool Near(double a, double b) { return std::abs(a - b) <= kTolerance; }

// The largest multiple wins: 200 is a Hundred, though it is also a multiple of 10 and 5. With a
// step of 0.5, 2.5 is a Fraction and 3 is Whole.
TickKind LinearKind(double value, double step) {
  if (!Near(value, std::round(value))) return step < 1 ? TickKind::Fraction : TickKind::Plain;
  const auto multipleOf = [&](double m) { return std::fmod(std::round(value), m) == 0; };
  if (multipleOf(100)) return TickKind::Hundred;
  if (multipleOf(10)) return TickKind::Ten;
  if (multipleOf(5)) return TickKind::Five;
  return step < 1 ? TickKind::Whole : TickKind::Plain;
}

Scale LinearScale(const Axis& axis) {
  const double min = AsTyped(axis.min);
  const double range = std::abs(AsTyped(axis.max) - min);
  // Both ends coincide, so a single tick stands for the axis and nothing is divided by the range.
  if (range == 0) return {{{0, axis.min, TickKind::Plain, Shortest(axis.min)}}, "", ""};
  // A step of 1 on a range of 50000 would need 50000 ticks; it is replaced by a tenth of the
  // range, 5000.
  const bool usable = std::isfinite(axis.step) && axis.step > 0 && range / axis.step <= kMostSteps;
  const double step = usable ? AsTyped(axis.step) : range / 10;
  const double steps = range / step;
  constexpr double kSlack = 0.001;  // of a step that was itself worked out in single precision

  Scale scale;
  for (int i = 0; i <= steps + kSlack; ++i) {
    // The last tick takes the limit itself, not a sum that may miss it slightly.
    const bool atEnd = i > 0 && i >= steps - kSlack;
    // The sign follows the axis, so the values fall when max is below min.
    double value = atEnd ? AsTyped(axis.max) : min + std::copysign(i * step, axis.max - axis.min);
    // A remainder such as 1e-17 would otherwise be labelled instead of 0.
    if (i > 0 && std::abs(value) < step * kTolerance) value = 0;
    const TickKind kind = LinearKind(value, step);
    // From 0 to 40 in steps of 2 there are 20 steps, so 2 and 4 stay bare while 10 and 20 are
    // labelled.
    const bool labelled = steps <= 10 + kSlack || (kind != TickKind::Fraction && kind != TickKind::Plain);
    scale.ticks.push_back({atEnd ? 1 : i / steps, static_cast<float>(value), kind,
                           labelled ? Shortest(static_cast<float>(value)) : ""});
  }
  // With fewer than two numbers, an axis cannot be read.
  const bool bare =
      std::ranges::count_if(scale.ticks, [](const Tick& tick) { return !tick.label.empty(); }) < 2;
  if (bare && scale.ticks.front().label.empty()) scale.lowLabel = Shortest(axis.min);
  // From 0 to 10 in steps of 3 the last tick is at 9, so the 10 is written at the end.
  if (scale.ticks.back().share < 1 || (bare && scale.ticks.back().label.empty()))
    scale.highLabel = Shortest(axis.max);
  return scale;
}

std::string DecadeLabel(int decade, Device device) {
  // 4 gives "10^4" on the screen but "10000" in a .PIC file; -3 gives ".001" on both.
  if (std::abs(decade) >= (device == Device::Screen ? 4 : 7)) return "10^" + std::to_string(decade);
  return decade >= 0 ? '1' + std::string(decade, '0') : '.' + std::string(-decade - 1, '0') + '1';
}

std::string LogEndLabel(float exponent, Device device) {
  if (std::abs(exponent) > 37) return "10^" + Shortest(exponent);
  const double value = Antilog(exponent);
  // The logarithm of a round limit is not exact: 1.30103 stands for 20.
  const double unit = std::pow(10.0, std::floor(exponent) - 2);
  // Rounded to three significant digits, and kept only if that hardly changes the value. An
  // exponent of 1.25 means 17.78, not 17.8; it is then written as 18 on the screen and 17 in a
  // .PIC file.
  const double round = std::round(value / unit) * unit;
  const double meant = Near(round / value, 1) ? round : value;
  if (exponent <= 1) return Shortest(static_cast<float>(meant));
  return Shortest(
      static_cast<float>(device == Device::Screen ? std::round(meant) : std::floor(meant + kTolerance)));
}

Scale LogScale(const Axis& axis, Device device) {
  const double range = double{axis.max} - axis.min;
  const int first = WholePart(axis.min);
  const int last = WholePart(axis.max + kTolerance);
  // Up to 29 decades are drawn singly; 100 decades give a stride of 4, and the minor ticks are
  // dropped.
  const int stride = std::max((last - first) / kMostDecades + 1, 1);

  Scale scale{{}, LogEndLabel(axis.min, device), LogEndLabel(axis.max, device)};
  for (int decade = first; decade <= last; decade += stride) {
    for (int k = 1; k <= (stride == 1 ? 9 : 1); ++k) {
      const double at = decade + std::log10(k);
      if (at < axis.min - kTolerance || at > axis.max + kTolerance) continue;
      const double share = range > 0 ? std::clamp((at - axis.min) / range, 0.0, 1.0) : 0;
      scale.ticks.push_back(
          k == 1 ? Tick{share, static_cast<float>(at), TickKind::Decade, DecadeLabel(decade, device)}
                 : Tick{share, static_cast<float>(at), TickKind::LogMinor, ""});
      // The decade's own label already names this end.
      if (k == 1 && Near(at, axis.min)) scale.lowLabel.clear();
      if (k == 1 && Near(at, axis.max)) scale.highLabel.clear();
    }
  }
  return scale;
}

}  // namespace

Scale ScaleOf(const Axis& axis, Device device) {
  if (!std::isfinite(axis.min) || !std::isfinite(axis.max)) return {};
  return axis.log ? LogScale(axis, device) : LinearScale(axis);
}

int OffsetOf(const Tick& tick, int length, Device device) {
  // The small addition keeps a product just short of a whole number from losing a unit, as in
  // Projection::Round.
  return device == Device::Screen ? HalfAway(tick.share * length) : WholePart(tick.share * length + 1e-3);
}

std::vector<AxisNumber> NumbersOf(const Scale& scale, int length, Device device) {
  std::vector<AxisNumber> numbers;
  for (const Tick& tick : scale.ticks) {
    if (!tick.label.empty()) numbers.push_back({OffsetOf(tick, length, device), tick.label, true});
  }
  if (!scale.lowLabel.empty()) numbers.push_back({0, scale.lowLabel, false});
  if (!scale.highLabel.empty()) numbers.push_back({length, scale.highLabel, false});
  return numbers;
}

std::vector<AxisNumber> Legible(const std::vector<AxisNumber>& numbers,
                                const std::function<int(const std::string&)>& room) {
  // Texts are taken as centred on their positions: rooms of 30 and 20 need a distance of 25.
  const auto collide = [&](const AxisNumber& a, const AxisNumber& b) {
    return 2 * std::abs(a.at - b.at) < room(a.text) + room(b.text);
  };
  const auto ends = std::ranges::find(numbers, false, &AxisNumber::atTick);
  std::vector<AxisNumber> kept;
  for (const int stride : {1, 2, 5, 10, 20, 50, 100, 200, 500}) {
    kept.clear();
    for (int i = 0; i < ends - numbers.begin(); i += stride) kept.push_back(numbers[i]);
    // The first stride without a collision is used. If even the last one has collisions, its
    // numbers are kept as they are.
    if (std::ranges::adjacent_find(kept, collide) == kept.end()) break;
  }
  // An end gives way to what is already kept, including the low end when the high one is tried.
  for (const AxisNumber& end : std::span(ends, numbers.end())) {
    if (std::ranges::none_of(kept, [&](const AxisNumber& other) { return collide(end, other); }))
      kept.push_back(end);
  }
  return kept;
}

}  // namespace gorvan
