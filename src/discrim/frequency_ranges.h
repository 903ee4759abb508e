#pragma once

#include "core/data/shared_data.h"
#include "discrim/frequency.h"

namespace gorvan::discrim {

inline constexpr char kFrequencyTitle[] = "Drulle";

struct FrequencyElement {
  int variable = 0;  // none yet
  bool log = false;

  std::string Name(const VariableNames& names) const { return (log ? "log " : "") + names[variable]; }
};

// Lets the user set the ranges, counts the loaded samples in them, and shows the table.
void DetermineFrequencyRanges(SharedData& shared, FrequencyElement element, Distribution& distribution);

}  // namespace gorvan::discrim
