#pragma once

#include "core/data/program.h"
#include "core/data/shared_data.h"

namespace gorvan {

// Goes from one program to the next until the user quits the launcher.
void RunPrograms(SharedData& shared, Program first);

// A whole run on the real machine, for main; the exit code.
int RunSuite(Program first, int argc, char** argv);

}  // namespace gorvan
