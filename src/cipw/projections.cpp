/*
 * Turns one sample into the components of five projection schemes. Green's and the feldspars come
 * from the mole percentages of the minerals, the other three from the molecular proportions of the
 * oxides, which are first widened to double. Each scheme is worked out by itself, and results are
 * rounded to float at the end. Negative components are kept as they are.
 */
#include "cipw/projections.h"

#include "core/data/recalculation.h"

namespace gorvan::cipw {
namespace {

// The components are small differences of large sums, so they are worked out in double precision.
struct Moles {
  double si, ti, al, ferric, fe, mn, mg, ca, na, k, cr;
};

Moles MolesOf(const Oxides& p) {
  using enum Oxide;
  // The values are matched by position, so this order must be that of the fields of Moles.
  return {p[SiO2], p[TiO2], p[Al2O3], p[Fe2O3], p[FeO], p[MnO], p[MgO], p[CaO], p[Na2O], p[K2O], p[Cr2O3]};
}

float Single(double value) { return static_cast<float>(value); }

GreenParams Green(const Minerals& mol) {
  using enum Mineral;
  // Widening the first term makes the whole addition run in double.
  const double plagioclase = double{mol[Albite]} + mol[Anorthite];
  const double hypersthene = mol[Hypersthene];
  // Hypersthene counts towards both quartz and olivine. With 40% plagioclase and 5% nepheline
  // alone, jadeiteTschermak is 45 and quartz 35.
  return {.jadeiteTschermak = Single(plagioclase + mol[Nepheline]),
          .quartz = Single(mol[Quartz] + plagioclase + (hypersthene - mol[Nepheline])),
          .olivine = Single(mol[Olivine] + hypersthene),
          .diopside = mol[Diopside],
          .quartzFromPlagioclase = Single(hypersthene - 2 * mol[Nepheline] + mol[Quartz])};
}

// Walker, Shibata & DeLong 1979.
WalkerParams Walker(const Moles& m) {
  const double alkalis = m.na + m.k;
  // One Fe2O3 holds the iron of two FeO, hence the factor 2.
  const double femic = m.fe + m.mg + m.mn + 2 * m.ferric;
  // Pure diopside (Ca 1, Mg 1, Si 2) gives diopside 1 and 0 for the rest. Pure albite (Na 1, Al 1,
  // Si 6) gives plagioclase 2, since one Na2O makes two albites.
  return {.plagioclase = Single(m.al + alkalis),
          .diopside = Single(m.ca - m.al + alkalis),
          .olivine = Single((femic + m.al - m.ca - alkalis) / 2),
          .silica = Single(m.si - (m.al + femic + 3 * m.ca + 11 * alkalis) / 2)};
}

// Grove, Gerlach & Sando 1982.
GrovesParams Groves(const Moles& m) {
  const double alkalis = m.na + m.k;
  const double femic = m.fe + m.mg;
  // The rounded sum is both stored and used as the divisor, so a component times sum gives back
  // its numerator, but for rounding.
  const float sum = Single(m.si - m.ca - 4 * alkalis + m.cr + m.ti);
  return {.sum = sum,
          .quartz = Quotient(m.si - femic / 2 - 1.5 * m.ca - m.al / 2 - 5.5 * alkalis + m.cr + m.ti / 2, sum),
          .plagioclase = Quotient(m.na - m.k + m.al, sum),
          .olivine = Quotient((femic + m.al - alkalis - m.ca - 2 * m.ti - m.cr) / 2, sum),
          .clinopyroxene = Quotient(m.ca - m.al + alkalis, sum),
          .orthoclase = Quotient(2 * m.k, sum),
          .spinel = Quotient(m.cr + m.ti, sum)};
}

// Elthon 1983.
ElthonParams Elthon(const Moles& m) {
  const double trivalent = m.al + m.ferric;
  const double limeAndAlkalis = m.ca + m.na + m.k;
  // Each TiO2 takes one divalent oxide away from the femic total.
  const double femic = m.mg + m.fe + m.mn - m.ti;
  return {.plagioclase = Single(trivalent),
          .clinopyroxene = Single(limeAndAlkalis - trivalent),
          .olivine = Single((femic - limeAndAlkalis + trivalent) / 2),
          .silica = Single(m.si - (trivalent + femic + 3 * limeAndAlkalis) / 2)};
}

}  // namespace

Projections Project(const Oxides& proportions, const Minerals& molePercent) {
  using enum Mineral;
  const Moles moles = MolesOf(proportions);
  return {Green(molePercent),
          Walker(moles),
          Groves(moles),
          Elthon(moles),
          {molePercent[Albite], molePercent[Anorthite], molePercent[Orthoclase]}};
}

}  // namespace gorvan::cipw
