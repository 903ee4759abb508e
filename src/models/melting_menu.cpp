#include "models/melting_menu.h"

namespace gorvan::models {

void MeltingMain(SharedData&) {}

}  // namespace gorvan::models
