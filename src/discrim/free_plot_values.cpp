#include "discrim/free_plot_values.h"

#include <cmath>

#include "console/number_text.h"
#include "console/text.h"
#include "discrim/diagram_quantities.h"

namespace gorvan::discrim {

Series SeriesOf(const PlotColumns& columns, const AxisChoice& choice, int sampleCount) {
  const PlotColumn& column = columns[*choice.column];
  const bool inverts = choice.factor < 0;
  const float size = std::abs(choice.factor);

  Series series{(inverts ? "1/" : "") + TrimBoth(column.name), column.units};
  if (size != 1) series.label += (choice.divide ? '/' : '*') + Shortest(size);
  for (int sample = 0; sample < sampleCount; ++sample) {
    const float value = inverts ? PlainRatio(1, column.value(sample)) : column.value(sample);
    series.values.push_back(choice.divide ? value / size : value * size);
  }
  return series;
}

Series Join(Series first, Joint joint, const Series& second) {
  const bool sum = joint == Joint::Sum;
  first.label += (sum ? '+' : '/') + second.label;
  if (!sum || first.units != second.units) first.units.clear();
  for (auto other = second.values.begin(); float& value : first.values)
    value = sum ? value + *other++ : PlainRatio(value, *other++);
  return first;
}

Extent OfferedLinearEnds(Extent values, bool wholeFirst) {
  const auto below = [](float value) { return static_cast<float>(std::nearbyint(value - 0.5)); };
  const auto above = [](float value) { return static_cast<float>(std::nearbyint(value + 0.5)); };
  const auto [low, high] = wholeFirst ? Extent{below(values.low), above(values.high)} : values;
  return {std::floor(low) != 0 ? below(low) : low, std::floor(high) != 0 ? above(high) : high};
}

Extent OfferedLogEnds(Extent logarithms) {
  return {std::floor(logarithms.low) - 1, std::floor(logarithms.high) + 1};
}

}  // namespace gorvan::discrim
