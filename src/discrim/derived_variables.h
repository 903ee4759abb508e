// What the free plots offer beyond the 108 variables.
#pragma once

#include <span>

#include "core/data/analysis.h"

namespace gorvan::discrim {

struct DerivedVariable {
  const char* name;
  float (*of)(const Analysis&);  // not a number for a ratio that lacks its divisor
};

std::span<const DerivedVariable> DerivedVariables();

}  // namespace gorvan::discrim
