// The oxides and minerals of the CIPW norm, and what ostrel.dat says of them.
#pragma once

#include <array>
#include <string>

#include "console/item_reader.h"

namespace gorvan::cipw {

// The slots are numbered as in ostrel.dat and in the output files. Unnamed slots are spare.
// clang-format off
enum class Oxide {
  SiO2 = 1, TiO2, Al2O3, Fe2O3, FeO, MnO, MgO, CaO, Na2O, K2O,
  H2O = 12, P2O5, CO2, Volatiles, ZrO2, Cr2O3, V2O3, NiO, CoO, BaO, SrO, F, Cl, SO3, S, Li2O, Rb2O,
};
enum class Mineral {
  Quartz = 1, Corundum, Zircon, Orthoclase, Albite, Anorthite, Leucite, Nepheline, Kaliophilite,
  Halite, Thenardite, SodiumCarbonate, Acmite, SodiumMetasilicate, PotassiumMetasilicate,
  Diopside, Wollastonite, Hypersthene, Olivine, DicalciumSilicate,
  Magnetite, Chromite, Hematite, Ilmenite, Titanite, Perovskite, Rutile, Apatite,
  Fluorite = 30, Pyrite, Calcite, Magnesite, Siderite, LithiumPhase,
  Water = 37, Volatile, SilicaDeficit, Total,
};
// clang-format on

inline constexpr int kOxideSlots = 28;
inline constexpr int kOxideNameCount = 31;
inline constexpr int kMineralSlots = 39;                // without the total
inline constexpr int kMineralRows = kMineralSlots + 1;  // with it
inline constexpr int kLastWeightCorrection = 11;

// A value for each slot, by its name or by its number from 1.
template <typename Slot, int kCount, typename Value = float>
struct Slots {
  std::array<Value, kCount> values{};

  Value& operator[](int slot) { return values[slot - 1]; }
  const Value& operator[](int slot) const { return values[slot - 1]; }
  Value& operator[](Slot slot) { return (*this)[static_cast<int>(slot)]; }
  const Value& operator[](Slot slot) const { return (*this)[static_cast<int>(slot)]; }
};

using Oxides = Slots<Oxide, kOxideSlots>;
using Minerals = Slots<Mineral, kMineralRows>;

struct MineralText {
  std::string name, formula, abbreviation;
};

struct NormTables {
  Oxides oxideFactorA;  // cations in the formula; no result depends on these two
  Oxides oxideFactorB;  // oxygens in the formula
  Oxides oxideWeights;
  Slots<Mineral, kMineralSlots> mineralWeights;  // of one unit, with pure Mg, Ca, K or Fe
  Slots<Oxide, kOxideNameCount, std::string> oxideNames;
  Slots<Mineral, kMineralRows, MineralText> mineralTexts;
  Slots<Mineral, kMineralSlots, int> weightCorrectionIndex;
  Slots<Mineral, kMineralSlots> moleFactors;  // formulas in a unit
};

inline constexpr char kNormTableFile[] = "ostrel.dat";

// Throws FileError.
NormTables ReadNormTables(ItemReader& reader);

}  // namespace gorvan::cipw
