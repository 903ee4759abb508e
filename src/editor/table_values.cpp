/*
 * Resolves the two names of a ratio to variable numbers once, so that RatioVariables::Of can work
 * on one analysis after another without a lookup, beside plain sums over an analysis's oxides.
 */
#include "editor/table_values.h"

#include <limits>

namespace gorvan::editor {

float MajorTotal(const Analysis& a) { return a[var::SiO2] > 0 ? a.Sum(var::SiO2, var::P2O5) : 0; }

float MeltDensity(const Analysis& a, const ElementTable& elements) {
  float volume = 0;
  for (int oxide = var::SiO2; oxide <= var::K2O; ++oxide)
    volume += a[oxide] * elements.molarVolumes[oxide] / elements.molecularWeights[oxide];
  return volume != 0 ? a.Sum(var::SiO2, var::K2O) / volume : 0;
}

// A negative concentration is a note, such as "below detection"; a negative delta is a result.
float RatioVariables::Of(const Analysis& a) const {
  const float above = top ? a[*top] : 1;
  // Without a top, above is 1, so the second test never reads *top. A top of -0.5 over 2 is no
  // ratio for a concentration, but -0.25 for a delta.
  const bool known = a[bottom] > 0 && (above >= 0 || *top >= var::dD);
  return known ? above / a[bottom] : std::numeric_limits<float>::quiet_NaN();
}

std::optional<RatioVariables> FindRatioVariables(const Ratio& ratio, const VariableNames& names) {
  const auto find = [&](const std::string& name) {
    const auto variable = FindVariable(names, name);
    return variable && *variable <= var::d34S ? variable : std::nullopt;
  };
  const auto top = find(ratio.top);
  const auto bottom = find(ratio.bottom);
  // An unknown top name is refused, not taken for a reciprocal.
  if (!bottom || (!top && ratio.top != kReciprocal)) return std::nullopt;
  return RatioVariables{top, *bottom};
}

}  // namespace gorvan::editor
