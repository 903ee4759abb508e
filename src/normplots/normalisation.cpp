/*
 * Divides a sample's contents by the norms, entry by entry, with 0 in place of a missing element.
 */
#include "normplots/normalisation.h"

#include <cmath>

#include "core/data/recalculation.h"

namespace gorvan::normplots {
namespace {

float Ppm(const Analysis& a, int element) {
  if (a[element] != 0) return a[element];
  return element == var::Ti ? a[var::TiO2] * kTiO2ToTi : element == var::K ? a[var::K2O] * kRoundK2OToK : 0;
}

}  // namespace

std::vector<float> Normalise(const Analysis& a, std::span<const NormEntry> entries) {
  std::vector<float> ratios;
  for (const NormEntry& entry : entries) {
    const float ratio = Ppm(a, entry.columnIndex) / entry.norm;
    // Negative ratios become 0 too, as do NaN and the infinity that a norm of 0 would give.
    ratios.push_back(ratio > 0 && std::isfinite(ratio) ? ratio : 0);
  }
  return ratios;
}

}  // namespace gorvan::normplots
