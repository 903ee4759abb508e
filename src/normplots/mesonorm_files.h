// The layouts of Calund's results.
#pragma once

#include <iosfwd>

#include "core/data/shared_data.h"
#include "normplots/mesonorm_calculation.h"

namespace gorvan::normplots {

// One sample of the listing (.MES): the oxides beside the minerals.
void WriteMesonormListing(std::ostream& out, const VariableNames& names, const SampleHeader& header,
                          const Analysis& analysis, const Mesonorm& norm);

// The column file (.MSO).
void WriteMesonormHeading(std::ostream& out, int sampleCount);
void WriteMesonormRow(std::ostream& out, const SampleHeader& header, const Mesonorm& norm);

}  // namespace gorvan::normplots
