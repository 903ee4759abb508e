// The seam between the PC and whatever shows it: a window, a terminal or a test script.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "platform/key.h"
#include "platform/video.h"

namespace gorvan {

using Milliseconds = std::chrono::milliseconds;

// Where the mouse is, at 8 units to a text cell, and which buttons are down.
struct Pointer {
  static constexpr int kLeft = 1, kRight = 2, kMiddle = 4;
  int x = 0;
  int y = 0;
  int buttons = 0;
};

using Event = std::variant<Key, Pointer>;

struct Note {
  int hertz;
  Milliseconds length;
};

enum class ShellOutcome { Ran, NoTerminal, NotStarted };

class Host {
 public:
  virtual ~Host() = default;

  // Shows the screen, which stays alive and unchanged during the waits that follow.
  virtual void Present(const Video& video) = 0;

  // The next event; nothing once the timeout has passed. Throws Interrupted.
  virtual std::optional<Event> WaitEvent(std::optional<Milliseconds> timeout) = 0;

  // Starts the notes and returns at once.
  virtual void Sound(std::span<const Note> notes) = 0;

  // Runs the user's shell in a host folder until it ends. Throws Interrupted.
  virtual ShellOutcome RunShell(const std::string& folder) = 0;

  virtual void Sleep(Milliseconds length);

  // The time on a clock that never goes back.
  virtual Milliseconds Now();
};

}  // namespace gorvan
