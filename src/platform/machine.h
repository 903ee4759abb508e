// The PC that the suite runs on.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/drives.h"
#include "platform/hardware.h"
#include "platform/host.h"
#include "platform/printers.h"
#include "platform/video.h"

namespace gorvan {

class Machine {
 public:
  // The host is opened when it is first needed: a run that only prints its usage text has none.
  using HostOpener = std::function<std::shared_ptr<Host>()>;

  Machine(HostOpener openHost, Drives drives, Printers printers);

  // The one place where the suite blocks. Presents the screen and waits until a key comes, the mouse (once
  // reset) has changed, or the timeout has passed.
  void Idle(std::optional<Milliseconds> timeout = std::nullopt);

  // Presents the screen and lets the time pass. Keys typed meanwhile go into the buffer.
  void Pause(Milliseconds length);

  // For long work: the same without a pause, and at most 60 times a second.
  void Refresh();

  // Forgets the keys that were typed ahead: those in the buffer, those that wait in the host, and the rest of
  // a pasted text that is still arriving.
  void DropKeys();

  // False when the printer reports an error. The screen and the ways of ending the run stay alive meanwhile.
  bool Print(int port, std::string_view job);

  Host& host();

  Video video;
  std::deque<Key> keys;
  Hardware hardware;
  MouseDriver mouse;
  ExpandedMemory expandedMemory;
  Drives drives;
  Printers printers;
  std::string programPath = "C:\\GORVAN.EXE";
  int libraryError = 0;

 private:
  void Present();
  bool Accept(const Event& event);
  void CollectEvents();

  HostOpener openHost_;
  std::shared_ptr<Host> host_;
  Milliseconds lastActive_{};
};

// Makes a machine the one that ThisMachine answers with, for a run or a test.
class MachineScope {
 public:
  explicit MachineScope(Machine& machine);
  ~MachineScope();
  MachineScope(const MachineScope&) = delete;
  MachineScope& operator=(const MachineScope&) = delete;

 private:
  Machine* previous_;
};

Machine& ThisMachine();

}  // namespace gorvan
