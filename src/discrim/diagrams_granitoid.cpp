// Diagrams for granitoids and other plutonic rocks.
#include <initializer_list>
#include <utility>

#include "discrim/diagram_quantities.h"

namespace gorvan::discrim {
namespace {

using namespace var;

// A weighted sum of cation proportions, in millications.
float Millications(const Analysis& a, std::initializer_list<std::pair<float, int>> terms) {
  // Weight percent becomes moles, then cations, then millications: 5.608 of CaO is 0.1 mole with
  // one cation each, so with a factor of 6 it adds 600. An oxide at 0 adds nothing.
  float sum = 0;
  for (const auto& [factor, oxide] : terms) sum += factor * Cations(a, oxide);
  return 1000 * sum;
}

// The factors apply to cations, not to oxide moles, because Cations already counts two for Na2O,
// K2O and Fe2O3. With 60.08 of SiO2 and 6.198 of Na2O alone, 4 * 1 - 11 * 0.2 gives 1800.
float R1(const Analysis& a) {
  return Millications(a, {{4, SiO2}, {-11, Na2O}, {-11, K2O}, {-2, TiO2}, {-2, Fe2O3}, {-2, FeO}});
}
// Nothing is subtracted, so with amounts of 0 or more the result is 0 only if all three oxides are
// 0, and the row needs no terms.
float R2(const Analysis& a) { return Millications(a, {{6, CaO}, {2, MgO}, {1, Al2O3}}); }

// Negative where Na and Ca outweigh K, which is why its axis starts at -400. A balance of 0 is a
// true position inside the axis, and TermsOfP tells it from a sample without these oxides.
float DebonP(const Analysis& a) { return Millications(a, {{1, K2O}, {-1, Na2O}, {-1, CaO}}); }
float DebonQ(const Analysis& a) {
  // The fractions need the float literals, since 1 / 3 in integers would be 0 and drop the silica.
  // SiO2 72.096, K2O 4.71 and Na2O 3.099 without CaO give 400 - 100 - 100 = 200.
  return Millications(a, {{1.0F / 3, SiO2}, {-1, K2O}, {-1, Na2O}, {-2.0F / 3, CaO}});
}
float DebonB(const Analysis& a) { return Millications(a, {{1, Fe2O3}, {1, FeO}, {1, MgO}, {1, TiO2}}); }
// The alumina left over once the feldspars are made: one Al goes with each K or Na, two with each
// Ca. It is negative where the rock has too little Al for that.
float DebonA(const Analysis& a) { return Millications(a, {{1, Al2O3}, {-1, K2O}, {-1, Na2O}, {-2, CaO}}); }

// Plain weight percents will do, because InAxisUnits only compares the terms with 0. They are
// added where DebonP subtracts, so they cannot cancel.
float TermsOfP(const Analysis& a) { return Alkalis(a) + a[CaO]; }
float TermsOfA(const Analysis& a) { return a[Al2O3] + TermsOfP(a); }

// The feldspars are what quartz and the dark minerals leave of the whole rock: all of one that was not
// analysed.
float DebonF(const Analysis& a) {
  constexpr float kWholeRock = 555;
  // B, Q and F thus add up to 555 for any sample: B 60 and Q 200 leave F 295. A negative Q makes F
  // larger.
  return kWholeRock - (DebonB(a) + DebonQ(a));
}

// Keeps samples without silica out of the triangle. With nothing analysed, B and Q would be 0 and
// F the full 555, which would put the sample on the F corner.
bool HasSilica(const Analysis& a) { return a[SiO2] > 0; }

// Is 0, and so not determined, only when both elements are 0: Y 30 with Nb 0 is placed at 30.
float YPlusNb(const Analysis& a) { return a[Y] + a[Nb]; }
float HighFieldSum(const Analysis& a) { return a[Zr] + a[Nb] + a[Ce] + a[Y]; }
// No CaO gives NAN, which is not moved to the axis even with plotOnAxes, whereas no alkalis over
// some CaO gives 0, which is.
float AlkalisOverLime(const Analysis& a) { return PlainRatio(Alkalis(a), a[CaO]); }

}  // namespace

DiagramFamily GranitoidDiagrams() {
  // The order here is the order in the menu. Figures 2a and 2b plot the same quantities and share
  // a menu text; they differ in caption, field key and axis ends, B running to 1500 in one and to
  // 225 in the other. The logarithmic axes start at 1 or 50, as 0 has no logarithm. A row for a
  // difference that may cancel inside its axis, such as P or A, names its terms as well.
  std::vector<Diagram> diagrams = {
      {.menuText = "R1 - R2    multicationic             Batchelor & Bowden 1985",
       .caption = "Batchelor & Bowden 1985 (fig 10)",
       .fieldKey = "Batch1",
       .shape = XYDiagram{.x = {R1, LinearAxis("R1 = 4Si - 11(Na + K) - 2(Fe + Ti)", 0, 3250, 500)},
                          .y = {R2, LinearAxis("R2 = 6Ca + 2Mg + Al", 0, 2500, 500)}}},
      {.menuText = "P - Q      multicationic                Debon & Le Fort 1983",
       .caption = "Debon & Le Fort 1983 (fig 1)",
       .fieldKey = "Debon1",
       .shape = XYDiagram{.x = {.of = DebonP,
                                .axis = LinearAxis("P = K - (Na + Ca)", -400, 300, 100),
                                .terms = TermsOfP},
                          .y = {DebonQ, LinearAxis("Q = Si/3 - (K + Na + 2Ca/3)", 0, 400, 100)}}},
      {.menuText = "B - A      multicationic                Debon & Le Fort 1983",
       .caption = "Debon & Le Fort 1983 (fig 2a)",
       .fieldKey = "Debon2a",
       .shape = XYDiagram{.x = {DebonB, LinearAxis("B = Fe + Mg + Ti", 0, 1500, 500)},
                          .y = {.of = DebonA,
                                .axis = LinearAxis("A = Al - (K + Na + 2Ca)", -1000, 1000, 500),
                                .terms = TermsOfA}}},
      {.menuText = "B - A      multicationic                Debon & Le Fort 1983",
       .caption = "Debon & Le Fort 1983 (fig 2b)",
       .fieldKey = "Debon2b",
       .shape = XYDiagram{.x = {DebonB, LinearAxis("B = Fe + Mg + Ti", 0, 225, 50)},
                          .y = {.of = DebonA,
                                .axis = LinearAxis("A = Al - (K + Na + 2Ca)", -150, 150, 50),
                                .terms = TermsOfA}}},
      {.menuText = "Q - B - F  multicationic                Debon & Le Fort 1983",
       .caption = "Debon & Le Fort 1983 (fig 3)",
       .shape =
           TernaryDiagram{
               .left = {DebonB, "B"}, .apex = {DebonQ, "Q"}, .right = {DebonF, "F"}, .takes = HasSilica}},
      {.menuText = "SiO2 - Na2O + K2O                            Middlemost 1985",
       .caption = "Middlemost 1985 (fig 3.3.3)",
       .fieldKey = "Midd333",
       .shape = XYDiagram{.x = SilicaAxis(42, 80, 2), .y = AlkaliAxis(15, 1)}},
      {.menuText = "SiO2 - Na2O + K2O                            Middlemost 1985",
       .caption = "Middlemost 1985 (fig 3.3.6)",
       .fieldKey = "Midd336",
       .shape = XYDiagram{.x = SilicaAxis(42, 80, 2), .y = AlkaliAxis(15, 1)}},
      {.menuText = "SiO2 - CaO and (K2O + Na2O)                     Peacock 1931",
       .caption = "Peacock 1931",
       .fieldKey = "PeaCock",
       .shape = XYDiagram{.x = SilicaAxis(40, 80, 2),
                          .y = {Alkalis, LinearAxis("CaO  and  (K2O + Na2O)  (wt %)", 0, 15, 0.5F)},
                          .secondY = Value<var::CaO>}},
      {.menuText = "(Y + Nb) - Rb                              Pearce et al 1984",
       .caption = "Pearce et al 1984 (fig 4)",
       .fieldKey = "PearceEt1",
       .shape = XYDiagram{.x = {YPlusNb, LogAxis("Y + Nb  (ppm)", 1, 2000)},
                          .y = {Value<var::Rb>, LogAxis("Rb  (ppm)", 1, 2000)}}},
      {.menuText = "Y - Nb                                     Pearce et al 1984",
       .caption = "Pearce et al 1984 (fig 3)",
       .fieldKey = "PearceEt2",
       .shape = XYDiagram{.x = {Value<var::Y>, LogAxis("Y  (ppm)", 1, 2000)},
                          .y = {Value<var::Nb>, LogAxis("Nb  (ppm)", 1, 1000)}}},
      {.menuText = "(Zr + Nb + Ce + Y) - (FeO* / MgO)          Whalen et al 1985",
       .caption = "Whalen et al 1987 (fig 5a)",
       .fieldKey = "Whalen5a",
       .shape = XYDiagram{.x = {HighFieldSum, LogAxis("Zr + Nb + Ce + Y  (ppm)", 50, 5000)},
                          .y = {IronOverMagnesia, LogAxis("FeO* / MgO", 1, 500)}}},
      {.menuText = "(Zr + Nb + Ce + Y) - (K2O + Na2O) / CaO    Whalen et al 1985",
       .caption = "Whalen et al 1987 (fig 5b)",
       .fieldKey = "Whalen5b",
       .shape = XYDiagram{.x = {HighFieldSum, LogAxis("Zr + Nb + Ce + Y  (ppm)", 50, 5000)},
                          .y = {AlkalisOverLime, LogAxis("(K2O + Na2O) / CaO", 1, 200)}}},
  };
  // `help` and `sampleChoiceFirst` keep their defaults, so this menu has no Help entry and puts
  // the symbols before the choice of samples.
  return {.heading = "Granitoid Discrimination Plots",
          .fieldFile = "gvd3.dat",
          .menuWidth = 60,
          .menuMargin = 0,
          .diagrams = std::move(diagrams)};
}

}  // namespace gorvan::discrim
