// Diagrams for granitoids and other plutonic rocks.
#include <initializer_list>
#include <utility>

#include "discrim/diagram_quantities.h"

namespace gorvan::discrim {
namespace {

using namespace var;

// A weighted sum of cation proportions, in millications.
float Millications(const Analysis& a, std::initializer_list<std::pair<float, int>> terms) {
  float sum = 0;
  for (const auto& [factor, oxide] : terms) sum += factor * Cations(a, oxide);
  return 1000 * sum;
}

float R1(const Analysis& a) {
  return Millications(a, {{4, SiO2}, {-11, Na2O}, {-11, K2O}, {-2, TiO2}, {-2, Fe2O3}, {-2, FeO}});
}
float R2(const Analysis& a) { return Millications(a, {{6, CaO}, {2, MgO}, {1, Al2O3}}); }

float DebonP(const Analysis& a) { return Millications(a, {{1, K2O}, {-1, Na2O}, {-1, CaO}}); }
float DebonQ(const Analysis& a) {
  return Millications(a, {{1.0F / 3, SiO2}, {-1, K2O}, {-1, Na2O}, {-2.0F / 3, CaO}});
}
float DebonB(const Analysis& a) { return Millications(a, {{1, Fe2O3}, {1, FeO}, {1, MgO}, {1, TiO2}}); }
float DebonA(const Analysis& a) { return Millications(a, {{1, Al2O3}, {-1, K2O}, {-1, Na2O}, {-2, CaO}}); }

float TermsOfP(const Analysis& a) { return Alkalis(a) + a[CaO]; }
float TermsOfA(const Analysis& a) { return a[Al2O3] + TermsOfP(a); }

// The feldspars are what quartz and the dark minerals leave of the whole rock: all of one that was not
// analysed.
float DebonF(const Analysis& a) {
  constexpr float kWholeRock = 555;
  return kWholeRock - (DebonB(a) + DebonQ(a));
}

bool HasSilica(const Analysis& a) { return a[SiO2] > 0; }

float YPlusNb(const Analysis& a) { return a[Y] + a[Nb]; }
float HighFieldSum(const Analysis& a) { return a[Zr] + a[Nb] + a[Ce] + a[Y]; }
float AlkalisOverLime(const Analysis& a) { return PlainRatio(Alkalis(a), a[CaO]); }

}  // namespace

DiagramFamily GranitoidDiagrams() {
  std::vector<Diagram> diagrams = {
      {"R1 - R2    multicationic             Batchelor & Bowden 1985", "Batchelor & Bowden 1985 (fig 10)",
       "Batch1",
       XYDiagram{{R1, LinearAxis("R1 = 4Si - 11(Na + K) - 2(Fe + Ti)", 0, 3250, 500)},
                 {R2, LinearAxis("R2 = 6Ca + 2Mg + Al", 0, 2500, 500)}}},
      {"P - Q      multicationic                Debon & Le Fort 1983", "Debon & Le Fort 1983 (fig 1)",
       "Debon1",
       XYDiagram{{DebonP, LinearAxis("P = K - (Na + Ca)", -400, 300, 100), TermsOfP},
                 {DebonQ, LinearAxis("Q = Si/3 - (K + Na + 2Ca/3)", 0, 400, 100)}}},
      {"B - A      multicationic                Debon & Le Fort 1983", "Debon & Le Fort 1983 (fig 2a)",
       "Debon2a",
       XYDiagram{{DebonB, LinearAxis("B = Fe + Mg + Ti", 0, 1500, 500)},
                 {DebonA, LinearAxis("A = Al - (K + Na + 2Ca)", -1000, 1000, 500), TermsOfA}}},
      {"B - A      multicationic                Debon & Le Fort 1983", "Debon & Le Fort 1983 (fig 2b)",
       "Debon2b",
       XYDiagram{{DebonB, LinearAxis("B = Fe + Mg + Ti", 0, 225, 50)},
                 {DebonA, LinearAxis("A = Al - (K + Na + 2Ca)", -150, 150, 50), TermsOfA}}},
      {"Q - B - F  multicationic                Debon & Le Fort 1983", "Debon & Le Fort 1983 (fig 3)", "",
       TernaryDiagram{{DebonB, "B"}, {DebonQ, "Q"}, {DebonF, "F"}, "", HasSilica}},
      {"SiO2 - Na2O + K2O                            Middlemost 1985", "Middlemost 1985 (fig 3.3.3)",
       "Midd333", XYDiagram{SilicaAxis(42, 80, 2), AlkaliAxis(15, 1)}},
      {"SiO2 - Na2O + K2O                            Middlemost 1985", "Middlemost 1985 (fig 3.3.6)",
       "Midd336", XYDiagram{SilicaAxis(42, 80, 2), AlkaliAxis(15, 1)}},
      {"SiO2 - CaO and (K2O + Na2O)                     Peacock 1931", "Peacock 1931", "PeaCock",
       XYDiagram{SilicaAxis(40, 80, 2),
                 {Alkalis, LinearAxis("CaO  and  (K2O + Na2O)  (wt %)", 0, 15, 0.5F)},
                 Value<var::CaO>}},
      {"(Y + Nb) - Rb                              Pearce et al 1984", "Pearce et al 1984 (fig 4)",
       "PearceEt1",
       XYDiagram{{YPlusNb, LogAxis("Y + Nb  (ppm)", 0, 3.30103F)},
                 {Value<var::Rb>, LogAxis("Rb  (ppm)", 0, 3.30103F)}}},
      {"Y - Nb                                     Pearce et al 1984", "Pearce et al 1984 (fig 3)",
       "PearceEt2",
       XYDiagram{{Value<var::Y>, LogAxis("Y  (ppm)", 0, 3.30103F)},
                 {Value<var::Nb>, LogAxis("Nb  (ppm)", 0, 3)}}},
      {"(Zr + Nb + Ce + Y) - (FeO* / MgO)          Whalen et al 1985", "Whalen et al 1987 (fig 5a)",
       "Whalen5a",
       XYDiagram{{HighFieldSum, LogAxis("Zr + Nb + Ce + Y  (ppm)", 1.69897F, 3.69897F)},
                 {IronOverMagnesia, LogAxis("FeO* / MgO", 0, 2.69897F)}}},
      {"(Zr + Nb + Ce + Y) - (K2O + Na2O) / CaO    Whalen et al 1985", "Whalen et al 1987 (fig 5b)",
       "Whalen5b",
       XYDiagram{{HighFieldSum, LogAxis("Zr + Nb + Ce + Y  (ppm)", 1.69897F, 3.69897F)},
                 {AlkalisOverLime, LogAxis("(K2O + Na2O) / CaO", 0, 2.30103F)}}},
  };
  return {.heading = "Granitoid Discrimination Plots",
          .fieldFile = "gvd3.dat",
          .menuWidth = 60,
          .menuMargin = 0,
          .diagrams = std::move(diagrams)};
}

}  // namespace gorvan::discrim
