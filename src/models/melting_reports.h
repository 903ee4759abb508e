// The texts of the melting tool's listings, line by line.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/data/listing.h"
#include "models/melting_tables.h"

namespace gorvan::models {

using MeltingReport = std::vector<std::string>;

// Writes the report, breaking lines that are too wide for the paper, and flushes it. Throws FileError.
void ListReport(Listing& listing, const MeltingReport& report);

MeltingReport KdTableReport(const CoefficientTable& table, const std::string& kdFileName);

MeltingReport MeltingHeading(const MeltingTables& tables);
MeltingReport ExhaustionReport(const MeltingTables& tables);
MeltingReport MeltingStepReport(const MeltingTables& tables, float percentMelted);

// In percent crystallised.
struct CrystallisationRange {
  int start, end, increment;
};

MeltingReport CrystallisationHeading(const MeltingTables& tables);

// A table for every six of the used elements.
std::vector<MeltingReport> CrystallisationBlocks(const MeltingTables& tables, CrystallisationRange range);

}  // namespace gorvan::models
