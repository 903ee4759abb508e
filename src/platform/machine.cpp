#include "platform/machine.h"

#include <utility>

namespace gorvan {
namespace {

constexpr Milliseconds kFrame{17};

// Keys that follow each other faster than this were pasted, or sent by a program. A held key repeats slower.
constexpr Milliseconds kBurstGap{25};

Machine* installedMachine = nullptr;

}  // namespace

Machine::Machine(HostOpener openHost, Drives drives, Printers printers)
    : drives(std::move(drives)), printers(std::move(printers)), openHost_(std::move(openHost)) {}

Host& Machine::host() {
  if (!host_) host_ = openHost_();
  return *host_;
}

void Machine::Present() {
  host().Present(video);
  lastActive_ = host().Now();
}

bool Machine::Accept(const Event& event) {
  if (const Key* key = std::get_if<Key>(&event)) {
    keys.push_back(*key);
    return true;
  }
  if (mouse.present) mouse.MoveTo(std::get<Pointer>(event));
  return mouse.present;
}

void Machine::CollectEvents() {
  while (const auto event = host().WaitEvent(Milliseconds::zero())) Accept(*event);
}

void Machine::Idle(std::optional<Milliseconds> timeout) {
  Present();
  std::optional<Event> event;
  do {
    event = host().WaitEvent(timeout);
  } while (event && !Accept(*event));
  lastActive_ = host().Now();
}

void Machine::Pause(Milliseconds length) {
  Present();
  host().Sleep(length);
  CollectEvents();
}

void Machine::Refresh() {
  if (host().Now() - lastActive_ < kFrame) return;
  Present();
  CollectEvents();
}

// The screen is not presented here, so a key is never lost that was pressed in answer to it.
void Machine::DropKeys() {
  do {
    keys.clear();
    host().Sleep(kBurstGap);
    CollectEvents();
  } while (!keys.empty());
}

bool Machine::Print(int port, std::string_view job) {
  return printers.Print(port, job, [this](Milliseconds moment) { Idle(moment); });
}

MachineScope::MachineScope(Machine& machine) : previous_(std::exchange(installedMachine, &machine)) {}

MachineScope::~MachineScope() { installedMachine = previous_; }

Machine& ThisMachine() { return *installedMachine; }

}  // namespace gorvan
