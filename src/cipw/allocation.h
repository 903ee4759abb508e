// The heart of the CIPW norm (Cross, Iddings, Pirsson & Washington 1902): from oxides to minerals.
#pragma once

#include "cipw/norm_tables.h"

namespace gorvan::cipw {

// The oxides that a mineral may leave over, each with the partner whose want leaves it: apatite and fluorite
// take no more than the lime allows, halite and thenardite the soda, pyrite and chromite the ferrous iron,
// and the lithium phase the alumina. Every other oxide ends in some mineral.
struct Partners {
  Oxide oxide, partner;
};
inline constexpr Partners kScarcePartners[] = {
    {Oxide::P2O5, Oxide::CaO},   {Oxide::F, Oxide::CaO}, {Oxide::Cl, Oxide::Na2O},
    {Oxide::SO3, Oxide::Na2O},   {Oxide::S, Oxide::FeO}, {Oxide::Cr2O3, Oxide::FeO},
    {Oxide::Li2O, Oxide::Al2O3},
};

struct Allocation {
  // A unit of a mineral holds one molecule of its leading oxide: K2O.Al2O3.6SiO2, 2(Mg,Fe)O.SiO2. Only the
  // silica deficit can be negative.
  Minerals units;
  Oxides leftOut;                  // of the oxides above, what their partner could not take
  float ironFraction = 0;          // Fe / (Fe + Mg) of diopside, hypersthene and olivine
  float fluorapatiteFraction = 0;  // of the apatite
};

// Takes molecular proportions in which the minor oxides have joined their hosts. What finds no partner is
// left out, and said to be.
Allocation Allocate(const Oxides& proportions);

}  // namespace gorvan::cipw
