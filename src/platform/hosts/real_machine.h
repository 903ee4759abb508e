#pragma once

#include "platform/machine.h"

namespace gorvan {

// The machine that the environment describes:
//
//   GORVAN_DISPLAY       "window" or "terminal"; by default the window where there is a display
//   GORVAN_DRIVES        the folders of D:, E: and so on, separated by colons; by default the working and
//                        the home folder. C: is always the folder of the running program.
//   GORVAN_LPT1 to 3     a file, a device or "|command"; by default LPT1.PRN to LPT3.PRN on C:
//
// Where neither a window nor a terminal can be had, its first use of the screen throws ProgramExit.
Machine RealMachine();

}  // namespace gorvan
