// The text of the mixing listing.
#pragma once

#include <string>
#include <vector>

#include "models/mixing_model.h"

namespace gorvan::models {

// A line for each step: Z and the quantities that are shown.
std::vector<std::string> MixingTableRows(const MixingModel& model);

// The dashes above the table's quantities.
std::string MixingTableRule(const MixingModel& model);

// The input, r and the table, ending with a form feed.
std::vector<std::string> MixingListing(const MixingModel& model);

}  // namespace gorvan::models
