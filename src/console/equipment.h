// What kind of PC this is.
#pragma once

namespace gorvan {

enum class Adapter {
  Olivetti = -4,  // never detected: only a command-line option selects it
  Monochrome = 1,
  Hercules = 2,
  Cga = 3,
  EgaMono = 4,
  EgaColour = 5,
  VgaMonoPort = 6,
  VgaColour = 7,
  McgaMono = 8,
  Mcga = 9,
  Ega200Lines = 10,
  VgaMonoDisplay = 11,
};

Adapter DetectAdapter();

// Whether the resident Hercules graphics driver answers.
bool HerculesState();

// 86, 286, 386 or 486.
int CpuType();

// Major x 100 + minor.
int DosVersion();

// For the debug displays.
int FreeMemoryBytes();
int StackBytes();

struct Equipment {
  int floppies, printers, serials;
};
Equipment EquipmentCounts();

}  // namespace gorvan
