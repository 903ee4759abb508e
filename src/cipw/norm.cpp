/*
 * Calculates the CIPW norm of one analysis. The weights become molecular proportions, the minor
 * oxides join their hosts, Allocate shares them out among the minerals, and the units are turned
 * back into weights and mole percentages. The proportions before the merging are kept as well,
 * because the oxide percentages, the iron ratio and the projections are taken from them. Nothing
 * is kept between calls.
 */
#include "cipw/norm.h"

#include "cipw/allocation.h"
#include "core/data/recalculation.h"

namespace gorvan::cipw {
namespace {

using enum Oxide;
using enum Mineral;

constexpr float kLeastSilica = 0.0001F;

// Leads from ppm of an element to weight percent of its oxide: 1000 ppm Zr times 0.0001351 give
// 0.1351 percent ZrO2. For F, Cl and S, which stay elements, the factor changes the unit alone.
struct TraceOxide {
  Oxide oxide;
  int element;
  float percentPerPpm;
};

constexpr TraceOxide kTraceOxides[] = {
    {ZrO2, var::Zr, 0.0001351F}, {Cr2O3, var::Cr, 0.0001461F}, {NiO, var::Ni, 0.0001273F},
    {CoO, var::Co, 0.0001271F},  {BaO, var::Ba, 0.0001116F},   {SrO, var::Sr, 0.0001183F},
    {F, var::F, 0.0001F},        {Cl, var::Cl, 0.0001F},       {S, var::S, 0.0001F},
    {Li2O, var::Li, 0.0002153F}, {Rb2O, var::Rb, 0.0001094F},
};

// The water of the analysis takes no part.
Oxides OxideWeights(const Analysis& analysis) {
  Oxides weight;
  // Relies on these oxides having the same index in Analysis and in Oxides. The others are fetched
  // by name.
  for (int oxide = var::SiO2; oxide <= var::K2O; ++oxide) weight[oxide] = analysis[oxide];
  weight[P2O5] = analysis[var::P2O5];
  weight[CO2] = analysis[var::CO2];
  for (const TraceOxide& trace : kTraceOxides)
    weight[trace.oxide] = analysis[trace.element] * trace.percentPerPpm;
  for (float& value : weight.values) value = value > 0 ? value : 0;  // negative means below detection
  return weight;
}

Oxides MolecularProportions(const Oxides& weight, const NormTables& tables) {
  Oxides proportions;
  for (int i = 1; i <= kOxideSlots; ++i) proportions[i] = Quotient(weight[i], tables.oxideWeights[i]);
  return proportions;
}

Oxides OxideMolePercentages(Oxides p) {
  // Cleared before the sum is taken, so that the percentages refer to the rock without water and
  // volatiles.
  p[H2O] = p[Volatiles] = 0;
  double sum = 0;
  for (const float value : p.values) sum += value;
  for (float& value : p.values) value = Quotient(100.0 * value, sum);
  return p;
}

// Guests replace their hosts molecule for molecule. They also keep their own slots, from which
// CorrectionsFor learns their share.
Oxides MergeMinorOxides(Oxides p) {
  p[K2O] += p[Rb2O];
  p[CaO] += p[SrO] + p[BaO];
  p[Fe2O3] += p[V2O3];
  p[FeO] += p[MnO] + p[NiO] + p[CoO];
  return p;
}

// What a unit of a mineral weighs more than its pure end member, by the index in ostrel.dat. The factors are
// the differences in molecular weight between the guests and their hosts.
using WeightCorrections = std::array<float, kLastWeightCorrection + 1>;

WeightCorrections CorrectionsFor(const Oxides& merged, const Allocation& allocation) {
  constexpr float kFeOLessMgO = 31.53F;
  constexpr float kFLessHalfO = 10.9987F;
  // The divisor already includes the guest, so the quotient is its share: if a tenth of the merged
  // K2O is Rb2O, a unit weighs 9.28 more.
  const float potash = Quotient(92.768 * merged[Rb2O], merged[K2O]);
  const float lime = Quotient(47.55 * merged[SrO] + 97.28 * merged[BaO], merged[CaO]);
  const float ferric = Quotient(-9.8 * merged[V2O3], merged[Fe2O3]);
  const float ferrous = Quotient(3.09 * merged[CoO] + 2.84 * merged[NiO] - 0.92 * merged[MnO], merged[FeO]);
  // What one (Mg,Fe)O weighs more than MgO. At an iron fraction of 0.5 and without guests that is
  // 15.765, and olivine, which holds two, gets 31.53.
  const float femic = (ferrous + kFeOLessMgO) * allocation.ironFraction;
  // A unit of apatite holds five CaO, and where F sits in it, it replaces half an oxygen.
  const float apatite = 5 * lime + kFLessHalfO * allocation.fluorapatiteFraction;
  // The position is the index that the tables give for a mineral, so the order must not change.
  // Index 0 means no correction.
  return {0,        lime / 2,         potash,  lime,         ferric, ferrous,
          2 * lime, ferric + ferrous, apatite, femic + lime, femic,  2 * femic};
}

Minerals Weigh(const Minerals& units, const WeightCorrections& corrections, const NormTables& tables) {
  Minerals weight;
  for (int j = 1; j <= kMineralSlots; ++j) {
    weight[j] = (tables.mineralWeights[j] + corrections[tables.weightCorrectionIndex[j]]) * units[j];
    weight[Total] += weight[j];
  }
  return weight;
}

Minerals MineralMolePercentages(Minerals moles, const NormTables& tables) {
  // The deficit is no mineral and would distort the shares of the others.
  moles[SilicaDeficit] = 0;
  float sum = 0;
  // Each amount is first scaled in place and then added.
  for (int j = 1; j <= kMineralSlots; ++j) sum += moles[j] *= tables.moleFactors[j];
  // Set before the division, which turns the total itself into 100.
  moles[Total] = sum;
  for (float& value : moles.values) value = Quotient(100.0 * value, sum);
  return moles;
}

}  // namespace

Norm CalculateNorm(const Analysis& analysis, const NormTables& tables) {
  Norm norm;
  // Written as a negation so that a silica value that is not a number is skipped too.
  norm.skipped = !(analysis[var::SiO2] > kLeastSilica);
  if (norm.skipped) return norm;

  norm.oxideWeight = OxideWeights(analysis);
  const Oxides proportions = MolecularProportions(norm.oxideWeight, tables);
  const Oxides merged = MergeMinorOxides(proportions);
  const Allocation allocation = Allocate(merged);
  norm.weight = Weigh(allocation.units, CorrectionsFor(merged, allocation), tables);
  norm.molePercent = MineralMolePercentages(allocation.units, tables);
  // Back from molecular proportions to weight percent.
  for (int i = 1; i <= kOxideSlots; ++i) norm.leftOut[i] = allocation.leftOut[i] * tables.oxideWeights[i];

  norm.oxideMolePercent = OxideMolePercentages(proportions);
  norm.ironRatio = Quotient(proportions[FeO], double{proportions[FeO]} + proportions[MgO]);
  // Needs the weights from above, not the units.
  norm.titaniumMinerals =
      norm.weight[Ilmenite] + norm.weight[Titanite] + norm.weight[Perovskite] + norm.weight[Rutile];
  norm.projections = Project(proportions, norm.molePercent);
  return norm;
}

}  // namespace gorvan::cipw
