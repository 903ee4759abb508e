/*
 * Divides a span into ranges, counts the values that fall into each and can turn the counts into
 * percentages in place.
 */
#include "discrim/frequency.h"

#include <algorithm>
#include <cmath>

#include "console/number_text.h"
#include "console/rounding.h"

namespace gorvan::discrim {

std::vector<FrequencyRange> AutomaticRanges(float begin, float end, int count) {
  const double first = AsTyped(begin);
  const double span = AsTyped(end) - first;
  const auto bound = [&](int i) {
    // The outer bounds are returned unchanged, so that rounding cannot push the highest sample out
    // of the last range.
    if (i == 0 || i == count) return i == 0 ? begin : end;
    // Single precision rounds the error of the sum away, except from a bound that should be 0.
    constexpr double kError = 1e-12;
    const double sum = (first * count + span * i) / count;
    return std::abs(sum) < span * kError ? 0 : static_cast<float>(sum);
  };
  std::vector<FrequencyRange> ranges;
  // Neighbours get their common bound from the same calculation, so there is neither gap nor
  // overlap. From 0 to 1 in 4 ranges the bounds are 0, 0.25, 0.5, 0.75 and 1.
  for (int i = 0; i < count; ++i) ranges.push_back({bound(i), bound(i + 1), i + 1 == count});
  return ranges;
}

void CountInRanges(std::span<FrequencyRange> ranges, std::span<const float> values) {
  for (FrequencyRange& range : ranges) {
    const auto holds = [&](float value) {
      return value >= range.low && (value < range.high || (range.holdsHigh && value == range.high));
    };
    range.count = static_cast<int>(std::ranges::count_if(values, holds));
  }
}

void ExpressAsPercent(std::span<FrequencyRange> ranges, int sampleCount) {
  // Overwrites the counts. Each share is rounded by itself: three ranges with one of 3 samples
  // each give 33, 33 and 33.
  for (FrequencyRange& range : ranges) range.count = Nearest(100.0 * range.count / sampleCount);
}

}  // namespace gorvan::discrim
