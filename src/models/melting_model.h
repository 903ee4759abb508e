// The equations of partial melting and of crystallisation. A zero denominator gives a result that is not
// finite, which the listings show as dashes.
#pragma once

#include <span>

#include "models/melting_tables.h"

namespace gorvan::models {

// The sum of share x KD over the used minerals. Here and below a mineral's share is its fraction divided by
// the total of the used minerals' fractions, since a mode passes for a whole when it is within a percent of
// it.
float BulkCoefficient(const MeltingTables& tables, std::span<const float> fractions, int element);

struct Exhaustion {
  int mineral = 0;
  float percent = 100;  // of melting
};

// The first of the used minerals that melting uses up.
Exhaustion FirstExhaustion(const MeltingTables& tables);

struct BatchMelt {
  float sourceBulkD;  // D0
  float meltBulkD;    // P
  float liquid;       // CL, ppm
  float residue;      // CS, ppm
};

// Non-modal batch melting (Shaw 1970).
BatchMelt MeltBatch(const MeltingTables& tables, int element, float percentMelted);

// The mineral's weight fraction of the residue.
float ResidualFraction(const MeltingTables& tables, int mineral, float percentMelted);

// The concentration in the liquid that is left when the source mode has crystallised from it, with the
// crystals' surface (Rayleigh) or all of them in equilibrium with the liquid.
float SurfaceEquilibrium(const MeltingTables& tables, int element, int percentCrystallised);
float TotalEquilibrium(const MeltingTables& tables, int element, int percentCrystallised);

}  // namespace gorvan::models
