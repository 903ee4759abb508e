// The granitoid diagrams of Maniar and Piccoli (1989).
#include "core/message_box.h"
#include "discrim/diagram_quantities.h"
#include "discrim/key_or_click.h"

namespace gorvan::discrim {
namespace {

float IronAndMagnesia(const Analysis& a) { return TotalIronAsFeO(a) + a[var::MgO]; }
float IronNumber(const Analysis& a) { return PlainRatio(TotalIronAsFeO(a), IronAndMagnesia(a)); }

// Figures 10d and 10e are projections in weight percent.
float PercentOf(float part, float sum) { return PlainRatio(100 * part, sum); }
float AfmSum(const Analysis& a) { return a[var::Al2O3] - Alkalis(a) + IronAndMagnesia(a); }
float AcfSum(const Analysis& a) { return AfmSum(a) + a[var::CaO]; }
float AfmMagnesiaPercent(const Analysis& a) { return PercentOf(a[var::MgO], AfmSum(a)); }
float AfmIronPercent(const Analysis& a) { return PercentOf(TotalIronAsFeO(a), AfmSum(a)); }
float AcfLimePercent(const Analysis& a) { return PercentOf(a[var::CaO], AcfSum(a)); }
float AcfMaficPercent(const Analysis& a) { return PercentOf(IronAndMagnesia(a), AcfSum(a)); }

// Shand's index and the triangles are molar.
float AlkaliMoles(const Analysis& a) { return Moles(a, var::Na2O) + Moles(a, var::K2O); }
float AluminaSaturation(const Analysis& a) {
  return PlainRatio(Moles(a, var::Al2O3), Moles(a, var::CaO) + AlkaliMoles(a));
}
float AluminaOverAlkalis(const Analysis& a) { return PlainRatio(Moles(a, var::Al2O3), AlkaliMoles(a)); }

float AfmA(const Analysis& a) { return Moles(a, var::Al2O3) - 3 * Moles(a, var::K2O); }
float AfmF(const Analysis& a) { return TotalIronAsFeO(a) / kOxideWeights[var::FeO - 1]; }
float AfmM(const Analysis& a) { return Moles(a, var::MgO); }

template <int times>
float AcfA(const Analysis& a) {
  return times * (Moles(a, var::Al2O3) - AlkaliMoles(a));
}
float AcfC(const Analysis& a) {
  constexpr float kLimeInApatite = 10.0F / 3;
  return Moles(a, var::CaO) - kLimeInApatite * Moles(a, var::P2O5);
}
float AcfF(const Analysis& a) { return AfmF(a) + AfmM(a); }

void ManiarPiccoliHelp(const DisplaySettings& display) {
  const Message text = {
      "  P.D.Maniar and P.M.Piccoli, 1989,               ",
      "  Tectonic Discrimination of Granitoids,          ",
      "  Geological Society of America Bulletin,         ",
      "                      v.101, pp.635-643.          ",
      "                                                  ",
      "               Terminology Used                   ",
      "Group                                             ",
      "    I  IAG  -  Island Arc Granitoids              ",
      "    I  CAG  -  Continental Arc Granitoids         ",
      "    I  CCG  -  Continental Collision Granitoids   ",
      "   II  RRG  -  Rift-Related Granitoids            ",
      "   II CEUG  -  Continental Epeirogenic Granitoids ",
      "  III  POG  -  Post-Orogenic Granitoids           ",
      "        OP  -  Oceanic Plagiogranites             ",
      "                                                  ",
      "           Press any key to continue...           ",
  };
  const MessageBox box(display, text, 4);
  WaitKeyOrClick();
}

}  // namespace

DiagramFamily ManiarPiccoliDiagrams() {
  std::vector<Diagram> diagrams = {
      {"SiO2 - K2O                           fig 10a", "Maniar & Piccoli 1989 (fig 10a)", "Man10a",
       XYDiagram{SilicaAxis(60, 80, 1), PotashAxis(7, 1)}},
      {"SiO2 - Al2O3                         fig 10b", "Maniar & Piccoli 1989 (fig 10b)", "Man10b",
       XYDiagram{SilicaAxis(70, 80, 1), {Value<var::Al2O3>, LinearAxis("Al2O3  (wt %)", 10, 17, 1)}}},
      {"SiO2 - FeO*/(FeO*+MgO)               fig 10c", "Maniar & Piccoli 1989 (fig 10c)", "Man10c",
       XYDiagram{SilicaAxis(60, 80, 1), {IronNumber, LinearAxis("FeO* / (FeO* + MgO)", 0.5F, 1, 0.1F)}}},
      {"MgO - FeO*     (derived from AFM)    fig 10d", "Maniar & Piccoli 1989 (fig 10d)", "Man10d",
       XYDiagram{{AfmMagnesiaPercent, LinearAxis("MgO  (proj. wt %)", 0, 30, 2)},
                 {AfmIronPercent, LinearAxis("FeO*  (proj. wt %)", 0, 60, 10)}}},
      {"CaO - FeO*+MgO (derived from ACF)    fig 10e", "Maniar & Piccoli 1989 (fig 10e)", "Man10e",
       XYDiagram{{AcfLimePercent, LinearAxis("CaO  (proj. wt %)", 0, 30, 2)},
                 {AcfMaficPercent, LinearAxis("FeO* + MgO  (proj. wt %)", 0, 60, 10)}}},
      {"Shand's Index                        fig 2", "Maniar & Piccoli 1989 (fig 2)", "Man2",
       XYDiagram{{AluminaSaturation, LinearAxis("Al2O3/(CaO + Na2O + K2O)", 0.5F, 2, 0.1F)},
                 {AluminaOverAlkalis, LinearAxis("Al2O3/(Na2O + K2O)", 0.4F, 3, 0.2F)}}},
      {"SiO2 - TiO2                          fig 9", "Maniar & Piccoli 1989 (fig 9)", "",
       XYDiagram{SilicaAxis(60, 80, 1), {Value<var::TiO2>, LinearAxis("TiO2  (wt %)", 0, 1.4F, 0.1F)}}},
      {"AFM diagram     (uses molecular weights)", "AFM", "",
       TernaryDiagram{{AfmF, "F"}, {AfmA, "A"}, {AfmM, "M"}}},
      {"ACF diagram     (uses molecular weights)", "ACF", "",
       TernaryDiagram{{AcfC, "C"}, {AcfA<1>, "A"}, {AcfF, "F"}, "ACF Diagram"}},
      {"ACF diagram     (2 * A)", "ACF", "",
       TernaryDiagram{{AcfC, "C"}, {AcfA<2>, "A"}, {AcfF, "F"}, "ACF Diagram"}},
  };
  return {.heading = "Granitoid Discrimination Plots: Maniar and Piccoli 1989",
          .fieldFile = "gvd4.dat",
          .menuWidth = 47,
          .menuMargin = 2,
          .sampleChoiceFirst = true,
          .help = ManiarPiccoliHelp,
          .diagrams = std::move(diagrams)};
}

}  // namespace gorvan::discrim
