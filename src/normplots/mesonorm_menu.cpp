#include "normplots/mesonorm_menu.h"

namespace gorvan::normplots {

void MesonormMain(SharedData&) {}

}  // namespace gorvan::normplots
