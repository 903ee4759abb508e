#include "models/melting_model.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace gorvan::models {
namespace {

double LiquidLeft(int percentCrystallised) { return (100 - percentCrystallised) / 100.0; }

double ShareOf(const MeltingTables& tables, std::span<const float> fractions, int mineral) {
  const double total = SumOfUsed(fractions, tables.usedMinerals);
  return total > 0 ? fractions[mineral] / total : 0;
}

// What is left of each mineral once the fraction f of the source has melted, as a share of all that is left:
// (source share - liquid share x f) / (1 - f). Up to the first exhaustion nothing is below 0 but for
// rounding, which near f = 1 would be magnified.
std::vector<double> ResidualMode(const MeltingTables& tables, double f) {
  std::vector<double> mode(tables.mineralCount());
  double total = 0;
  for (const int mineral : tables.usedMinerals) {
    mode[mineral] = std::max(ShareOf(tables, tables.sourceFractions, mineral) -
                                 ShareOf(tables, tables.liquidFractions, mineral) * f,
                             0.0);
    total += mode[mineral];
  }
  for (double& share : mode) share = total > 0 ? share / total : 0;
  return mode;
}

}  // namespace

float BulkCoefficient(const MeltingTables& tables, std::span<const float> fractions, int element) {
  float sum = 0;
  for (const int mineral : tables.usedMinerals)
    sum += static_cast<float>(ShareOf(tables, fractions, mineral)) * tables.kdTable[mineral][element];
  return sum;
}

Exhaustion FirstExhaustion(const MeltingTables& tables) {
  std::optional<Exhaustion> first;
  for (const int mineral : tables.usedMinerals) {
    // However small its share, a mineral that melts sets a limit; one that is absent from the source is
    // refused before a run.
    if (tables.liquidFractions[mineral] <= 0 || tables.sourceFractions[mineral] <= 0) continue;
    const auto percent = static_cast<float>(ShareOf(tables, tables.sourceFractions, mineral) /
                                            ShareOf(tables, tables.liquidFractions, mineral) * 100);
    if (!first || percent < first->percent) first = {mineral, percent};
  }
  if (first) return {first->mineral, std::min(first->percent, 100.0F)};  // but for rounding
  return {tables.usedMinerals.empty() ? 0 : tables.usedMinerals.front(), 100};
}

BatchMelt MeltBatch(const MeltingTables& tables, int element, float percentMelted) {
  const double f = percentMelted / 100.0;
  const float d0 = BulkCoefficient(tables, tables.sourceFractions, element);
  const float p = BulkCoefficient(tables, tables.liquidFractions, element);
  const double liquid = tables.initialConcentrations[element] / (d0 + f * (1 - p));
  const std::vector<double> residue = ResidualMode(tables, f);
  double residueD = 0;  // (D0 - P f) / (1 - f)
  for (const int mineral : tables.usedMinerals)
    residueD += residue[mineral] * tables.kdTable[mineral][element];
  return {d0, p, static_cast<float>(liquid), static_cast<float>(liquid * residueD)};
}

float ResidualFraction(const MeltingTables& tables, int mineral, float percentMelted) {
  return static_cast<float>(ResidualMode(tables, percentMelted / 100.0)[mineral]);
}

float SurfaceEquilibrium(const MeltingTables& tables, int element, int percentCrystallised) {
  const double f = LiquidLeft(percentCrystallised);
  const double d = BulkCoefficient(tables, tables.sourceFractions, element);
  // With no liquid left (f = 0) this is 0 for D above 1, C0 for D = 1, and infinite for D below 1.
  return static_cast<float>(tables.initialConcentrations[element] * std::pow(f, d - 1));
}

float TotalEquilibrium(const MeltingTables& tables, int element, int percentCrystallised) {
  const double f = LiquidLeft(percentCrystallised);
  const double d = BulkCoefficient(tables, tables.sourceFractions, element);
  return static_cast<float>(tables.initialConcentrations[element] / (d * (1 - f) + f));
}

}  // namespace gorvan::models
