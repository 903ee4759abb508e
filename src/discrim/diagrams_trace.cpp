// Trace-element diagrams for basalts and other volcanic rocks.
#include "discrim/diagram_quantities.h"

namespace gorvan::discrim {
namespace {

// In ppm; from TiO2 where Ti is not determined.
float Titanium(const Analysis& a) { return a[var::Ti] > 0 ? a[var::Ti] : a[var::TiO2] * kTiO2ToTi; }

template <int divisor>
float TitaniumOver(const Analysis& a) {
  return Titanium(a) / divisor;
}

// Both in ppm.
float ZrOverTitania(const Analysis& a) {
  constexpr float kPpmPerPercent = 10000;
  return PlainRatio(a[var::Zr], Titanium(a) / kTiO2ToTi * kPpmPerPercent);
}

}  // namespace

DiagramFamily TraceDiagrams() {
  std::vector<Diagram> diagrams = {
      {"Ba - La                                   Gill 1981 (fig 5.16a)", "Gill 1981 (fig 5.16 a)", "Gilla",
       XYDiagram{{Value<var::Ba>, LinearAxis("Ba  (ppm)", 0, 1100, 100)},
                 {Value<var::La>, LinearAxis("La  (ppm)", 0, 35, 5)}}},
      {"Th - La                                   Gill 1981 (fig 5.16b)", "Gill 1981 (fig 5.16 b)", "Gillb",
       XYDiagram{{Value<var::Th>, LinearAxis("Th  (ppm)", 0, 10, 1)},
                 {Value<var::La>, LinearAxis("La  (ppm)", 0, 35, 5)}}},
      {"Nb - La                                   Gill 1981 (fig 5.16c)", "Gill 1981 (fig 5.16 c)", "Gillc",
       XYDiagram{{Value<var::Nb>, LinearAxis("Nb  (ppm)", 0, 12, 1)},
                 {Value<var::La>, LinearAxis("La  (ppm)", 0, 35, 5)}}},
      {"Zr/4 - Nb*2 - Y                       Meschede 1986 (fig 1)", "Meschede 1986 (fig 1)", "Mesc1",
       TernaryDiagram{{Value<var::Zr, 1, 4>, "Zr / 4"},
                      {Value<var::Nb, 2>, "Nb * 2"},
                      {Value<var::Y>, "Y"},
                      "",
                      nullptr,
                      {{"   WPA: AI, AII", "   WPT: AII, C", "P MORB: B", "N MORB: D", "   VAB: C, D"}}}},
      {"Cr - Ti                                 Pearce 1975", "Pearce 1975", "Pearce1",
       XYDiagram{{Value<var::Cr>, LogAxis("Cr  (ppm)", 1, 3)}, {Titanium, LogAxis("Ti  (ppm)", 3, 5)}}},
      {"Ta/Yb - Th/Yb                           Pearce 1983 (fig 9)", "Pearce 1983 (fig 9)", "Pearce2",
       XYDiagram{{RatioOf<var::Ta, var::Yb>, LogAxis("Ta/Yb", -2, 1)},
                 {RatioOf<var::Th, var::Yb>, LogAxis("Th/Yb", -2, 1)}}},
      {"Zr - Ti                          Pearce & Cann 1973 (fig 2)", "Pearce & Cann 1973 (fig 2)",
       "PearceCann1",
       XYDiagram{{Value<var::Zr>, LinearAxis("Zr  (ppm)", 0, 250, 25)},
                 {Titanium, LinearAxis("Ti  (ppm)", 0, 18000, 3000)}}},
      {"Zr - Ti/100 - Y*3     tectonic   Pearce & Cann 1973", "Pearce & Cann 1973", "PearceCann2",
       TernaryDiagram{{Value<var::Zr>, "Zr"},
                      {TitaniumOver<100>, "Ti / 100"},
                      {Value<var::Y, 3>, "Y * 3"},
                      "",
                      nullptr,
                      {{"WPB: D", "OFB: B", "LKT: A, B", "CAB: B, C"}}}},
      {"Zr - Ti/100 - Sr/2    tectonic   Pearce & Cann 1973", "Pearce & Cann 1973", "PearceCann3",
       TernaryDiagram{
           {Value<var::Zr>, "Zr"}, {TitaniumOver<100>, "Ti / 100"}, {Value<var::Sr, 1, 2>, "Sr / 2"}}},
      {"Zr - Zr/Y                       Pearce & Norry 1979 (fig 3)", "Pearce & Norry 1979 (fig 3)",
       "PearceNorry",
       XYDiagram{{Value<var::Zr>, LogAxis("Zr  (ppm)", 1, 3)},
                 {RatioOf<var::Zr, var::Y>, LogAxis("Zr / Y", 0, 1.30103F)}}},
      {"Ti/1000 - V                           Shervais 1982 (fig 2)", "Shervais 1982 (fig 2)", "Sherv2",
       XYDiagram{{TitaniumOver<1000>, LinearAxis("Ti / 1000  (ppm)", 0, 25, 1)},
                 {Value<var::V>, LinearAxis("V  (ppm)", 0, 650, 50)}}},
      {"Nb/Y - Zr/TiO2  (ppm TiO2)  Winchester & Floyd 1977 (fig 6)", "Winchester & Floyd 1977 (fig 6)",
       "WinFlo1",
       XYDiagram{{RatioOf<var::Nb, var::Y>, LogAxis("Nb / Y", -2, 1)},
                 {ZrOverTitania, LogAxis("Zr / TiO2", -3, 0.69897F)}}},
      {"Zr/TiO2 - SiO2  (ppm TiO2)  Winchester & Floyd 1977 (fig 2)", "Winchester & Floyd 1977 (fig 2)",
       "WinFlo2", XYDiagram{{ZrOverTitania, LogAxis("Zr / TiO2", -3, 1)}, SilicaAxis(40, 80, 5)}},
      {"Th - Hf/3 - Ta                            Wood 1980 (fig 1a)", "Wood 1980 (fig 1a)", "Wood",
       TernaryDiagram{{Value<var::Th>, "Th"}, {Value<var::Hf, 1, 3>, "Hf / 3"}, {Value<var::Ta>, "Ta"}}},
      {"Th - Hf/3 - Nb/16                         Wood 1980 (fig 1a)", "Wood 1980 (fig 1a)", "Wood",
       TernaryDiagram{
           {Value<var::Th>, "Th"}, {Value<var::Hf, 1, 3>, "Hf / 3"}, {Value<var::Nb, 1, 16>, "Nb / 16"}}},
      {"Th - Zr/117 - Nb/16                       Wood 1980 (fig 1a)", "Wood 1980 (fig 1a)", "Wood",
       TernaryDiagram{
           {Value<var::Th>, "Th"}, {Value<var::Zr, 1, 117>, "Zr / 117"}, {Value<var::Nb, 1, 16>, "Nb / 16"}}},
  };
  return {.heading = "Traces Discrimination Plots",
          .fieldFile = "gvd1.dat",
          .menuWidth = 63,
          .menuMargin = 0,
          .diagrams = std::move(diagrams)};
}

}  // namespace gorvan::discrim
