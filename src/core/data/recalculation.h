// The arithmetic of iron, anhydrous totals and the indices of a sample's header.
#pragma once

#include "core/data/analysis.h"
#include "core/data/config_record.h"

namespace gorvan {

inline constexpr float kFe2O3ToFeO = 0.89981F;
inline constexpr float kFeOToFe2O3 = 1.11135F;

// Weight percent of the oxide to ppm of the element.
inline constexpr float kTiO2ToTi = 5995;
inline constexpr float kK2OToK = 8301.3F;
inline constexpr float kRoundK2OToK = 8301;  // as the spider plots and the import of text tables have it

// In place of Ti or K, this asks for the value to be worked out from the oxide.
inline constexpr float kFromOxide = -9;

// The logarithm of what has none. Logarithmic axes leave such a point out.
inline constexpr float kMissing = -25;

// Halves go away from zero.
float RoundTo(float x, int decimals);

// A zero divisor gives 0.
inline float Quotient(double dividend, double divisor) {
  return divisor == 0 ? 0 : static_cast<float>(dividend / divisor);
}

// The base-10 logarithm; kMissing for a value that is not positive.
float SafeLog10(float x);

// From a base-10 logarithm back to its value.
float Antilog(float logarithm);

// FeO*: all iron as FeO.
inline float TotalIronAsFeO(const Analysis& a) { return kFe2O3ToFeO * a[var::Fe2O3] + a[var::FeO]; }

// Ti and K in whole ppm from TiO2 and K2O. Where the oxide is not determined, the element stays as it is.
void DeriveTiAndK(Analysis& a);

enum class IronMode { AsGiven = 0, AllFeO = 1, AllFe2O3 = 2, Split = 3 };
IronMode IronModeOf(float ironOption);
void ApplyIronOption(Analysis& a, float ironOption);

// 100 Mg / (Mg + Fe), molar, with all iron.
float MgNumber(const Analysis& a);

// Kuno's index: MgO in percent of Fe2O3 + FeO + MgO + Na2O + K2O.
float SolidificationIndex(const Analysis& a);

// Applies the iron and anhydrous options to raw samples, fills in their headers and notes whether the values
// are raw no longer. Samples that are already recalculated stay as they are.
void Recalculate(DataSet& data, const ConfigRecord& config);

// Fills in the headers' coefficient and indices only.
void DeriveHeaderValues(DataSet& data, float ironOption);

}  // namespace gorvan
