/*
 * Checks the recalculation of analyses: the split of iron between its two oxides, the scaling to a
 * water-free total, the header values derived from an analysis, and rounding. The raw data is kept
 * as a copy, so that whatever must stay untouched can be compared with it.
 */
#include "core/data/recalculation.h"

#include "support/suite_test.h"

namespace gorvan::test {
namespace {

using namespace var;

TEST(Recalculation, IronOptions) {
  struct Case {
    float option, ferric, ferrous, newFerric, newFerrous;
  };
  // 3.85 leaves .85 of the iron ferrous if one oxide alone is given: of 8 FeO, 6.8 stays and 1.2
  // becomes 1.33362 Fe2O3. If both are given, nothing changes.
  const Case cases[] = {
      {0, 2, 8, 2, 8},
      {1.85F, 2, 8, 0, 9.79962F},
      {2, 2, 8, 10.8908F, 0},
      {3.85F, 0, 8, 1.33362F, 6.8F},
      {3.85F, 10, 0, 1.5F, 7.648385F},
      {3.85F, 2, 8, 2, 8},
  };
  for (const Case& c : cases) {
    Analysis a;
    a[Fe2O3] = c.ferric;
    a[FeO] = c.ferrous;
    ApplyIronOption(a, c.option);
    EXPECT_NEAR(a[Fe2O3], c.newFerric, 2e-5) << c.option;
    EXPECT_NEAR(a[FeO], c.newFerrous, 2e-5) << c.option;
  }
}

TEST(Recalculation, AnhydrousScalesOxidesAndElementsOnce) {
  DataSet data;
  // Without its 20 of water the sum is 80, so the coefficient is 100 / 80 = 1.25.
  AddSample(data, "wet", {{SiO2, 60}, {FeO, 8}, {Fe2O3, 2}, {MgO, 10}, {H2O, 20}, {Zr, 100}, {d18O, 6}});
  AddSample(data, "closed", {{SiO2, 100.01}});
  AddSample(data, "no silica", {{CaO, 50}});
  const DataSet raw = data;

  Recalculate(data, {});
  EXPECT_FALSE(data.recalculated);
  EXPECT_NEAR(data.sampleHeaders[0].mgNumber, 64.52, 0.005);
  EXPECT_EQ(data.sampleHeaders[0].solidificationIndex, 50);
  DeriveHeaderValues(data, 0);
  EXPECT_EQ(data.sampleHeaders[0].anhydrousCoeff, 1.25);
  EXPECT_EQ(data.analysisValues, raw.analysisValues);

  // A second pass must not scale again, or SiO2 would go from 75 to 93.75.
  for (int pass = 0; pass < 2; ++pass) Recalculate(data, {.anhydrousOption = true});
  EXPECT_TRUE(data.recalculated);
  EXPECT_EQ(data.sampleHeaders[0].anhydrousCoeff, 1.25);
  const Analysis& wet = data.analysisValues[0];
  EXPECT_THAT((std::vector{wet[SiO2], wet[Zr], wet[H2O], wet[d18O]}), testing::ElementsAre(75, 125, 20, 6));
  EXPECT_EQ(data.analysisValues[1], raw.analysisValues[1]);
  EXPECT_EQ(data.analysisValues[2], raw.analysisValues[2]);
}

TEST(Recalculation, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(RoundTo(-2.5F, 0), -3);
  EXPECT_EQ(RoundTo(0.125F, 2), 0.13F);
  // Multiplied by 100 this would overflow a float, so it has to come back unchanged.
  EXPECT_EQ(RoundTo(3e38F, 2), 3e38F);
}

}  // namespace
}  // namespace gorvan::test
