// Trace-element diagrams for basalts and other volcanic rocks.
#include "discrim/diagram_quantities.h"

namespace gorvan::discrim {
namespace {

// In ppm; from TiO2 where Ti is not determined.
float Titanium(const Analysis& a) { return a[var::Ti] > 0 ? a[var::Ti] : a[var::TiO2] * kTiO2ToTi; }

// The divisor is a template argument so that each use names a separate function of one analysis,
// which fits the same slot as `Value<...>` in the table. `TitaniumOver<100>` turns 12000 ppm into
// 120. It goes through `Titanium`, so a sample analysed for TiO2 alone still gets a value.
template <int divisor>
float TitaniumOver(const Analysis& a) {
  // The float operand makes this a float division although the divisor is an int: 1250 / 1000 is
  // 1.25, not 1.
  return Titanium(a) / divisor;
}

// Both in ppm.
float ZrOverTitania(const Analysis& a) {
  // One percent is 10000 parts per million; TiO2 is held in percent, Zr in ppm.
  constexpr float kPpmPerPercent = 10000;
  // `Titanium` gives the element, so dividing by the factor leads back to the oxide before percent
  // becomes ppm. With TiO2 at 1.5 and no Ti the factor cancels: 1.5 percent is 15000 ppm, and 150
  // ppm of Zr gives 0.01. A determined Ti takes precedence over TiO2 here as well, so the titanium
  // quantities of this table all rest on the same figure.
  return PlainRatio(a[var::Zr], Titanium(a) / kTiO2ToTi * kPpmPerPercent);
}

}  // namespace

// Each entry ties a menu line and a caption to the key of its fields and to a shape, either two
// axes or three corners. Label and arithmetic are written separately and must be changed together:
// `Value<var::Zr, 1, 4>` goes with "Zr / 4", so 120 ppm counts as 30, and `Value<var::Nb, 2>` goes
// with "Nb * 2", so 10 ppm counts as 20.
DiagramFamily TraceDiagrams() {
  // The last three entries share one field key, so they are three ways into the same fields: Nb /
  // 16 takes the place of Ta, and Zr / 117 that of Hf / 3. A change to the fields under that key
  // touches all three. The log axes begin above 0, because 0 has no logarithm, while linear ones
  // may begin at 0.
  std::vector<Diagram> diagrams = {
      {.menuText = "Ba - La                                   Gill 1981 (fig 5.16a)",
       .caption = "Gill 1981 (fig 5.16 a)",
       .fieldKey = "Gilla",
       .shape = XYDiagram{.x = {Value<var::Ba>, LinearAxis("Ba  (ppm)", 0, 1100, 100)},
                          .y = {Value<var::La>, LinearAxis("La  (ppm)", 0, 35, 5)}}},
      {.menuText = "Th - La                                   Gill 1981 (fig 5.16b)",
       .caption = "Gill 1981 (fig 5.16 b)",
       .fieldKey = "Gillb",
       .shape = XYDiagram{.x = {Value<var::Th>, LinearAxis("Th  (ppm)", 0, 10, 1)},
                          .y = {Value<var::La>, LinearAxis("La  (ppm)", 0, 35, 5)}}},
      {.menuText = "Nb - La                                   Gill 1981 (fig 5.16c)",
       .caption = "Gill 1981 (fig 5.16 c)",
       .fieldKey = "Gillc",
       .shape = XYDiagram{.x = {Value<var::Nb>, LinearAxis("Nb  (ppm)", 0, 12, 1)},
                          .y = {Value<var::La>, LinearAxis("La  (ppm)", 0, 35, 5)}}},
      {.menuText = "Zr/4 - Nb*2 - Y                       Meschede 1986 (fig 1)",
       .caption = "Meschede 1986 (fig 1)",
       .fieldKey = "Mesc1",
       .shape = TernaryDiagram{.left = {Value<var::Zr, 1, 4>, "Zr / 4"},
                               .apex = {Value<var::Nb, 2>, "Nb * 2"},
                               .right = {Value<var::Y>, "Y"},
                               .legend = {.lines = {"   WPA: AI, AII", "   WPT: AII, C", "P MORB: B",
                                                    "N MORB: D", "   VAB: C, D"}}}},
      {.menuText = "Cr - Ti                                 Pearce 1975",
       .caption = "Pearce 1975",
       .fieldKey = "Pearce1",
       .shape = XYDiagram{.x = {Value<var::Cr>, LogAxis("Cr  (ppm)", 10, 1000)},
                          .y = {Titanium, LogAxis("Ti  (ppm)", 1000, 100000)}}},
      {.menuText = "Ta/Yb - Th/Yb                           Pearce 1983 (fig 9)",
       .caption = "Pearce 1983 (fig 9)",
       .fieldKey = "Pearce2",
       .shape = XYDiagram{.x = {RatioOf<var::Ta, var::Yb>, LogAxis("Ta/Yb", 0.01F, 10)},
                          .y = {RatioOf<var::Th, var::Yb>, LogAxis("Th/Yb", 0.01F, 10)}}},
      {.menuText = "Zr - Ti                          Pearce & Cann 1973 (fig 2)",
       .caption = "Pearce & Cann 1973 (fig 2)",
       .fieldKey = "PearceCann1",
       .shape = XYDiagram{.x = {Value<var::Zr>, LinearAxis("Zr  (ppm)", 0, 250, 25)},
                          .y = {Titanium, LinearAxis("Ti  (ppm)", 0, 18000, 3000)}}},
      {.menuText = "Zr - Ti/100 - Y*3     tectonic   Pearce & Cann 1973",
       .caption = "Pearce & Cann 1973",
       .fieldKey = "PearceCann2",
       .shape = TernaryDiagram{.left = {Value<var::Zr>, "Zr"},
                               .apex = {TitaniumOver<100>, "Ti / 100"},
                               .right = {Value<var::Y, 3>, "Y * 3"},
                               .legend = {.lines = {"WPB: D", "OFB: B", "LKT: A, B", "CAB: B, C"}}}},
      {.menuText = "Zr - Ti/100 - Sr/2    tectonic   Pearce & Cann 1973",
       .caption = "Pearce & Cann 1973",
       .fieldKey = "PearceCann3",
       .shape = TernaryDiagram{.left = {Value<var::Zr>, "Zr"},
                               .apex = {TitaniumOver<100>, "Ti / 100"},
                               .right = {Value<var::Sr, 1, 2>, "Sr / 2"}}},
      {.menuText = "Zr - Zr/Y                       Pearce & Norry 1979 (fig 3)",
       .caption = "Pearce & Norry 1979 (fig 3)",
       .fieldKey = "PearceNorry",
       .shape = XYDiagram{.x = {Value<var::Zr>, LogAxis("Zr  (ppm)", 10, 1000)},
                          .y = {RatioOf<var::Zr, var::Y>, LogAxis("Zr / Y", 1, 20)}}},
      {.menuText = "Ti/1000 - V                           Shervais 1982 (fig 2)",
       .caption = "Shervais 1982 (fig 2)",
       .fieldKey = "Sherv2",
       .shape = XYDiagram{.x = {TitaniumOver<1000>, LinearAxis("Ti / 1000  (ppm)", 0, 25, 1)},
                          .y = {Value<var::V>, LinearAxis("V  (ppm)", 0, 650, 50)}}},
      {.menuText = "Nb/Y - Zr/TiO2  (ppm TiO2)  Winchester & Floyd 1977 (fig 6)",
       .caption = "Winchester & Floyd 1977 (fig 6)",
       .fieldKey = "WinFlo1",
       .shape = XYDiagram{.x = {RatioOf<var::Nb, var::Y>, LogAxis("Nb / Y", 0.01F, 10)},
                          .y = {ZrOverTitania, LogAxis("Zr / TiO2", 0.001F, 5)}}},
      {.menuText = "Zr/TiO2 - SiO2  (ppm TiO2)  Winchester & Floyd 1977 (fig 2)",
       .caption = "Winchester & Floyd 1977 (fig 2)",
       .fieldKey = "WinFlo2",
       .shape =
           XYDiagram{.x = {ZrOverTitania, LogAxis("Zr / TiO2", 0.001F, 10)}, .y = SilicaAxis(40, 80, 5)}},
      {.menuText = "Th - Hf/3 - Ta                            Wood 1980 (fig 1a)",
       .caption = "Wood 1980 (fig 1a)",
       .fieldKey = "Wood",
       .shape = TernaryDiagram{.left = {Value<var::Th>, "Th"},
                               .apex = {Value<var::Hf, 1, 3>, "Hf / 3"},
                               .right = {Value<var::Ta>, "Ta"}}},
      {.menuText = "Th - Hf/3 - Nb/16                         Wood 1980 (fig 1a)",
       .caption = "Wood 1980 (fig 1a)",
       .fieldKey = "Wood",
       .shape = TernaryDiagram{.left = {Value<var::Th>, "Th"},
                               .apex = {Value<var::Hf, 1, 3>, "Hf / 3"},
                               .right = {Value<var::Nb, 1, 16>, "Nb / 16"}}},
      {.menuText = "Th - Zr/117 - Nb/16                       Wood 1980 (fig 1a)",
       .caption = "Wood 1980 (fig 1a)",
       .fieldKey = "Wood",
       .shape = TernaryDiagram{.left = {Value<var::Th>, "Th"},
                               .apex = {Value<var::Zr, 1, 117>, "Zr / 117"},
                               .right = {Value<var::Nb, 1, 16>, "Nb / 16"}}},
  };
  // Designated initialisers must follow the order in which the members are declared, and a member
  // that is not named, such as `sampleChoiceFirst` here, keeps its default. Moving the vector
  // hands over its entries without copying them.
  return {.heading = "Traces Discrimination Plots",
          .fieldFile = "gvd1.dat",
          .menuWidth = 63,
          .menuMargin = 0,
          .diagrams = std::move(diagrams)};
}

}  // namespace gorvan::discrim
