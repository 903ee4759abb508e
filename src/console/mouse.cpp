#include "console/mouse.h"

#include <cstring>
#include <utility>

#include "console/equipment.h"
#include "platform/machine.h"

namespace gorvan {
namespace {

MouseDriver& Driver() { return ThisMachine().mouse; }

}  // namespace

bool MouseReset() {
  Driver() = {.present = ThisMachine().hardware.mouseDriver};
  return MousePresent();
}

bool MousePresent() { return Driver().present; }

void MouseShow() {
  if (MousePresent() && Driver().shown < 0) ++Driver().shown;
}

void MouseHide() {
  if (MousePresent()) --Driver().shown;
}

Pointer MouseState() { return Driver().pointer; }

MouseDriver::Presses MouseButtonPresses(MouseButton button) {
  auto& presses = Driver().presses[static_cast<int>(button)];
  return {std::exchange(presses.count, 0), presses.last};
}

Point MouseCellSize() {
  const ScreenInfo screen = ScreenState();
  const bool os2Box = ThisMachine().hardware.adapter.egaInfo && screen.rows > 43 && DosVersion() >= 1000;
  return {screen.columns == kScreenColumns ? 8 : 16, os2Box ? 7 : 8};
}

MouseCell CellUnder(Pointer pointer) {
  const Point cell = MouseCellSize();
  return {pointer.y / cell.y + 1, pointer.x / cell.x + 1};
}

void MouseWindow(Area area) {
  if (!MousePresent() || area.Height() < 1 || area.Width() < 1) return;
  const Point cell = MouseCellSize();
  Driver().least = {(area.left - 1) * cell.x, (area.top - 1) * cell.y};
  Driver().most = {(area.right - 1) * cell.x, (area.bottom - 1) * cell.y};
  Driver().MoveTo(MouseState());
}

std::size_t MouseStateSize() { return MousePresent() ? sizeof(MouseDriver) : 0; }

bool MouseSaveState(std::span<std::byte> buffer) {
  if (!MousePresent() || buffer.size() < MouseStateSize()) return false;
  std::memcpy(buffer.data(), &Driver(), sizeof(MouseDriver));
  return true;
}

bool MouseRestoreState(std::span<const std::byte> buffer) {
  if (!MousePresent() || buffer.size() < MouseStateSize()) return false;
  std::memcpy(&Driver(), buffer.data(), sizeof(MouseDriver));
  return true;
}

}  // namespace gorvan
