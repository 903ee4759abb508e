#include "discrim/derived_variables.h"

#include <cmath>

#include "core/data/recalculation.h"
#include "discrim/diagram_quantities.h"

namespace gorvan::discrim {
namespace {

using namespace var;

struct Oxide {
  float weight, molarVolume;
};

// SiO2 to P2O5. The weights differ slightly from those of the published diagrams.
constexpr Oxide kOxides[] = {{60.09F, 26.77F}, {79.9F, 21},     {101.96F, 37.8F}, {159.7F, 52},
                             {71.85F, 12.5F},  {70.94F, 14},    {40.32F, 11.15F}, {56.08F, 16.05F},
                             {61.98F, 27.86F}, {94.2F, 43.95F}, {142, 0}};

float IronShare(const Analysis& a) {
  return a[Fe2O3] > 0 && a[FeO] > 0 && a[MgO] > 0 ? TotalIronAsFeO(a) / (a[MgO] + TotalIronAsFeO(a)) : NAN;
}

// A sample's header shows these two as 0 where they have no divisor.
float MgNumberIfAny(const Analysis& a) { return a[MgO] + TotalIronAsFeO(a) > 0 ? MgNumber(a) : NAN; }
float SolidificationIndexIfAny(const Analysis& a) {
  return a[MgO] + TotalIronAsFeO(a) + Alkalis(a) > 0 ? SolidificationIndex(a) : NAN;
}

float Manganese(const Analysis& a) {
  constexpr float kMnOToMn = 7744.6F;
  return RoundTo(a[MnO] * kMnOToMn, 0);
}

float MeltDensity(const Analysis& a) {
  float volume = 0;
  for (int oxide = SiO2; const Oxide& constants : kOxides)
    volume += a[oxide++] * constants.molarVolume / constants.weight;
  return PlainRatio(a.Sum(SiO2, P2O5), volume);
}

// The analysis as four components of the system CaO - MgO - Al2O3 - SiO2, in mole percent.
struct Cmas {
  float diopside, anorthite, olivine, silica;
};

Cmas CmasOf(const Analysis& rock) {
  const auto moles = [](float amount, int oxide) { return amount / kOxides[oxide - 1].weight; };
  const auto m = [&](int oxide) { return moles(rock[oxide], oxide); };
  // The iron is taken from FeO alone, a fifth of it as ferric.
  const float c = m(CaO) + m(Na2O) + m(K2O);
  const float mafic = m(MgO) + m(MnO) + moles(0.8F * rock[FeO], FeO) - m(TiO2);
  const float a = m(Al2O3) + moles(0.22F * rock[FeO], Fe2O3);
  const float s = m(SiO2);
  const float k = PlainRatio(100, s - c);
  return {(c - a) * k, a * k, (a - c + mafic) * k / 2, (s - (3 * c + mafic + a) / 2) * k};
}

float EuropiumAnomaly(const Analysis& a) {
  constexpr float kChondriticEu = 0.087F, kChondriticSmTimesGd = 0.070686F;
  const float expected = std::sqrt(a[Sm] * a[Gd] / kChondriticSmTimesGd);
  return PlainRatio(a[Eu], kChondriticEu * expected);
}

constexpr DerivedVariable kDerivedVariables[] = {
    {"Alk", Alkalis},
    {"Mg #", MgNumberIfAny},
    {"FeO* / MgO", IronOverMagnesia},
    {"Fe/(Fe+Mg)", IronShare},
    {"Mn  (ppm)", Manganese},
    {"Solid Index", SolidificationIndexIfAny},
    {"Density", MeltDensity},
    {"CMS2", [](const Analysis& a) { return CmasOf(a).diopside; }},
    {"CAS2", [](const Analysis& a) { return CmasOf(a).anorthite; }},
    {"M2S", [](const Analysis& a) { return CmasOf(a).olivine; }},
    {"S", [](const Analysis& a) { return CmasOf(a).silica; }},
    {"Eu / Eu*", EuropiumAnomaly},
};

}  // namespace

std::span<const DerivedVariable> DerivedVariables() { return kDerivedVariables; }

}  // namespace gorvan::discrim
