/*
 * Works out iron, anhydrous totals and the indices of the headers. The order is fixed: the iron
 * option changes the oxides, their new sum gives the coefficient, and the indices come last.
 * Recalculate does this in place and DeriveHeaderValues on a copy, and both leave a data set alone
 * once its `recalculated` flag is set.
 */
#include "core/data/recalculation.h"

#include <cmath>
#include <optional>

#include "console/rounding.h"

namespace gorvan {
namespace {

using namespace var;

constexpr float kMgOWeight = 40.32F;
constexpr float kFeOWeight = 71.85F;

// What brings the major oxides to 100; nothing for a sample that has no major-element analysis.
std::optional<float> AnhydrousCoefficient(const Analysis& a) {
  // A sum of 80 gives 1.25. A sum within 0.02 of 100 gives exactly 1, so that such values are not
  // altered by rounding noise.
  const float sum = a.Sum(SiO2, P2O5);
  if (sum >= 99.98F && sum <= 100.02F) return 1;
  if (sum > 0 && a[SiO2] > 0) return 100 / sum;
  return std::nullopt;
}

void Scale(Analysis& a, float coefficient) {
  for (int oxide = SiO2; oxide <= P2O5; ++oxide) a[oxide] *= coefficient;
  for (int element = Cr; element <= Ge; ++element) a[element] *= coefficient;
}

void SetIndices(SampleHeader& header, const Analysis& a) {
  header.mgNumber = MgNumber(a);
  header.solidificationIndex = SolidificationIndex(a);
}

}  // namespace

float RoundTo(float x, int decimals) {
  // The product is formed in single precision, so that 2.675 counts as the half that was typed.
  const auto scale = static_cast<float>(std::pow(10.0, decimals));
  const float scaled = x * scale;
  // If the product overflows, the value comes back unrounded instead of as an infinity.
  return std::isfinite(scaled) ? std::round(scaled) / scale : x;
}

float SafeLog10(float x) { return x > 0 ? std::log10(x) : kMissing; }

float Antilog(float logarithm) { return static_cast<float>(std::pow(10.0, logarithm)); }

void DeriveTiAndK(Analysis& a) {
  // A TiO2 of 1.2 gives 7194 ppm of Ti, in place of whatever Ti held before.
  if (a[TiO2] > 0) a[Ti] = RoundTo(a[TiO2] * kTiO2ToTi, 0);
  if (a[K2O] > 0) a[K] = RoundTo(a[K2O] * kK2OToK, 0);
}

IronMode IronModeOf(float ironOption) {
  const int whole = WholePart(ironOption);
  // An option of 3.85 has the whole part 3 and means Split; 0 or 4 is out of range and leaves the
  // iron as given.
  return whole >= 1 && whole <= 3 ? static_cast<IronMode>(whole) : IronMode::AsGiven;
}

void ApplyIronOption(Analysis& a, float ironOption) {
  switch (IronModeOf(ironOption)) {
    case IronMode::AsGiven: break;
    case IronMode::AllFeO:
      // The total needs both oxides, so it is formed before Fe2O3 is cleared.
      a[FeO] = TotalIronAsFeO(a);
      a[Fe2O3] = 0;
      break;
    case IronMode::AllFe2O3:
      a[Fe2O3] += kFeOToFe2O3 * a[FeO];
      a[FeO] = 0;
      break;
    case IronMode::Split:
      // Only a total is split: where both oxides were determined, they stand.
      if ((a[FeO] == 0 && a[Fe2O3] > 0) || (a[Fe2O3] == 0 && a[FeO] > 0)) {
        // The fraction of the option is the share of FeO. With 3.85 and a total of 10, FeO becomes
        // 8.5 and Fe2O3 1.5 * 1.11135, about 1.67.
        const float ferrousShare = ironOption - 3;
        const float total = TotalIronAsFeO(a);
        a[Fe2O3] = total * (1 - ferrousShare) * kFeOToFe2O3;
        a[FeO] = total * ferrousShare;
      }
      break;
  }
}

float MgNumber(const Analysis& a) {
  const float magnesium = a[MgO] / kMgOWeight;
  const float iron = TotalIronAsFeO(a) / kFeOWeight;
  // Weights are divided by molar weights first: 40.32 MgO and 71.85 FeO are one mole each and give
  // 50. Without either, the result is 0 and nothing is divided by zero.
  return magnesium + iron > 0 ? 100 * magnesium / (magnesium + iron) : 0;
}

float SolidificationIndex(const Analysis& a) {
  const float sum = a[Fe2O3] + a[FeO] + a[MgO] + a[Na2O] + a[K2O];
  return sum > 0 ? 100 * a[MgO] / sum : 0;
}

void Recalculate(DataSet& data, const ConfigRecord& config) {
  // A second pass would apply the iron option and the coefficient to values that have them
  // already. The flag is tested only here, so setting it inside the loop does not stop the samples
  // that follow.
  if (data.recalculated) return;
  for (int i = 0; i < data.sampleCount(); ++i) {
    Analysis& a = data.analysisValues[i];
    SampleHeader& header = data.sampleHeaders[i];
    ApplyIronOption(a, config.ironOption);
    const auto coefficient = config.anhydrousOption ? AnhydrousCoefficient(a) : std::nullopt;
    if (coefficient) Scale(a, *coefficient);
    // A coefficient of exactly 1 sets the flag too, although it changes no value.
    if (coefficient || IronModeOf(config.ironOption) != IronMode::AsGiven) data.recalculated = true;
    header.anhydrousCoeff = coefficient.value_or(1);
    SetIndices(header, a);
  }
}

void DeriveHeaderValues(DataSet& data, float ironOption) {
  if (data.recalculated) return;
  for (int i = 0; i < data.sampleCount(); ++i) {
    // Works on a copy, so the raw values stay as they are.
    Analysis a = data.analysisValues[i];
    ApplyIronOption(a, ironOption);
    data.sampleHeaders[i].anhydrousCoeff = AnhydrousCoefficient(a).value_or(1);
    // The indices need no scaling beforehand, since both are ratios and a common factor cancels
    // out.
    SetIndices(data.sampleHeaders[i], a);
  }
}

}  // namespace gorvan
