/*
 * Turns the chosen columns into labelled series, joins two of them as a ratio or a sum, and
 * proposes axis ends that lie beyond the values. Undefined results travel as NaN from the division
 * onwards, and the functions keep no state.
 */
#include "discrim/free_plot_values.h"

#include <algorithm>
#include <cmath>

#include "console/number_text.h"
#include "console/text.h"

namespace gorvan::discrim {
namespace {

// Unlike a concentration, a delta or an epsilon may well be a negative divisor.
float SignedRatio(float dividend, float divisor) { return divisor != 0 ? dividend / divisor : NAN; }

// The next round number above or below an extreme: a whole one, or one with the decimals that a narrow span
// of values needs, and of no more than six digits.
float Beyond(float extreme, int direction, double span) {
  const auto decade = [](double value) { return std::pow(10.0, std::floor(std::log10(value))); };
  const double size = std::abs(AsTyped(extreme));
  // The unit is the power of ten of the span, at most 1, but not finer than the sixth digit of the
  // extreme. For 0.12 to 0.73 it is 0.1, which makes the ends 0.1 and 0.8. A span of 0 falls back
  // on the size of the value.
  const double unit = std::max(std::min(decade(span > 0 ? span : size), 1.0), decade(size) / 1e5);
  constexpr double kSlack = 1e-3;  // .7 is seven tenths, not 6.999999
  const double units = std::floor(direction * AsTyped(extreme) / unit + kSlack) + 1;
  return static_cast<float>(direction * units * unit);
}

}  // namespace

Series SeriesOf(const PlotColumns& columns, const AxisChoice& choice, int sampleCount) {
  const PlotColumn& column = columns[*choice.column];
  // With factor -5 a value of 0.25 becomes 1 / 0.25 * 5 = 20, labelled "1/" and "*5"; a value of 0
  // becomes NaN.
  const bool inverts = choice.factor < 0;
  const float size = std::abs(choice.factor);

  Series series{(inverts ? "1/" : "") + TrimBoth(column.name), column.units};
  if (size != 1) series.label += (choice.divide ? '/' : '*') + Shortest(size);
  for (int sample = 0; sample < sampleCount; ++sample) {
    const float value = inverts ? SignedRatio(1, column.value(sample)) : column.value(sample);
    series.values.push_back(choice.divide ? value / size : value * size);
  }
  return series;
}

Series Join(Series first, Joint joint, const Series& second) {
  const bool sum = joint == Joint::Sum;
  first.label += (sum ? '+' : '/') + second.label;
  // A ratio drops its units, and a sum keeps them only if both terms share them.
  if (!sum || first.units != second.units) first.units.clear();
  for (auto other = second.values.begin(); float& value : first.values)
    value = sum ? value + *other++ : SignedRatio(value, *other++);
  return first;
}

Extent OfferedLinearEnds(Extent values, bool wholeFirst) {
  // Halves round to even, so a whole number may stay put: 3 goes to 2, but 4 stays 4. `clearOf`
  // catches that.
  const auto below = [](float value) { return static_cast<float>(std::nearbyint(value - 0.5)); };
  const auto above = [](float value) { return static_cast<float>(std::nearbyint(value + 0.5)); };
  const auto [low, high] = wholeFirst ? Extent{below(values.low), above(values.high)} : values;
  // An extreme from 0 up to, but not including, 1 is kept as it is, for `clearOf` to move by a
  // finer step than 1. An extreme of 0 remains the end.
  const Extent ends{std::floor(low) != 0 ? below(low) : low, std::floor(high) != 0 ? above(high) : high};
  const auto clearOf = [&](float extreme, float end, int direction) {
    return end == extreme && end != 0 ? Beyond(end, direction, AsTyped(values.high) - AsTyped(values.low))
                                      : end;
  };
  return {clearOf(values.low, ends.low, -1), clearOf(values.high, ends.high, 1)};
}

Extent OfferedLogEnds(Extent logarithms) {
  // A high of exactly 3 gives 4, and a low of 2.3 gives 1, so whole decades are clear of the
  // values too.
  return {std::floor(logarithms.low) - 1, std::floor(logarithms.high) + 1};
}

}  // namespace gorvan::discrim
