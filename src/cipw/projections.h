// The components in which a norm is projected. Their order is that of a .PRO file.
#pragma once

#include "cipw/norm_tables.h"

namespace gorvan::cipw {

// From the mole percentages of the minerals.
struct GreenParams {
  float jadeiteTschermak = 0;
  float quartz = 0;
  float olivine = 0;
  float diopside = 0;
  float quartzFromPlagioclase = 0;  // in the projection from plagioclase
};

struct FeldsparParams {
  float albite = 0, anorthite = 0, orthoclase = 0;
};

// These three from the molecular proportions of the oxides.
struct WalkerParams {
  float plagioclase = 0, diopside = 0, olivine = 0, silica = 0;
};

struct GrovesParams {
  float sum = 0;  // by which the others have been divided
  float quartz = 0, plagioclase = 0, olivine = 0, clinopyroxene = 0, orthoclase = 0, spinel = 0;
};

struct ElthonParams {
  float plagioclase = 0, clinopyroxene = 0, olivine = 0, silica = 0;
};

struct Projections {
  GreenParams greenParams;
  WalkerParams walkerParams;
  GrovesParams grovesParams;
  ElthonParams elthonParams;
  FeldsparParams feldsparParams;
};

// `proportions` are those from before the minor oxides join their hosts.
Projections Project(const Oxides& proportions, const Minerals& molePercent);

}  // namespace gorvan::cipw
