// The mouse. Until MouseReset has found a driver, every operation does nothing and answers with zeros.
#pragma once

#include <cstddef>
#include <span>

#include "console/screen.h"
#include "platform/hardware.h"

namespace gorvan {

enum class MouseButton { Left, Right, Middle };

bool MouseReset();
bool MousePresent();
void MouseShow();
void MouseHide();
Pointer MouseState();

// The presses of a button since the last such call.
MouseDriver::Presses MouseButtonPresses(MouseButton button);

// Keeps the pointer within a rectangle of text cells.
void MouseWindow(Area area);

// The size of a text cell in mouse coordinates.
Point MouseCellSize();

// The text cell under the pointer.
struct MouseCell {
  int row, col;
};
MouseCell CellUnder(Pointer pointer);

// Saving and restoring fail without a mouse, or with a buffer that is too short.
std::size_t MouseStateSize();
bool MouseSaveState(std::span<std::byte> buffer);
bool MouseRestoreState(std::span<const std::byte> buffer);

}  // namespace gorvan
