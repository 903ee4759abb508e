// The screens on which a mixing model is entered and shown.
#pragma once

#include "models/mixing_model.h"

namespace gorvan::models {

void EnterEndMembers(SharedData& shared, MixingModel& model);
void ChangeMixingValues(SharedData& shared, MixingModel& model);
void EnterMixingInterval(SharedData& shared, MixingModel& model);
void ShowMixingParameters(SharedData& shared, const MixingModel& model);

}  // namespace gorvan::models
