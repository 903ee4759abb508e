#include "launcher/conversion_menu.h"

namespace gorvan::launcher {

void ConversionMain(SharedData&) {}

}  // namespace gorvan::launcher
