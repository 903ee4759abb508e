/*
 * Checks CalculateNorm against published norms, sums done by hand and the balance of mass. The
 * fixture reads the real mineral tables once for each test, Rock builds an analysis from a few
 * named values, and ExpectNorm compares all mineral slots with a short list. Major oxides are
 * given in weight percent and trace elements in parts per million, so 1000 of Zr means 0.1 %. The
 * later tests look at what is left out for want of a partner, at missing silica and at divisions
 * by zero.
 */
#include "cipw/norm.h"

#include <map>
#include <random>

#include "support/suite_test.h"

namespace gorvan::cipw {
namespace {

using enum Mineral;
using Amounts = std::map<Mineral, double>;

// Goes through a DataSet because AddSample fills in an analysis by variable number. The set holds
// this one sample, hence index 0, and the result is a copy that outlives it.
Analysis Rock(std::initializer_list<std::pair<int, double>> values) {
  DataSet data;
  test::AddSample(data, "", values);
  return data.analysisValues[0];
}

class CipwNorm : public test::SuiteTest {
 protected:
  CipwNorm() {
    ItemReader reader(shared.homeDir + kNormTableFile);
    tables = ReadNormTables(reader);
  }

  // Minerals that are not named must be absent.
  Norm ExpectNorm(const Analysis& rock, Amounts expected) {
    const Norm norm = CalculateNorm(rock, tables);
    // The map is taken by value because operator[] adds a zero for a mineral that is not named.
    // That zero is what makes an unexpected mineral fail here.
    for (int slot = 1; slot <= kMineralSlots; ++slot)
      EXPECT_NEAR(norm.weight[slot], expected[Mineral{slot}], 0.01) << tables.mineralTexts[slot].name;
    return norm;
  }

  // Not const, so that a test can spoil its own copy. GoogleTest builds a new fixture for each
  // test, so the change does not reach the others.
  NormTables tables;
};

// Norms computed by others: the first six by the method of Verma, Torres-Alvarado & Velasco-Tapia 2003,
// Schweiz. Mineral. Petrogr. Mitt. 83, 197-216; the last with its measured iron, for the sake of perovskite.
TEST_F(CipwNorm, AgreesWithIndependentNormsOfRealRocks) {
  // The oxides stand in the order of the variables from SiO2 to P2O5, with Fe2O3 fourth. In the
  // last rock 11.935 Fe2O3 comes back whole as hematite. Its FeO and MnO, 0.02295 mol together, go
  // into 3.479 ilmenite, and the 0.02914 mol of TiO2 that remain make 3.961 perovskite.
  const struct {
    const char* rock;
    std::array<float, 11> oxides;
    Amounts minerals;
  } cases[] = {
      // clang-format off
      {"andesite", {61.1684, 0.6861, 16.9793, 1.9893, 2.5007, 0.1126, 2.4524, 8.1927, 3.184, 2.6114, 0.1229},
       {{Quartz, 14.218}, {Orthoclase, 15.432}, {Albite, 26.942}, {Anorthite, 24.324},
        {Diopside, 12.433}, {Hypersthene, 2.179}, {Magnetite, 2.884}, {Ilmenite, 1.303},
        {Apatite, 0.285}}},
      {"rhyolite", {76.8017, 0.08, 12.907, 0.7876, 0.6088, 0.04, 0.1101, 0.8505, 1.811, 5.9933, 0.01},
       {{Quartz, 41.186}, {Corundum, 1.918}, {Orthoclase, 35.418}, {Albite, 15.324},
        {Anorthite, 4.154}, {Hypersthene, 0.684}, {Magnetite, 1.142}, {Ilmenite, 0.152},
        {Apatite, 0.023}}},
      {"subalkali basalt", {49.819, 0.7551, 17.0213, 2.4868, 4.998, 0.1531, 11.1026, 10.9292, 2.3777, 0.2755, 0.0816},
       {{Orthoclase, 1.628}, {Albite, 20.119}, {Anorthite, 34.957}, {Diopside, 14.887},
        {Hypersthene, 14.285}, {Olivine, 8.895}, {Magnetite, 3.605}, {Ilmenite, 1.434},
        {Apatite, 0.189}}},
      {"basanite", {45.6356, 2.2915, 17.5984, 3.4404, 5.2782, 0.1629, 8.4427, 9.4102, 3.9617, 2.3526, 1.4258},
       {{Orthoclase, 13.903}, {Albite, 15.864}, {Anorthite, 23.287}, {Nepheline, 9.566},
        {Diopside, 11.135}, {Olivine, 13.602}, {Magnetite, 4.988}, {Ilmenite, 4.352},
        {Apatite, 3.303}}},
      {"melanephelinite", {48.4316, 1.3483, 17.4638, 3.6246, 3.4827, 0.138, 3.0575, 9.9369, 1.9428, 10.043, 0.5308},
       {{Orthoclase, 8.947}, {Anorthite, 9.268}, {Leucite, 39.523}, {Nepheline, 8.906},
        {Diopside, 19.117}, {Wollastonite, 5.194}, {Magnetite, 5.255}, {Ilmenite, 2.561},
        {Apatite, 1.23}}},
      {"peralkaline rhyolite", {69.0007, 0.3462, 13.0955, 3.1598, 2.0864, 0.2037, 0.1018, 0.5193, 6.731, 4.7351, 0.0204},
       {{Quartz, 14.967}, {Orthoclase, 27.983}, {Albite, 40.994}, {Acmite, 9.142},
        {SodiumMetasilicate, 1.3}, {Diopside, 2.155}, {Hypersthene, 2.755}, {Ilmenite, 0.657},
        {Apatite, 0.047}}},
      {"melanephelinite", {40.749, 4.16, 11.809, 11.935, 1.443, 0.203, 11.729, 12.353, 3.632, 0.938, 1.049},
       {{Orthoclase, 5.543}, {Albite, 10.797}, {Anorthite, 13.148}, {Nepheline, 10.8},
        {Diopside, 25.824}, {Olivine, 12.083}, {Hematite, 11.935}, {Ilmenite, 3.479},
        {Perovskite, 3.961}, {Apatite, 2.43}}},
      // clang-format on
  };
  for (const auto& [rock, oxides, minerals] : cases) {
    SCOPED_TRACE(rock);
    Analysis analysis;
    // Variables count from 1, so the first oxide goes to slot 1, not 0.
    for (int i = 1; const float oxide : oxides) analysis[i++] = oxide;
    ExpectNorm(analysis, minerals);
  }
}

TEST_F(CipwNorm, ConservesMassInEveryBranch) {
  constexpr float kMost[] = {80, 6, 25, 12, 15, 1, 40, 30, 12, 12, 2, 0, 25};  // SiO2 to CO2
  // The fixed seed repeats the same rocks in each run, so the trial number in a failure is enough
  // to find the rock again.
  std::mt19937 random(1);
  // Shares below zero are cut to zero further down. That is 0.4 of a range of 1.4, so an oxide is
  // missing in about two rocks of seven, which opens the branches for rocks that lack something.
  std::uniform_real_distribution<float> share(-0.4F, 1);
  std::map<int, int> timesSeen;
  for (int trial = 0; trial < 20000; ++trial) {
    Analysis a;
    for (int i = 1; const float most : kMost) a[i++] = most * std::max(share(random), 0.0F);
    // Keeps the sum above zero when all the shares were cut to zero; the scale divides by it.
    a[var::SiO2] += 1;
    // Apatite takes 10/3 CaO for each P2O5, by weight 3.333 x 56.08 / 141.94 = 1.317, here rounded
    // up. The odd trials go without this, so they can leave phosphorus over.
    if (trial % 2 == 0) a[var::CaO] += 1.32F * a[var::P2O5];  // so that all phosphorus is placed
    const float scale = 100 / a.Sum(var::SiO2, var::CO2);
    for (int i = var::SiO2; i <= var::CO2; ++i) a[i] *= scale;

    const Norm norm = CalculateNorm(a, tables);
    // The total includes the negative SilicaDeficit, which cancels the silica that the minerals
    // hold beyond what the rock has. Without it a rock poor in silica would add up to more than
    // 100.
    ASSERT_NEAR(norm.weight[Total] + norm.leftOut[Oxide::P2O5], 100, 0.02) << "trial " << trial;
    for (int slot = 1; slot <= kOxideSlots; ++slot)
      ASSERT_TRUE(norm.leftOut[slot] == 0 || Oxide{slot} == Oxide::P2O5) << "trial " << trial;
    for (int slot = 1; slot <= kMineralSlots; ++slot) {
      ASSERT_TRUE(norm.weight[slot] >= 0 || Mineral{slot} == SilicaDeficit) << "trial " << trial;
      if (norm.weight[slot] != 0) ++timesSeen[slot];
    }
  }
  // Guards the trials themselves: if the random rocks no longer reached some mineral, the checks
  // above would still pass but prove less.
  EXPECT_EQ(timesSeen.size(), 28U) << "all that the major oxides can make";
}

TEST_F(CipwNorm, TraceElementsMakeTheirMineralsOrWeighInTheirHosts) {
  // Zr 0.1351 as ZrO2, Cr 0.1461 as Cr2O3 and Li 0.2153 as Li2O; each partner is there in excess.
  ExpectNorm(Rock({{var::SiO2, 50}, {var::Zr, 1000}}), {{Zircon, 0.201}, {Quartz, 49.934}});
  // Chromite and pyrite take their iron before the silicates. Of 0.01392 mol FeO they leave
  // 0.01140, which makes 1.504 hypersthene.
  ExpectNorm(Rock({{var::SiO2, 50}, {var::FeO, 1}, {var::Cr, 1000}, {var::S, 1000}}),
             {{Chromite, 0.215}, {Pyrite, 0.187}, {Hypersthene, 1.504}, {Quartz, 49.315}});
  // The lithium phase holds no silica: 0.2153 Li2O takes 0.735 Al2O3, which leaves 0.265 as
  // corundum and quartz at 50.
  ExpectNorm(Rock({{var::SiO2, 50}, {var::Al2O3, 1}, {var::Li, 1000}}),
             {{LithiumPhase, 0.950}, {Corundum, 0.265}, {Quartz, 50}});
  // Two Cl use up one Na2O, so 0.00282 mol Cl take 0.00141 of the 0.01614 mol Na2O, and the rest
  // becomes metasilicate.
  ExpectNorm(Rock({{var::SiO2, 50}, {var::Na2O, 1}, {var::Cl, 1000}}),
             {{Halite, 0.165}, {SodiumMetasilicate, 1.797}, {Quartz, 49.115}});
  // Of 0.02632 F, apatite takes 0.00470, each in place of half an oxygen.
  ExpectNorm(Rock({{var::SiO2, 50}, {var::CaO, 5}, {var::P2O5, 1}, {var::F, 5000}}),
             {{Apatite, 2.369}, {Fluorite, 0.844}, {Wollastonite, 6.374}, {Quartz, 46.703}});

  // These elements get no mineral of their own, so just the total can show them. The oxides add up
  // to 95, and 1 % of each metal must weigh in as its oxide, as 1 Ba does as 1.116 BaO.
  const Analysis guests = Rock({{var::SiO2, 60},
                                {var::Al2O3, 15},
                                {var::FeO, 5},
                                {var::CaO, 10},
                                {var::K2O, 5},
                                {var::Rb, 1e4},
                                {var::Sr, 1e4},
                                {var::Ba, 1e4},
                                {var::Ni, 1e4},
                                {var::Co, 1e4}});
  EXPECT_NEAR(CalculateNorm(guests, tables).weight[Total], 95 + 1.094 + 1.183 + 1.116 + 1.273 + 1.271, 0.01);
}

// By the method of Verma and others, as above.
TEST_F(CipwNorm, FluorineTakesTheLimeOfAGraniteIntoFluorite) {
  // Fluorite and anorthite compete for the lime. At 5000 ppm the fluorine could bind more than
  // there is: the 0.00845 mol CaO that apatite leaves make 0.66 fluorite, and nothing remains for
  // anorthite.
  const struct {
    float ppm, fluorite, anorthite;
  } cases[] = {{1000, 0.20F, 1.66F}, {3000, 0.61F, 0.19F}, {5000, 0.66F, 0}};
  Analysis granite;
  for (int i = 1; const double oxide : {75.0, 0.05, 13.5, 0.3, 0.8, 0.03, 0.05, 0.5, 4.0, 4.6, 0.02})
    granite[i++] = static_cast<float>(oxide);
  for (const auto& [ppm, fluorite, anorthite] : cases) {
    // The granite is otherwise the same in all three cases, so differences come from fluorine
    // alone.
    granite[var::F] = ppm;
    const Norm norm = CalculateNorm(granite, tables);
    EXPECT_NEAR(norm.weight[Fluorite], fluorite, 0.05) << ppm;
    EXPECT_NEAR(norm.weight[Anorthite], anorthite, 0.05) << ppm;
  }
}

TEST_F(CipwNorm, FluorineWeighsInLessTheOxygenThatItDisplaces) {
  // Two F take the place of one O, so 1 % F adds 1 - 0.421 = 0.579 to the total.
  constexpr double kOxygenPerFluorine = 15.9994 / (2 * 18.9984);
  // The first two amounts fit into the apatite and the other two spill over into fluorite, so both
  // minerals are checked for the displaced oxygen.
  for (const double percent : {0.0001, 0.1, 0.3, 3.0}) {  // apatite has room for 0.27
    const Analysis rock =
        Rock({{var::SiO2, 50}, {var::CaO, 10}, {var::P2O5, 3}, {var::Ba, 1e4}, {var::F, percent * 1e4}});
    // 63 is the sum of SiO2, CaO and P2O5, and 1.116 is 1 % Ba as BaO. With 3 % F the total is 63
    // + 1.116 + 1.737 = 65.853.
    EXPECT_NEAR(CalculateNorm(rock, tables).weight[Total], 63 + 1.116 + percent * (1 - kOxygenPerFluorine),
                0.002)
        << percent;
  }
}

TEST_F(CipwNorm, NothingIsMadeOfWhatTheRockLacks) {
  // 0.3 CaO binds 0.228 P2O5; the rest is left out, and no corundum appears.
  ExpectNorm(Rock({{var::SiO2, 70}, {var::CaO, 0.3}, {var::P2O5, 0.8}}), {{Quartz, 70}, {Apatite, 0.528}});
  // Negative magnesia counts as none, and the five trace elements find no partner, so quartz must
  // stay at exactly the silica given.
  ExpectNorm(Rock({{var::SiO2, 70},
                   {var::MgO, -1},
                   {var::Cl, 5e3},
                   {var::S, 5e3},
                   {var::Cr, 5e3},
                   {var::F, 5e3},
                   {var::Li, 5e3}}),
             {{Quartz, 70}});
  // A trace of fluorine: apatite takes its 10/3 CaO for each P2O5 all the same.
  ExpectNorm(Rock({{var::SiO2, 50}, {var::CaO, 5}, {var::P2O5, 1}, {var::F, 1}}),
             {{Apatite, 2.317}, {Wollastonite, 7.629}, {Quartz, 46.054}});
}

// By hand, from the molecular weights: each mineral takes what its scarcer partner allows.
TEST_F(CipwNorm, WhatFindsNoPartnerIsLeftOutAndSaysHowMuch) {
  // In the second case 2 % F is 0.1053 mol, of which 2 % CaO binds 0.0713; the other 0.0339 mol
  // weigh 0.6448. The empty map at the end stands for a rock in which all find a partner.
  const struct {
    Analysis rock;
    std::map<Oxide, double> leftOut;
  } cases[] = {
      {Rock({{var::SiO2, 72}, {var::CaO, 0.5}, {var::P2O5, 0.7}}), {{Oxide::P2O5, 0.3203}}},
      {Rock({{var::SiO2, 50}, {var::CaO, 2}, {var::F, 2e4}}), {{Oxide::F, 0.6448}}},
      {Rock({{var::SiO2, 50}, {var::Na2O, 1}, {var::Cl, 2e4}}), {{Oxide::Cl, 0.8560}}},
      {Rock({{var::SiO2, 50}, {var::FeO, 0.2}, {var::S, 5e3}}), {{Oxide::S, 0.3215}}},
      {Rock({{var::SiO2, 50}, {var::Cr, 5e3}, {var::Li, 5e3}}),
       {{Oxide::Cr2O3, 0.7305}, {Oxide::Li2O, 1.0765}}},
      // Apatite takes what fluorine it has room for, and no lime is left for fluorite.
      {Rock({{var::SiO2, 50}, {var::CaO, 1}, {var::P2O5, 1}, {var::F, 5e3}}),
       {{Oxide::P2O5, 0.2406}, {Oxide::F, 0.4322}}},
      {Rock({{var::SiO2, 50}, {var::CaO, 5}, {var::P2O5, 1}, {var::F, 1e3}, {var::Na2O, 1}, {var::Cl, 1e3}}),
       {}},
  };
  for (const auto& [rock, leftOut] : cases) {
    const Norm norm = CalculateNorm(rock, tables);
    for (int slot = 1; slot <= kOxideSlots; ++slot) {
      // An oxide that is not listed must have nothing left out, so a wrong entry in another slot
      // fails too.
      const auto expected = leftOut.find(Oxide{slot});
      EXPECT_NEAR(norm.leftOut[slot], expected == leftOut.end() ? 0 : expected->second, 0.0005)
          << tables.oxideNames[slot] << " of " << rock.Sum(1, kVariableCount);
    }
  }
}

TEST_F(CipwNorm, SilicaThatCannotBeWonIsANegativeAmountWithoutMoles) {
  // 0.1 K2O.Al2O3 wants 0.2 SiO2 even as kaliophilite, and has 0.05.
  const Norm norm = ExpectNorm(Rock({{var::SiO2, 3.0042}, {var::Al2O3, 10.1961}, {var::K2O, 9.4196}}),
                               {{Kaliophilite, 31.633}, {SilicaDeficit, -9.013}});
  // 31.633 - 9.013 = 22.62, which is also the sum of the three oxides given.
  EXPECT_NEAR(norm.weight[Total], 22.62, 0.01);
  EXPECT_EQ(norm.molePercent[SilicaDeficit], 0);
  EXPECT_NEAR(norm.molePercent[Kaliophilite], 100, 0.01);
}

TEST_F(CipwNorm, ZeroDivisorsGiveZeros) {
  // One mole each of silica and lime go into wollastonite whole. A division of zero by zero would
  // give NaN, which is equal to nothing and would fail the comparison.
  const Norm wollastonite = CalculateNorm(Rock({{var::SiO2, 60.0843}, {var::CaO, 56.0774}}), tables);
  EXPECT_EQ(wollastonite.projections.grovesParams.clinopyroxene, 0);
  // With no mole factors the sum that the mole percents are divided by is zero.
  tables.moleFactors = {};
  EXPECT_THAT(CalculateNorm(Rock({{var::SiO2, 100}}), tables).molePercent.values, testing::Each(0));
}

}  // namespace
}  // namespace gorvan::cipw
