/*
 * Checks ScaleOf from two sides: the exact labels for a table of axes, then bounds on the number
 * and place of the ticks for limits no sensible user would give. LabelsOf flattens a scale into
 * one string, so that a case is just an axis and its text.
 */
#include "plot/ticks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gorvan {
namespace {

// The labels of the ends stand in brackets.
std::string LabelsOf(const Axis& axis, Device device = Device::Screen) {
  const Scale scale = ScaleOf(axis, device);
  std::string text = scale.lowLabel.empty() ? "" : '[' + scale.lowLabel + "] ";
  for (const Tick& tick : scale.ticks) text += tick.label.empty() ? "" : tick.label + ' ';
  return scale.highLabel.empty() ? text : text + '[' + scale.highLabel + "] ";
}

TEST(Ticks, AreLabelledWithRoundNumbers) {
  // Each label is followed by a blank, hence the blank that ends each expected text. A bare Axis
  // with log set holds exponents, so a min of 0.5 is labelled 3.162278, while LogAxis takes the
  // values themselves and labels 0.5 as .5.
  const std::pair<Axis, const char*> cases[] = {
      {LinearAxis("", 0, 2, 0.125F), "0 1 2 "},
      {LinearAxis("", 37, 52, 1), "40 45 50 "},
      {LinearAxis("", -0.3F, 0.7F, 0.1F), "-.3 -.2 -.1 0 .1 .2 .3 .4 .5 .6 .7 "},
      {LinearAxis("", 0, 7, 3), "0 3 6 [7] "},
      {LinearAxis("", 0.702F, 0.708F, 0.0005F), "[.702] [.708] "},
      {LinearAxis("", 0, 20, -1), "0 2 4 6 8 10 12 14 16 18 20 "},
      {LogAxis("", 1, 1000), "1 10 100 1000 "},
      {Axis{.min = 0.5F, .max = 2, .log = true}, "[3.162278] 10 100 "},
      {LogAxis("", 0.5F, 20), "[.5] 1 10 [20] "},
      {LogAxis("", 1e-4F, 0.01F), "10^-4 .001 .01 "},
  };
  for (const auto& [axis, labels] : cases) EXPECT_EQ(LabelsOf(axis), labels);
  EXPECT_EQ(LabelsOf(LogAxis("", 1e5F, 1e7F), Device::Pic), "100000 1000000 10^7 ");
  EXPECT_EQ(LabelsOf(LogAxis("", 10, 20), Device::Pic), "10 [20] ");
}

TEST(Ticks, StayFewAndOnTheAxisWhateverTheLimits) {
  const float absurd[] = {0, 1, -1, 1e-38F, 1e-45F, 1e9F, 3e38F, -3e38F, INFINITY, NAN};
  for (const float min : absurd) {
    for (const float max : absurd) {
      for (const float step : absurd) {
        for (const bool log : {false, true}) {
          const Scale scale = ScaleOf({"", min, max, step, log}, Device::Screen);
          ASSERT_LE(scale.ticks.size(), 1001U);
          // Both comparisons are false for a NaN, so a share that is not a number fails here too.
          for (const Tick& tick : scale.ticks)
            ASSERT_TRUE(tick.share >= 0 && tick.share <= 1) << min << ' ' << max << ' ' << step;
        }
      }
    }
  }
}

}  // namespace
}  // namespace gorvan
