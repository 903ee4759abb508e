// Major-element diagrams for volcanic rocks.
#include "discrim/diagram_quantities.h"

namespace gorvan::discrim {
namespace {

float AlCations(const Analysis& a) { return Cations(a, var::Al2O3); }
float FeTiCations(const Analysis& a) {
  return Cations(a, var::FeO) + Cations(a, var::Fe2O3) + Cations(a, var::TiO2);
}
float MgCations(const Analysis& a) { return Cations(a, var::MgO); }

template <int least, int most>
bool SilicaWithin(const Analysis& a) {
  return a[var::SiO2] >= least && a[var::SiO2] <= most;
}

}  // namespace

DiagramFamily MajorDiagrams() {
  std::vector<Diagram> diagrams = {
      {"SiO2 - Na2O+K2O                              Le Maitre 1989 (B.12)", "Le Maitre 1989 (fig B.12)",
       "LeMaitB12", XYDiagram{SilicaAxis(35, 65, 2), AlkaliAxis(4, 1)}},
      {"SiO2 - Na2O+K2O                              Le Maitre 1989 (B.14)", "Le Maitre 1989 (fig B.14)",
       "LeMaitB14", XYDiagram{SilicaAxis(35, 79, 2), AlkaliAxis(16, 1)}},
      {"SiO2 - K2O                                   Le Maitre 1989 (B.15)", "Le Maitre 1989 (fig B.15)",
       "LeMaitB15", XYDiagram{SilicaAxis(43, 79, 2), PotashAxis(5, 0.5F)}},
      {"SiO2 - K2O         andesite types                 Gill 1981", "Gill 1981 (fig 1.2)", "Gill",
       XYDiagram{SilicaAxis(50, 65, 1), PotashAxis(4, 0.5F)}},
      {"Alk - FeO* - MgO   thol vs calc-alk   Irvine & Baragar 1971", "Irvine & Baragar 1971 (fig 2)",
       "IrvBar1",
       TernaryDiagram{{Alkalis, "Na2O + K2O"}, {TotalIronAsFeO, "FeO*"}, {Value<var::MgO>, "MgO"}}},
      {"SiO2 - Alk         alk vs subalk      Irvine & Barager 1971", "Irvine & Baragar 1971 (fig 3)",
       "IrvBar2", XYDiagram{SilicaAxis(35, 85, 5), AlkaliAxis(20, 2)}},
      {"Al2O3 - FeO*+TiO2 - MgO   (Cationic)            Jensen 1976 (1)", "Jensen 1976 (fig 1)", "Jensen",
       TernaryDiagram{{AlCations, "Al2O3"}, {FeTiCations, "FeO* + TiO2"}, {MgCations, "MgO"}, "Cation %"}},
      {"FeO*/MgO - SiO2    thol vs calc-alk          Miyashiro 1974", "Miyashiro 1974 (fig 1a)", "Miya1a",
       XYDiagram{{IronOverMagnesia, LinearAxis("FeO* / MgO", 0, 5, 0.5F)}, SilicaAxis(45, 80, 1)}},
      {"FeO*/MgO - FeO*                              Miyashiro 1974", "Miyashiro 1974 (fig 1b)", "Miya1b",
       XYDiagram{{IronOverMagnesia, LinearAxis("FeO* / MgO", 0, 4, 0.5F)},
                 {TotalIronAsFeO, LinearAxis("FeO*  (wt %)", 0, 16, 2)}}},
      {"FeO*/MgO - TiO2                              Miyashiro 1974", "Miyashiro 1974 (fig 12)", "Miya12",
       XYDiagram{{IronOverMagnesia, LinearAxis("FeO* / MgO", 0, 4, 0.5F)},
                 {Value<var::TiO2>, LinearAxis("TiO2  (wt %)", 0, 4, 0.5F)}}},
      {"MnO - TiO2/10 - P2O5   tectonic                 Mullen 1983", "Mullen 1983", "Mullen",
       TernaryDiagram{{Value<var::MnO, 10>, "MnO*10"},
                      {Value<var::TiO2>, "TiO2"},
                      {Value<var::P2O5, 10>, "P2O5*10"},
                      "45 - 54% SiO2",
                      SilicaWithin<45, 54>}},
      {"MgO - FeO* - Al2O3     tectonic           Pearce et al 1977", "Pearce et al. 1977 (fig 1)",
       "PearceEt3",
       TernaryDiagram{{Value<var::MgO>, "MgO"},
                      {TotalIronAsFeO, "FeO*"},
                      {Value<var::Al2O3>, "Al2O3"},
                      "51 - 56% SiO2",
                      SilicaWithin<51, 56>,
                      {{"1 - Spreading Center Island", "2 - Orogenic", "3 - Ocean Ridge and Floor",
                        "4 - Ocean Island", "5 - Continental"},
                       0.6F}}},
  };
  return {.heading = "Majors Discrimination Plots",
          .fieldFile = "gvd2.dat",
          .menuWidth = 66,
          .menuMargin = 1,
          .diagrams = std::move(diagrams)};
}

}  // namespace gorvan::discrim
