// The layouts of Ostrel's results. Each function writes one sample, and nothing for one that was skipped.
#pragma once

#include <iosfwd>
#include <string_view>

#include "cipw/norm.h"

namespace gorvan::cipw {

// A page of the listing (.CIP).
void WriteNormListing(std::ostream& out, std::string_view dataFileName, std::string_view sampleName,
                      const Norm& norm, const NormTables& tables);

// .NOR
void WriteNormRecord(std::ostream& out, std::string_view sampleName, const Norm& norm);

// .PRO
void WriteProjectionRecord(std::ostream& out, std::string_view sampleName, const Norm& norm);

}  // namespace gorvan::cipw
