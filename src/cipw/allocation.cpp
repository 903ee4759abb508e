#include "cipw/allocation.h"

#include <algorithm>

namespace gorvan::cipw {
namespace {

using enum Oxide;
using enum Mineral;

constexpr float kCO2Weight = 44.011F;
constexpr float kNoFemicOxides = 1e-9F;

// A stock that is used up keeps no rounding error, which would be listed as a mineral.
void Take(float& stock, float units, float perUnit) {
  stock = units < stock / perUnit ? stock - units * perUnit : 0;
}

float TakeAll(float& stock) {
  const float all = stock;
  stock = 0;
  return all;
}

// As many units, of `perFirst` of one oxide and `perSecond` of another, as the scarcer allows.
float Combine(float& first, float& second, float perFirst = 1, float perSecond = 1) {
  const float units = std::min(first / perFirst, second / perSecond);
  Take(first, units, perFirst);
  Take(second, units, perSecond);
  return units;
}

// A unit is Ca5(PO4)3 with half an oxygen, whose place one F takes as far as the rock has any. Returns the
// share of the units that have it.
float AllocateApatite(Oxides& p, Minerals& m) {
  m[Apatite] = Combine(p[P2O5], p[CaO], 1.5F, 5);
  float places = m[Apatite];
  return places > 0 ? Combine(p[F], places) / m[Apatite] : 0;
}

void AllocateAccessories(Oxides& p, Minerals& m) {
  m[LithiumPhase] = Combine(p[Li2O], p[Al2O3]);
  m[Water] = TakeAll(p[H2O]);
  m[Volatile] = TakeAll(p[Volatiles]);
  m[Halite] = Combine(p[Cl], p[Na2O], 1, 2);
  m[Thenardite] = Combine(p[SO3], p[Na2O]);
  m[Pyrite] = Combine(p[S], p[FeO], 2, 1);
  m[Chromite] = Combine(p[Cr2O3], p[FeO]);
  m[Ilmenite] = Combine(p[FeO], p[TiO2]);
  m[Fluorite] = Combine(p[F], p[CaO], 1, 0.5F);
  m[Zircon] = TakeAll(p[ZrO2]);
}

void AllocateCarbonates(Oxides& p, Minerals& m) {
  m[Calcite] = Combine(p[CaO], p[CO2]);
  m[Magnesite] = Combine(p[MgO], p[CO2]);
  m[Siderite] = Combine(p[FeO], p[CO2]);
  m[Volatile] += kCO2Weight * TakeAll(p[CO2]);  // volatiles are counted by weight
}

// With what takes up an excess of alkalis or of alumina.
void AllocateFeldspars(Oxides& p, Minerals& m) {
  m[Orthoclase] = Combine(p[K2O], p[Al2O3]);
  m[PotassiumMetasilicate] = TakeAll(p[K2O]);
  m[Albite] = Combine(p[Na2O], p[Al2O3]);
  m[Acmite] = Combine(p[Fe2O3], p[Na2O]);
  m[SodiumMetasilicate] = TakeAll(p[Na2O]);
  m[Anorthite] = Combine(p[Al2O3], p[CaO]);
  m[Corundum] = TakeAll(p[Al2O3]);
}

void AllocateTitaniaAndFerricIron(Oxides& p, Minerals& m) {
  m[Titanite] = Combine(p[TiO2], p[CaO]);
  m[Rutile] = TakeAll(p[TiO2]);
  m[Magnetite] = Combine(p[FeO], p[Fe2O3]);
  m[Hematite] = TakeAll(p[Fe2O3]);
}

// Returns their iron fraction.
float AllocatePyroxenes(Oxides& p, Minerals& m) {
  float femic = p[FeO] + p[MgO];
  const float ironFraction = femic > kNoFemicOxides ? p[FeO] / femic : femic;
  m[Diopside] = Combine(femic, p[CaO]);
  m[Wollastonite] = TakeAll(p[CaO]);
  m[Hypersthene] = femic;
  return ironFraction;
}

float SilicaDemand(const Minerals& m) {
  return static_cast<float>(double{m[Zircon]} + m[Titanite] + 4.0 * m[Acmite] + m[SodiumMetasilicate] +
                            m[PotassiumMetasilicate] + 6.0 * m[Orthoclase] + 6.0 * m[Albite] +
                            2.0 * m[Anorthite] + 2.0 * m[Diopside] + m[Wollastonite] + m[Hypersthene]);
}

// Silica that is left over is quartz. Silica that is lacking is won by turning minerals into poorer ones.
void BalanceSilica(float silica, Minerals& m) {
  const float demand = SilicaDemand(m);
  if (silica > demand) {
    m[Quartz] = silica - demand;
    return;
  }
  float deficit = demand - silica;
  // Uses up as many units of the source as the deficit asks for, each of which frees so much silica.
  const auto convert = [&](Mineral source, float silicaFreed) {
    return Combine(m[source], deficit, 1, silicaFreed);
  };
  m[Olivine] = convert(Hypersthene, 0.5F) / 2;
  m[Perovskite] = convert(Titanite, 1);
  m[Nepheline] = convert(Albite, 4);
  m[Leucite] = convert(Orthoclase, 2);
  m[DicalciumSilicate] = convert(Wollastonite, 0.5F) / 2;
  const float diopside = convert(Diopside, 1);
  m[DicalciumSilicate] += diopside / 2;
  m[Olivine] += diopside / 2;
  m[Kaliophilite] = convert(Leucite, 2);
  m[SilicaDeficit] -= deficit;
}

}  // namespace

Allocation Allocate(const Oxides& proportions) {
  Oxides left = proportions;
  Allocation result;
  result.fluorapatiteFraction = AllocateApatite(left, result.units);
  AllocateAccessories(left, result.units);
  AllocateCarbonates(left, result.units);
  AllocateFeldspars(left, result.units);
  AllocateTitaniaAndFerricIron(left, result.units);
  result.ironFraction = AllocatePyroxenes(left, result.units);
  BalanceSilica(left[SiO2], result.units);
  for (const auto [oxide, partner] : kScarcePartners) result.leftOut[oxide] = left[oxide];
  return result;
}

}  // namespace gorvan::cipw
