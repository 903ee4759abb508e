// The granitoid diagrams of Maniar and Piccoli (1989).
#include "core/widgets/message_box.h"
#include "discrim/diagram_quantities.h"
#include "discrim/key_or_click.h"

namespace gorvan::discrim {
namespace {

float IronAndMagnesia(const Analysis& a) { return TotalIronAsFeO(a) + a[var::MgO]; }
// In weight percent: FeO* 3 with MgO 1 gives 0.75. A rock with iron but no MgO gives 1, the upper
// end of its axis; with neither there is no ratio and the result is NAN.
float IronNumber(const Analysis& a) { return PlainRatio(TotalIronAsFeO(a), IronAndMagnesia(a)); }

// Figures 10d and 10e are projections in weight percent.
float PercentOf(float part, float sum) { return PlainRatio(100 * part, sum); }
// The A part is the alumina that remains after the alkalis are taken off. Al2O3 14, alkalis 8,
// FeO* 3 and MgO 1 add up to 10, so MgO is 10 percent and FeO* 30. If the alkalis outweigh all the
// rest, the sum is not above 0 and PercentOf gives NAN.
float AfmSum(const Analysis& a) { return a[var::Al2O3] - Alkalis(a) + IronAndMagnesia(a); }
// The same sum with lime: CaO 2 makes the 10 above into 12, so lime is 16.7 percent and FeO* + MgO
// 33.3.
float AcfSum(const Analysis& a) { return AfmSum(a) + a[var::CaO]; }
float AfmMagnesiaPercent(const Analysis& a) { return PercentOf(a[var::MgO], AfmSum(a)); }
float AfmIronPercent(const Analysis& a) { return PercentOf(TotalIronAsFeO(a), AfmSum(a)); }
float AcfLimePercent(const Analysis& a) { return PercentOf(a[var::CaO], AcfSum(a)); }
float AcfMaficPercent(const Analysis& a) { return PercentOf(IronAndMagnesia(a), AcfSum(a)); }

// Shand's index and the triangles are molar.
float AlkaliMoles(const Analysis& a) { return Moles(a, var::Na2O) + Moles(a, var::K2O); }
// These are moles of oxide, not cations. Al2O3 15.294, CaO 2.804 and Na2O 3.099 are 0.15, 0.05 and
// 0.05 moles, so the index is 0.15 / 0.10 = 1.5. Above 1 there is more alumina than the feldspars
// can take up.
float AluminaSaturation(const Analysis& a) {
  return PlainRatio(Moles(a, var::Al2O3), Moles(a, var::CaO) + AlkaliMoles(a));
}
// Leaves lime out of the divisor, so it is not below the index above: the same rock gives 0.15 /
// 0.05 = 3.
float AluminaOverAlkalis(const Analysis& a) { return PlainRatio(Moles(a, var::Al2O3), AlkaliMoles(a)); }

// Takes off the alumina of muscovite, which holds three Al2O3 to one K2O. The result is negative
// where K2O exceeds a third of the alumina in moles.
float AfmA(const Analysis& a) { return Moles(a, var::Al2O3) - 3 * Moles(a, var::K2O); }
// Moles(a, FeO) would count the FeO variable alone and miss the ferric iron. The total is already
// a weight of FeO, so it is divided by the weight of FeO; the table starts at variable 1, hence
// the - 1.
float AfmF(const Analysis& a) { return TotalIronAsFeO(a) / kOxideWeights[var::FeO - 1]; }
float AfmM(const Analysis& a) { return Moles(a, var::MgO); }

template <int times>
float AcfA(const Analysis& a) {
  // The factor applies after the alkalis are taken off: Al2O3 0.15 and alkalis 0.05 give 0.1, or
  // 0.2 with a factor of 2.
  return times * (Moles(a, var::Al2O3) - AlkaliMoles(a));
}
float AcfC(const Analysis& a) {
  // Apatite holds ten CaO to three P2O5. The float literal matters, as 10 / 3 in integers would be
  // 3.
  constexpr float kLimeInApatite = 10.0F / 3;
  // With CaO 0.05 and P2O5 0.003 moles, 0.01 goes to apatite and 0.04 is left.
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
  // The box is a named object so that it lives through the wait below; a temporary would be
  // destroyed before any key was pressed.
  const MessageBox box(display, text, 4);
  WaitKeyOrClick();
}

}  // namespace

DiagramFamily ManiarPiccoliDiagrams() {
  // Figures 10d and 10e take percentages of the weight sums, while Shand's index and the triangles
  // take moles, so quantities of the two kinds must not be mixed in a row. Figure 9 and the
  // triangles have no field key and are shown without fields. The two ACF rows have the same
  // caption and subtitle and differ only in the factor on A, so only the menu text tells them
  // apart.
  std::vector<Diagram> diagrams = {
      {.menuText = "SiO2 - K2O                           fig 10a",
       .caption = "Maniar & Piccoli 1989 (fig 10a)",
       .fieldKey = "Man10a",
       .shape = XYDiagram{.x = SilicaAxis(60, 80, 1), .y = PotashAxis(7, 1)}},
      {.menuText = "SiO2 - Al2O3                         fig 10b",
       .caption = "Maniar & Piccoli 1989 (fig 10b)",
       .fieldKey = "Man10b",
       .shape = XYDiagram{.x = SilicaAxis(70, 80, 1),
                          .y = {Value<var::Al2O3>, LinearAxis("Al2O3  (wt %)", 10, 17, 1)}}},
      {.menuText = "SiO2 - FeO*/(FeO*+MgO)               fig 10c",
       .caption = "Maniar & Piccoli 1989 (fig 10c)",
       .fieldKey = "Man10c",
       .shape = XYDiagram{.x = SilicaAxis(60, 80, 1),
                          .y = {IronNumber, LinearAxis("FeO* / (FeO* + MgO)", 0.5F, 1, 0.1F)}}},
      {.menuText = "MgO - FeO*     (derived from AFM)    fig 10d",
       .caption = "Maniar & Piccoli 1989 (fig 10d)",
       .fieldKey = "Man10d",
       .shape = XYDiagram{.x = {AfmMagnesiaPercent, LinearAxis("MgO  (proj. wt %)", 0, 30, 2)},
                          .y = {AfmIronPercent, LinearAxis("FeO*  (proj. wt %)", 0, 60, 10)}}},
      {.menuText = "CaO - FeO*+MgO (derived from ACF)    fig 10e",
       .caption = "Maniar & Piccoli 1989 (fig 10e)",
       .fieldKey = "Man10e",
       .shape = XYDiagram{.x = {AcfLimePercent, LinearAxis("CaO  (proj. wt %)", 0, 30, 2)},
                          .y = {AcfMaficPercent, LinearAxis("FeO* + MgO  (proj. wt %)", 0, 60, 10)}}},
      {.menuText = "Shand's Index                        fig 2",
       .caption = "Maniar & Piccoli 1989 (fig 2)",
       .fieldKey = "Man2",
       .shape = XYDiagram{.x = {AluminaSaturation, LinearAxis("Al2O3/(CaO + Na2O + K2O)", 0.5F, 2, 0.1F)},
                          .y = {AluminaOverAlkalis, LinearAxis("Al2O3/(Na2O + K2O)", 0.4F, 3, 0.2F)}}},
      {.menuText = "SiO2 - TiO2                          fig 9",
       .caption = "Maniar & Piccoli 1989 (fig 9)",
       .shape = XYDiagram{.x = SilicaAxis(60, 80, 1),
                          .y = {Value<var::TiO2>, LinearAxis("TiO2  (wt %)", 0, 1.4F, 0.1F)}}},
      {.menuText = "AFM diagram     (uses molecular weights)",
       .caption = "AFM",
       .shape = TernaryDiagram{.left = {AfmF, "F"}, .apex = {AfmA, "A"}, .right = {AfmM, "M"}}},
      {.menuText = "ACF diagram     (uses molecular weights)",
       .caption = "ACF",
       .shape =
           TernaryDiagram{
               .left = {AcfC, "C"}, .apex = {AcfA<1>, "A"}, .right = {AcfF, "F"}, .subtitle = "ACF Diagram"}},
      {.menuText = "ACF diagram     (2 * A)",
       .caption = "ACF",
       .shape =
           TernaryDiagram{
               .left = {AcfC, "C"}, .apex = {AcfA<2>, "A"}, .right = {AcfF, "F"}, .subtitle = "ACF Diagram"}},
  };
  // Setting `help` is what makes FamilyEntries add a Help entry, and `sampleChoiceFirst` makes it
  // swap the symbols and sample choice entries.
  return {.heading = "Granitoid Discrimination Plots: Maniar and Piccoli 1989",
          .fieldFile = "gvd4.dat",
          .menuWidth = 47,
          .menuMargin = 2,
          .sampleChoiceFirst = true,
          .help = ManiarPiccoliHelp,
          .diagrams = std::move(diagrams)};
}

}  // namespace gorvan::discrim
