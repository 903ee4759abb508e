// Major-element diagrams for volcanic rocks.
#include "discrim/diagram_quantities.h"

namespace gorvan::discrim {
namespace {

// Al2O3 holds two cations, so 10.196 of it is 0.1 mole and counts 0.2. The three cation sums go to
// the plot as they are, not scaled to 100; what matters is that all three corners use the same
// unit.
float AlCations(const Analysis& a) { return Cations(a, var::Al2O3); }
float FeTiCations(const Analysis& a) {
  return Cations(a, var::FeO) + Cations(a, var::Fe2O3) + Cations(a, var::TiO2);
}
float MgCations(const Analysis& a) { return Cations(a, var::MgO); }

// The limits are template arguments because `takes` is a plain function pointer and cannot carry
// values of its own; each pair of limits makes a separate function.
template <int least, int most>
bool SilicaWithin(const Analysis& a) {
  // Both ends belong to the range: with 45 and 54, a silica of 54.0 is taken and 54.1 is not. A
  // sample whose SiO2 is 0 falls below either lower limit used here, so it needs no check of its
  // own.
  return a[var::SiO2] >= least && a[var::SiO2] <= most;
}

}  // namespace

DiagramFamily MajorDiagrams() {
  // The rows appear in the menu in this order. FamilyEntries passes each field key on together
  // with the family's field file, so the two have to be changed together. In Mullen's triangle the
  // factor of 10 is on MnO and P2O5 instead of a tenth on TiO2, which gives the same proportions:
  // MnO 0.2, TiO2 1.5 and P2O5 0.3 become 2, 1.5 and 3. The labels carry the factor too, and must
  // follow it if it changes. The rows with FeO* / MgO lose samples without MgO, for which the
  // ratio is NAN.
  std::vector<Diagram> diagrams = {
      {.menuText = "SiO2 - Na2O+K2O                              Le Maitre 1989 (B.12)",
       .caption = "Le Maitre 1989 (fig B.12)",
       .fieldKey = "LeMaitB12",
       .shape = XYDiagram{.x = SilicaAxis(35, 65, 2), .y = AlkaliAxis(4, 1)}},
      {.menuText = "SiO2 - Na2O+K2O                              Le Maitre 1989 (B.14)",
       .caption = "Le Maitre 1989 (fig B.14)",
       .fieldKey = "LeMaitB14",
       .shape = XYDiagram{.x = SilicaAxis(35, 79, 2), .y = AlkaliAxis(16, 1)}},
      {.menuText = "SiO2 - K2O                                   Le Maitre 1989 (B.15)",
       .caption = "Le Maitre 1989 (fig B.15)",
       .fieldKey = "LeMaitB15",
       .shape = XYDiagram{.x = SilicaAxis(43, 79, 2), .y = PotashAxis(5, 0.5F)}},
      {.menuText = "SiO2 - K2O         andesite types                 Gill 1981",
       .caption = "Gill 1981 (fig 1.2)",
       .fieldKey = "Gill",
       .shape = XYDiagram{.x = SilicaAxis(50, 65, 1), .y = PotashAxis(4, 0.5F)}},
      {.menuText = "Alk - FeO* - MgO   thol vs calc-alk   Irvine & Baragar 1971",
       .caption = "Irvine & Baragar 1971 (fig 2)",
       .fieldKey = "IrvBar1",
       .shape = TernaryDiagram{.left = {Alkalis, "Na2O + K2O"},
                               .apex = {TotalIronAsFeO, "FeO*"},
                               .right = {Value<var::MgO>, "MgO"}}},
      {.menuText = "SiO2 - Alk         alk vs subalk      Irvine & Barager 1971",
       .caption = "Irvine & Baragar 1971 (fig 3)",
       .fieldKey = "IrvBar2",
       .shape = XYDiagram{.x = SilicaAxis(35, 85, 5), .y = AlkaliAxis(20, 2)}},
      {.menuText = "Al2O3 - FeO*+TiO2 - MgO   (Cationic)            Jensen 1976 (1)",
       .caption = "Jensen 1976 (fig 1)",
       .fieldKey = "Jensen",
       .shape = TernaryDiagram{.left = {AlCations, "Al2O3"},
                               .apex = {FeTiCations, "FeO* + TiO2"},
                               .right = {MgCations, "MgO"},
                               .subtitle = "Cation %"}},
      {.menuText = "FeO*/MgO - SiO2    thol vs calc-alk          Miyashiro 1974",
       .caption = "Miyashiro 1974 (fig 1a)",
       .fieldKey = "Miya1a",
       .shape = XYDiagram{.x = {IronOverMagnesia, LinearAxis("FeO* / MgO", 0, 5, 0.5F)},
                          .y = SilicaAxis(45, 80, 1)}},
      {.menuText = "FeO*/MgO - FeO*                              Miyashiro 1974",
       .caption = "Miyashiro 1974 (fig 1b)",
       .fieldKey = "Miya1b",
       .shape = XYDiagram{.x = {IronOverMagnesia, LinearAxis("FeO* / MgO", 0, 4, 0.5F)},
                          .y = {TotalIronAsFeO, LinearAxis("FeO*  (wt %)", 0, 16, 2)}}},
      {.menuText = "FeO*/MgO - TiO2                              Miyashiro 1974",
       .caption = "Miyashiro 1974 (fig 12)",
       .fieldKey = "Miya12",
       .shape = XYDiagram{.x = {IronOverMagnesia, LinearAxis("FeO* / MgO", 0, 4, 0.5F)},
                          .y = {Value<var::TiO2>, LinearAxis("TiO2  (wt %)", 0, 4, 0.5F)}}},
      {.menuText = "MnO - TiO2/10 - P2O5   tectonic                 Mullen 1983",
       .caption = "Mullen 1983",
       .fieldKey = "Mullen",
       .shape = TernaryDiagram{.left = {Value<var::MnO, 10>, "MnO*10"},
                               .apex = {Value<var::TiO2>, "TiO2"},
                               .right = {Value<var::P2O5, 10>, "P2O5*10"},
                               .subtitle = "45 - 54% SiO2",
                               .takes = SilicaWithin<45, 54>}},
      {.menuText = "MgO - FeO* - Al2O3     tectonic           Pearce et al 1977",
       .caption = "Pearce et al. 1977 (fig 1)",
       .fieldKey = "PearceEt3",
       .shape = TernaryDiagram{.left = {Value<var::MgO>, "MgO"},
                               .apex = {TotalIronAsFeO, "FeO*"},
                               .right = {Value<var::Al2O3>, "Al2O3"},
                               .subtitle = "51 - 56% SiO2",
                               .takes = SilicaWithin<51, 56>,
                               .legend = {.lines = {"1 - Spreading Center Island", "2 - Orogenic",
                                                    "3 - Ocean Ridge and Floor",
                                                    "4 - Ocean Island", "5 - Continental"},
                                          .screenColumn = 0.6F}}},
  };
  // The menu width is also the length of the separators that FamilyEntries adds, so one number
  // changes both. The vector is moved because the local one is not used again, which saves copying
  // every row with its strings.
  return {.heading = "Majors Discrimination Plots",
          .fieldFile = "gvd2.dat",
          .menuWidth = 66,
          .menuMargin = 1,
          .diagrams = std::move(diagrams)};
}

}  // namespace gorvan::discrim
