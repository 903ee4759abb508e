// The CIPW norm of one analysis.
#pragma once

#include "cipw/norm_tables.h"
#include "cipw/projections.h"
#include "core/data/analysis.h"

namespace gorvan::cipw {

struct Norm {
  bool skipped = true;  // an analysis without silica has no norm, and all below is 0
  Oxides oxideWeight;
  Oxides oxideMolePercent;
  Minerals weight;  // in percent of the rock: the total is not brought to 100
  Minerals molePercent;
  Oxides leftOut;  // weight percent of what found no partner: P2O5 without lime for apatite, and the like
  float ironRatio = 0;         // molar FeO / (FeO + MgO) of the analysis
  float titaniumMinerals = 0;  // the weight of ilmenite, titanite, perovskite and rutile
  Projections projections;
};

// The iron is taken as the analysis has it.
Norm CalculateNorm(const Analysis& analysis, const NormTables& tables);

}  // namespace gorvan::cipw
