#include "cipw/cipw.h"

namespace gorvan::cipw {

Program CipwEntry(SharedData&) { return Program::Launcher; }

}  // namespace gorvan::cipw
