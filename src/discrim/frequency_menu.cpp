#include "discrim/frequency_menu.h"

namespace gorvan::discrim {

void FrequencyMenu(SharedData&) {}

}  // namespace gorvan::discrim
