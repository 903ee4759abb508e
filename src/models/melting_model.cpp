#include "models/melting_model.h"

#include <cmath>

namespace gorvan::models {
namespace {

constexpr float kLeastFraction = 0.0001F;  // a mineral with less counts as absent

double LiquidLeft(int percentCrystallised) { return (100 - percentCrystallised) / 100.0; }

}  // namespace

float BulkCoefficient(const MeltingTables& tables, std::span<const float> fractions, int element) {
  float sum = 0;
  for (const int mineral : tables.usedMinerals) sum += fractions[mineral] * tables.kdTable[mineral][element];
  return sum;
}

Exhaustion FirstExhaustion(const MeltingTables& tables) {
  Exhaustion first;
  for (const int mineral : tables.usedMinerals) {
    const float source = tables.sourceFractions[mineral];
    const float liquid = tables.liquidFractions[mineral];
    if (source <= kLeastFraction || liquid <= kLeastFraction) continue;
    if (const float percent = source / liquid * 100; percent < first.percent) first = {mineral, percent};
  }
  return first;
}

BatchMelt MeltBatch(const MeltingTables& tables, int element, float percentMelted) {
  const double f = percentMelted / 100.0;
  const float d0 = BulkCoefficient(tables, tables.sourceFractions, element);
  const float p = BulkCoefficient(tables, tables.liquidFractions, element);
  const double liquid = tables.initialConcentrations[element] / (d0 + f * (1 - p));
  const double residueD = (d0 - p * f) / (1 - f);
  return {d0, p, static_cast<float>(liquid), static_cast<float>(liquid * residueD)};
}

float ResidualFraction(const MeltingTables& tables, int mineral, float percentMelted) {
  const float source = tables.sourceFractions[mineral];
  const double f = percentMelted / 100.0;
  if (source < kLeastFraction) return 0;
  return static_cast<float>((source - tables.liquidFractions[mineral] * f) / (1 - f));
}

float SurfaceEquilibrium(const MeltingTables& tables, int element, int percentCrystallised) {
  const double f = LiquidLeft(percentCrystallised);
  const double d = BulkCoefficient(tables, tables.sourceFractions, element);
  return f == 0 ? 0 : static_cast<float>(tables.initialConcentrations[element] * std::pow(f, d - 1));
}

float TotalEquilibrium(const MeltingTables& tables, int element, int percentCrystallised) {
  const double f = LiquidLeft(percentCrystallised);
  const double d = BulkCoefficient(tables, tables.sourceFractions, element);
  return static_cast<float>(tables.initialConcentrations[element] / (d * (1 - f) + f));
}

}  // namespace gorvan::models
