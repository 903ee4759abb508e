// The screens on which the parameters of a melting or crystallisation model are set.
#pragma once

#include "core/data/shared_data.h"
#include "models/melting_tables.h"

namespace gorvan::models {

inline constexpr char kMeltingTitle[] = "Hasket";

void WarnOfNoCoefficients(const DisplaySettings& display);

void ChooseElements(const DisplaySettings& display, MeltingTables& tables);
void ChooseMinerals(const DisplaySettings& display, MeltingTables& tables);

// Each asks for the values in turn and then offers them for correction. False, after a warning, when the
// fractions do not make 100 %.
bool EnterSourceFractions(SharedData& shared, MeltingTables& tables);
bool EnterLiquidFractions(SharedData& shared, MeltingTables& tables);
void EnterConcentrations(const DisplaySettings& display, MeltingTables& tables);

void ConcentrationMenu(SharedData& shared, MeltingTables& tables);

}  // namespace gorvan::models
