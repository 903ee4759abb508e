/*
 * Builds the menu of ternary plots. Each entry joins a menu text and a plot record to a
 * captureless function that picks three values from a Projections. Those values come in the order
 * of the labels: left, apex, right. A change to one must be made to the other, since the compiler
 * sees only three numbers.
 */
#include "cipw/projection_plots.h"

namespace gorvan::cipw {

std::vector<ProjectionPlot> ProjectionPlots() {
  // The blanks inside the menu texts line the corner names up in columns.
  return {
      {" Green:  Quartz -    Olivine    - Jd + Ts",
       {.leftLabel = "Quartz",
        .apexLabel = "Olivine",
        .rightLabel = "Jd + Ts",
        .baseLabel = "Ab + An",
        .picTitle = "Green: Quartz - Olivine - Jd + Ts"},
       [](const Projections& p) {
         return Ternary{p.greenParams.quartz, p.greenParams.olivine, p.greenParams.jadeiteTschermak};
       }},
      {" Green: Olivine -    Diopside   - Quartz. Projected from plag",
       {.leftLabel = "Olivine",
        .apexLabel = "Diopside",
        .rightLabel = "Quartz",
        .subtitle = "Projected from Plagioclase",
        .picTitle = "Green: Olivine - Diopside - Quartz"},
       [](const Projections& p) {
         // This quartz is not the one of the first plot: plagioclase is left out and nepheline
         // counts twice, so 5% nepheline without quartz or hypersthene gives -10.
         return Ternary{p.greenParams.olivine, p.greenParams.diopside, p.greenParams.quartzFromPlagioclase};
       }},
      {"Walker: Olivine -    Diopside   - Silica",
       {.leftLabel = "Olivine",
        .apexLabel = "Diopside",
        .rightLabel = "Silica",
        .baseLabel = "Opx",
        .picTitle = "Walker: Olivine - Diopside - Silica"},
       [](const Projections& p) {
         // Silica is negative where the oxides hold less of it than the other components need, so
         // a corner value may lie below 0.
         return Ternary{p.walkerParams.olivine, p.walkerParams.diopside, p.walkerParams.silica};
       }},
      {"Walker: Olivine -  Plagioclase  - Diopside",
       {.leftLabel = "Olivine",
        .apexLabel = "Plagioclase",
        .rightLabel = "Diopside",
        .picTitle = "Walker: Olivine - Plag - Diopside"},
       [](const Projections& p) {
         return Ternary{p.walkerParams.olivine, p.walkerParams.plagioclase, p.walkerParams.diopside};
       }},
      {"Groves: Olivine - Clinopyroxene - Quartz",
       {.leftLabel = "Olivine",
        .apexLabel = "Cpx",
        .rightLabel = "Quartz",
        .picTitle = "Groves: Olivine - Cpx - Quartz"},
       [](const Projections& p) {
         // The Groves values are already divided by one common sum, which leaves the ratios
         // between the three corners as they were.
         return Ternary{p.grovesParams.olivine, p.grovesParams.clinopyroxene, p.grovesParams.quartz};
       }},
      {"Groves: Olivine -  Plagioclase  - Quartz",
       {.leftLabel = "Olivine",
        .apexLabel = "Plagioclase",
        .rightLabel = "Quartz",
        .picTitle = "Groves: Olivine - Plag - Quartz"},
       [](const Projections& p) {
         return Ternary{p.grovesParams.olivine, p.grovesParams.plagioclase, p.grovesParams.quartz};
       }},
      {"Elthon: Olivine - Clinopyroxene - Silica",
       {.leftLabel = "Olivine",
        .apexLabel = "Cpx",
        .rightLabel = "Silica",
        .picTitle = "Elthon: Olivine - Cpx - Silica"},
       [](const Projections& p) {
         // Elthon's clinopyroxene also subtracts ferric iron, which Groves' does not, so the two
         // plots can differ for the same sample.
         return Ternary{p.elthonParams.olivine, p.elthonParams.clinopyroxene, p.elthonParams.silica};
       }},
      {"         Albite -  Anorthosite  - Orthoclase",
       {.leftLabel = "Albite",
        .apexLabel = "Anorthite",
        .rightLabel = "Orthoclase",
        .picTitle = "Albite - Anorth - Ortho",
        .fieldFile = "ostrel1.dat",
        .fieldKey = "Dunmel2",
        .legend = {.lines = {"A: Tonalite", "B: Granodiorite", "C: Adamellite", "D: Trondhjemite",
                             "E: Granite"},
                   .picInset = 200}},
       [](const Projections& p) {
         // The feldspars are the norm's mole percentages, taken over without recalculation.
         return Ternary{p.feldsparParams.albite, p.feldsparParams.anorthite, p.feldsparParams.orthoclase};
       }},
  };
}

}  // namespace gorvan::cipw
