// The heart of the CIPW norm (Cross, Iddings, Pirsson & Washington 1902): from oxides to minerals.
#pragma once

#include "cipw/norm_tables.h"

namespace gorvan::cipw {

struct Allocation {
  // A unit of a mineral holds one molecule of its leading oxide: K2O.Al2O3.6SiO2, 2(Mg,Fe)O.SiO2. Only the
  // silica deficit can be negative.
  Minerals units;
  float ironFraction = 0;          // Fe / (Fe + Mg) of diopside, hypersthene and olivine
  float fluorapatiteFraction = 0;  // of the apatite
};

// Takes molecular proportions in which the minor oxides have joined their hosts. What finds no partner is
// left out.
Allocation Allocate(const Oxides& proportions);

}  // namespace gorvan::cipw
