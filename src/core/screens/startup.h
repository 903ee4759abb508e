#pragma once

#include <string_view>

#include "console/item_reader.h"
#include "core/data/shared_data.h"

namespace gorvan {

// gorvan.dat: the groups' bounds, their names, the variables' names and the line styles. Throws FileError.
void ReadSystemTable(ItemReader& reader, SharedData& shared);

// Once in a run, whichever program starts it: the home directory, the system table, the display and the
// configuration. Throws ProgramExit without a system table, or for the usage text.
SharedData SystemStartup(std::string_view commandLineTail);

}  // namespace gorvan
