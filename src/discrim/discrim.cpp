#include "discrim/discrim.h"

namespace gorvan::discrim {

Program DiscEntry(SharedData&) { return Program::Launcher; }

}  // namespace gorvan::discrim
