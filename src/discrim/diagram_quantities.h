// What the diagrams of several families derive from an analysis.
#pragma once

#include <array>
#include <cmath>

#include "core/data/recalculation.h"
#include "discrim/diagram_family.h"

namespace gorvan::discrim {

// A variable as a Quantity, times a fraction.
template <int variable, int times = 1, int over = 1>
float Value(const Analysis& a) {
  return a[variable] * times / over;
}

// Not a number, and so never drawn, where there is no ratio.
inline float PlainRatio(float numerator, float denominator) {
  return denominator > 0 ? numerator / denominator : NAN;
}

template <int numerator, int denominator>
float RatioOf(const Analysis& a) {
  return PlainRatio(a[numerator], a[denominator]);
}

// Of the oxides that are variables 1 to 13.
inline constexpr std::array<float, 13> kOxideWeights = {
    60.08F, 79.9F, 101.96F, 159.69F, 71.85F, 70.94F, 40.31F, 56.08F, 61.98F, 94.2F, 142, 18.02F, 44.01F};
inline constexpr std::array<float, 13> kOxideCations = {1, 1, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 1};

inline float Moles(const Analysis& a, int oxide) { return a[oxide] / kOxideWeights[oxide - 1]; }
inline float Cations(const Analysis& a, int oxide) { return kOxideCations[oxide - 1] * Moles(a, oxide); }

inline float Alkalis(const Analysis& a) { return a[var::Na2O] + a[var::K2O]; }
inline float IronOverMagnesia(const Analysis& a) { return PlainRatio(TotalIronAsFeO(a), a[var::MgO]); }

inline Coordinate SilicaAxis(float min, float max, float step) {
  return {Value<var::SiO2>, LinearAxis("SiO2  (wt %)", min, max, step)};
}
inline Coordinate AlkaliAxis(float max, float step) {
  return {Alkalis, LinearAxis("Na2O + K2O  (wt %)", 0, max, step)};
}
inline Coordinate PotashAxis(float max, float step) {
  return {Value<var::K2O>, LinearAxis("K2O  (wt %)", 0, max, step)};
}

}  // namespace gorvan::discrim
