// The arithmetic of a frequency distribution.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace gorvan::discrim {

inline constexpr int kMostRanges = 100;

struct FrequencyRange {
  float low, high;
  bool holdsHigh = false;  // otherwise its high bound belongs to the next range
  int count = 0;
};

// Of equal width. The last holds its high bound, so that the highest sample is not lost.
std::vector<FrequencyRange> AutomaticRanges(float begin, float end, int count);

// A value counts in every range that holds it.
void CountInRanges(std::span<FrequencyRange> ranges, std::span<const float> values);

// Whole percentages of all samples, counted or not.
void ExpressAsPercent(std::span<FrequencyRange> ranges, int sampleCount);

// A counting, with what it was made of: neither another element nor another file changes that afterwards.
struct Distribution {
  std::vector<FrequencyRange> ranges;
  bool percent = false;
  std::string variableTitle;
  std::string dataFileName;
  int sampleCount = 0;
};

}  // namespace gorvan::discrim
