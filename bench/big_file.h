/*
 * Generates a reproducible set of basalt-like samples for the benchmarks to feed into the program.
 */
#pragma once

#include <random>
#include <string>

#include "core/data/analysis.h"

namespace gorvan::bench {

// Samples with 50 determined values each, the major oxides among them; the same for every call.
inline DataSet ManySamples(int count = kMaxSamples) {
  constexpr int kTypicalOxides[] = {5000, 150, 1500, 300, 800, 20, 700, 1000, 300, 100, 30};  // in hundredths
  // The remainders below are taken straight from the engine, whose sequence the standard fixes,
  // while that of the library's distributions may differ between platforms.
  std::mt19937 random(1);
  DataSet data;
  for (int i = 0; i < count; ++i) {
    // Symbols run from 1 to 15 and colours from 1 to 14, so a pair comes back after 210 samples.
    data.sampleHeaders.push_back({.name = "S-" + std::to_string(random() % 100000),
                                  .locality1 = "Kilauea",
                                  .rockType = "basalt " + std::to_string(i % 7),
                                  .symbol = i % 15 + 1,
                                  .colour = i % 14 + 1,
                                  .anhydrousCoeff = 1});
    Analysis& a = data.analysisValues.emplace_back();
    // With 5000 the draw is 3750 plus 0 to 2499, so slot 1 gets 37.50 to 62.49. An entry below 2
    // would make the divisor zero.
    for (int oxide = 1; const int typical : kTypicalOxides)
      a[oxide++] = static_cast<float>(typical * 3 / 4 + random() % (typical / 2)) / 100;
    // Yields 0.1 to 999.9, never 0.
    for (int element = var::Ag; element <= var::Lu; ++element)
      a[element] = static_cast<float>(1 + random() % 9999) / 10;
  }
  return data;
}

}  // namespace gorvan::bench
