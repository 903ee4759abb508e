// Stable-isotope diagrams. \353 is the small delta of the character set.
#include "discrim/diagram_quantities.h"

namespace gorvan::discrim {

// Returns the family by value, so each call yields its own table. The `Value<...>` entries are
// functions of one analysis, which lets a diagram carry its quantities beside their axes.
DiagramFamily MiscDiagrams() {
  // An octal escape ends after three digits, so "\35318O" is the delta followed by the text 18O,
  // not a longer character code.
  std::vector<Diagram> diagrams = {
      {.menuText = "\35318O - \353D               Kerrich 1989 (fig 5.7)",
       .caption = "Kerrich 1989 (fig 5.7)",
       .fieldKey = "Kerrich57",
       .shape = XYDiagram{.x = {Value<var::d18O>, LinearAxis("\353 18O", -20, 30, 10)},
                          .y = {Value<var::dD>, LinearAxis("\353 D", -180, 20, 20)}}},
      {.menuText = "\35313C PDB - \35318O SMOW    Kerrich 1989 (fig 5.10B)",
       .caption = "Kerrich 1989 (fig 5.10B)",
       .fieldKey = "Kerrich510",
       .shape = XYDiagram{.x = {Value<var::d13C>, LinearAxis("\353 13C PDB", -9, 4, 1)},
                          .y = {Value<var::d18O>, LinearAxis("\353 18O SMOW", 4, 36, 4)}}},
  };
  return {.heading = "Miscellaneous Discrimination Plots",
          .fieldFile = "gvd5.dat",
          .menuWidth = 48,
          .menuMargin = 2,
          .sampleChoiceFirst = true,
          .diagrams = std::move(diagrams)};
}

}  // namespace gorvan::discrim
