#include "normplots/normalisation.h"

#include <cmath>

#include "core/recalculation.h"

namespace gorvan::normplots {

void FillTitaniumAndPotassium(Analysis& a) {
  if (a[var::Ti] == 0 && a[var::TiO2] > 0) a[var::Ti] = a[var::TiO2] * kTiO2ToTi;
  if (a[var::K] == 0 && a[var::K2O] > 0) a[var::K] = a[var::K2O] * kRoundK2OToK;
}

std::vector<float> Normalise(const Analysis& a, std::span<const NormEntry> entries) {
  std::vector<float> ratios;
  for (const NormEntry& entry : entries) {
    const float ratio = a[entry.columnIndex] / entry.norm;
    ratios.push_back(ratio > 0 && std::isfinite(ratio) ? ratio : 0);
  }
  return ratios;
}

}  // namespace gorvan::normplots
