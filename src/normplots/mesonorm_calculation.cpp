// Every factor is a ratio of weights: how much of a mineral is made, or of an ingredient is used, for one
// part of the leading oxide. In each step the two sides balance to the second decimal.
#include "normplots/mesonorm_calculation.h"

namespace gorvan::normplots {
namespace {

// MgO, FeO and TiO2, which stand in for one another in biotite and hornblende.
struct Femic {
  float mg = 0, fe = 0, ti = 0;

  float Weighted(float perMg, float perFe, float perTi) const { return perMg * mg + perFe * fe + perTi * ti; }

  Femic Shares() const {
    const float sum = mg + fe + ti;
    return sum > 0 ? Femic{mg / sum, fe / sum, ti / sum} : Femic{};
  }

  // Gives up what `amount` of another ingredient binds, each oxide by its share and its own factor.
  void Take(float amount, const Femic& shares, const Femic& factors) {
    mg -= factors.mg * shares.mg * amount;
    fe -= factors.fe * shares.fe * amount;
    ti -= factors.ti * shares.ti * amount;
  }
};

// What is not yet in a mineral. Free silica and water are kept in the norm itself.
struct Stock {
  float alumina, lime;
  Femic femic;
};

void FormAccessories(const Analysis& a, Stock& left, Mesonorm& norm) {
  norm.calcite = 2.27F * a[var::CO2];
  left.lime -= 1.27F * a[var::CO2];

  norm.apatite = 2.36F * a[var::P2O5];
  left.lime -= 1.32F * a[var::P2O5];
  norm.water -= 0.04F * a[var::P2O5];

  if (const float ferrous = 0.45F * a[var::Fe2O3]; left.femic.fe >= ferrous) {
    norm.magnetite = 1.45F * a[var::Fe2O3];
    left.femic.fe -= ferrous;
  } else {
    norm.hematite = a[var::Fe2O3];
  }

  left.femic.ti *= 0.5F;  // the other half makes ilmenite
  norm.ilmenite = 1.9F * left.femic.ti;
  left.femic.fe -= 0.9F * left.femic.ti;
}

void FormAlkaliFeldspars(const Analysis& a, Stock& left, Mesonorm& norm) {
  norm.albite = 8.47F * a[var::Na2O];
  norm.quartz -= 5.82F * a[var::Na2O];
  left.alumina -= 1.65F * a[var::Na2O];

  norm.orthoclase = 5.91F * a[var::K2O];
  norm.quartz -= 3.83F * a[var::K2O];
  left.alumina -= 1.08F * a[var::K2O];
}

// An excess of alumina is corundum; an excess of lime turns some of the anorthite into hornblende.
void FormAnorthite(const Femic& shares, Stock& left, Mesonorm& norm) {
  const float excessLime = left.lime - 0.55F * left.alumina;
  if (excessLime < 0) {
    norm.anorthite = 4.96F * left.lime;
    norm.quartz -= 2.14F * left.lime;
    norm.corundum = left.alumina - 1.82F * left.lime;
    return;
  }
  norm.anorthite = 2.73F * left.alumina - 4.96F * excessLime;
  norm.hornblende = shares.Weighted(14.51F, 16.76F, 14.49F) * excessLime;
  norm.quartz -= 1.18F * left.alumina + 5.36F * excessLime;
  norm.water -= 0.31F * excessLime;
  left.femic.Take(excessLime, shares, {2.87F, 5.12F, 2.85F});
}

// The femic oxides turn orthoclase into biotite and, when that has run out, anorthite into hornblende.
void FormBiotite(const Femic& shares, Femic femic, Mesonorm& norm) {
  if (const float needed = femic.Weighted(2.3F, 1.29F, 2.32F); norm.orthoclase >= needed) {
    norm.biotite = femic.Weighted(3.45F, 2.37F, 3.47F);
    norm.orthoclase -= needed;
    norm.water -= femic.Weighted(0.15F, 0.08F, 0.15F);
    return;
  }
  norm.biotite = shares.Weighted(1.5F, 1.84F, 1.5F) * norm.orthoclase;
  norm.water -= 0.065F * norm.orthoclase;
  femic.Take(norm.orthoclase, shares, {0.43F, 0.78F, 0.43F});
  norm.orthoclase = 0;

  norm.hornblende += femic.Weighted(5.05F, 3.28F, 5.08F);
  norm.corundum += femic.Weighted(0.63F, 0.35F, 0.64F);
  norm.anorthite -= femic.Weighted(3.45F, 1.94F, 3.48F);
  norm.quartz -= femic.Weighted(1.12F, 0.63F, 1.13F);
  norm.water -= femic.Weighted(0.11F, 0.06F, 0.11F);
}

}  // namespace

Mesonorm CalculateMesonorm(const Analysis& a) {
  Mesonorm norm{.quartz = a[var::SiO2], .water = a[var::H2O]};
  Stock left{.alumina = a[var::Al2O3],
             .lime = a[var::CaO],
             .femic = {a[var::MgO], a[var::FeO] + a[var::MnO], a[var::TiO2]}};
  FormAccessories(a, left, norm);
  const Femic shares = left.femic.Shares();
  FormAlkaliFeldspars(a, left, norm);
  FormAnorthite(shares, left, norm);
  FormBiotite(shares, left.femic, norm);
  return norm;
}

}  // namespace gorvan::normplots
