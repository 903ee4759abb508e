// The parts of the PC that are known only by what they answer.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "platform/host.h"

namespace gorvan {

// The replies that adapter detection reads. The defaults are those of a colour VGA.
struct AdapterReplies {
  struct EgaInfo {
    bool colourDisplay = true;
    int switches = 0b1001;
  };

  bool monochromePort = false;
  bool retraceBitToggles = false;  // as only a Hercules card's does
  bool herculesDriver = false;
  std::optional<int> displayCombination = 8;
  std::optional<EgaInfo> egaInfo = EgaInfo{};
};

struct Hardware {
  AdapterReplies adapter{};
  int cpuType = 486;
  int dosVersion = 500;
  int equipmentWord = 0xC421;  // one floppy drive, two serial and three parallel ports
  bool mouseDriver = true;
  int expandedPages = 256;  // 0 without a memory manager
};

// In bytes.
double HostFreeMemory();
double HostStackSize();

struct MouseDriver {
  struct Presses {
    int count = 0;
    Pointer last{};
  };

  bool present = false;  // set by a reset; until then the mouse is ignored
  int shown = -1;        // the pointer is visible at 0
  Pointer pointer{};
  Point least{0, 0};
  Point most{639, 399};
  std::array<Presses, 3> presses{};

  void MoveTo(Pointer to);
};

struct ExpandedMemory {
  static constexpr std::size_t kPageSize = 16384;

  std::map<int, std::vector<std::byte>> handles;
  int status = 0;
};

}  // namespace gorvan
