// The numbers that a table works out from an analysis.
#pragma once

#include <optional>

#include "core/data/element_table.h"
#include "editor/setup.h"

namespace gorvan::editor {

// SiO2 to P2O5; 0 for a sample without a major-element analysis.
float MajorTotal(const Analysis& a);

// In g/cm3, of a dry melt: the weight of SiO2 to K2O over the sum of their partial molar volumes (Bottinga &
// Weill 1970). 0 without any of these oxides.
float MeltDensity(const Analysis& a, const ElementTable& elements);

struct RatioVariables {
  std::optional<int> top;  // nothing for a reciprocal
  int bottom;

  // Not a number unless the bottom value is positive and the top is no concentration below detection; 0
  // where the top was not determined.
  float Of(const Analysis& a) const;
};

// Nothing when a name is none of the variables 1 to 85: the later ones are ratios already.
std::optional<RatioVariables> FindRatioVariables(const Ratio& ratio, const VariableNames& names);

}  // namespace gorvan::editor
