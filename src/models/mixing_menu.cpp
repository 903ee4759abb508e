#include "models/mixing_menu.h"

namespace gorvan::models {

void MixingMain(SharedData&) {}

}  // namespace gorvan::models
