/*
 * Works out the kind of PC from replies already stored in the machine's hardware record.
 * DetectAdapter goes from the most telling reply to the least, and the first match decides, so the
 * order of its tests matters.
 */
#include "console/equipment.h"

#include "console/rounding.h"
#include "platform/machine.h"

namespace gorvan {

Adapter DetectAdapter() {
  constexpr int kVgaMonoDisplay = 0x07, kVgaColourDisplay = 0x08, kMcgaMonoDisplay = 0x0B;
  constexpr int kSwitchesOf200Lines = 0b0110;
  const AdapterReplies& replies = ThisMachine().hardware.adapter;
  const bool mono = replies.monochromePort;

  if (mono && replies.retraceBitToggles) return Adapter::Hercules;
  if (replies.displayCombination == kVgaMonoDisplay)
    return mono ? Adapter::VgaMonoPort : Adapter::VgaMonoDisplay;
  if (replies.displayCombination == kVgaColourDisplay)
    return mono ? Adapter::VgaMonoPort : Adapter::VgaColour;
  if (const auto& ega = replies.egaInfo) {
    // Only when both middle switch bits are set is it the 200-line case: 0b0110 is, 0b1001 is not.
    // With a monochrome display, that case falls through to the tests below.
    if ((ega->switches & kSwitchesOf200Lines) != kSwitchesOf200Lines) {
      return ega->colourDisplay ? Adapter::EgaColour : Adapter::EgaMono;
    }
    if (ega->colourDisplay) return Adapter::Ega200Lines;
  }
  if (mono) return Adapter::Monochrome;
  if (!replies.displayCombination) return Adapter::Cga;
  return replies.displayCombination == kMcgaMonoDisplay ? Adapter::McgaMono : Adapter::Mcga;
}

bool HerculesState() { return ThisMachine().hardware.adapter.herculesDriver; }

int CpuType() { return ThisMachine().hardware.cpuType; }

int DosVersion() { return ThisMachine().hardware.dosVersion; }

int FreeMemoryBytes() { return Truncated(HostFreeMemory()); }

int StackBytes() { return Truncated(HostStackSize()); }

Equipment EquipmentCounts() {
  // Shifts bind tighter than &. A word of 0x4240 gives 2 floppies, 1 printer and 1 serial port, as
  // the floppy bits hold the count less one.
  const int word = ThisMachine().hardware.equipmentWord;
  return {.floppies = (word >> 6 & 3) + 1, .printers = word >> 14 & 3, .serials = word >> 9 & 7};
}

}  // namespace gorvan
