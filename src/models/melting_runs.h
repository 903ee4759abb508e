// The two model runs. Each asks for the parameters that it lacks, and reports to the screen and the listing.
#pragma once

#include "core/data/listing.h"
#include "core/data/shared_data.h"
#include "models/melting_tables.h"

namespace gorvan::models {

void RunPartialMelting(SharedData& shared, MeltingTables& tables, Listing& listing);
void RunCrystallisation(SharedData& shared, MeltingTables& tables, Listing& listing);

}  // namespace gorvan::models
