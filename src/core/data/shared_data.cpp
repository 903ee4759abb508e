/*
 * Looks variables up by name and supplies the texts that show them in menus and axis titles.
 */
#include "core/data/shared_data.h"

#include "console/text.h"

namespace gorvan {

std::optional<int> FindVariable(const VariableNames& names, std::string_view name) {
  // Both spellings are tried before the table, because its iron entries may bear the star or not
  // at the moment.
  if (SameName(name, "FeO") || SameName(name, "FeO*")) return var::FeO;
  if (SameName(name, "Fe2O3") || SameName(name, "Fe2O3*")) return var::Fe2O3;
  for (int variable = 1; variable <= kVariableCount; ++variable) {
    if (SameName(names[variable], name)) return variable;
  }
  return std::nullopt;
}

std::string UnitsSuffix(int variable) {
  return variable <= var::LOI ? "  (wt %)" : variable <= var::Ge ? "  (ppm)" : "";
}

std::vector<std::string> VariableItems(const VariableNames& names) {
  return {names.begin() + 1, names.end()};
}

}  // namespace gorvan
