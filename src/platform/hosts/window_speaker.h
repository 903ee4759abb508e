#pragma once

#include <cstdint>
#include <span>

#include "platform/host.h"

namespace gorvan {

// Square waves through the sound device; silent where there is none.
class WindowSpeaker {
 public:
  WindowSpeaker() = default;
  ~WindowSpeaker() { Close(); }
  WindowSpeaker(const WindowSpeaker&) = delete;
  WindowSpeaker& operator=(const WindowSpeaker&) = delete;

  void Play(std::span<const Note> notes);

  // An open device costs processor time even when it plays silence.
  void CloseWhenDone();
  void Close();

 private:
  std::uint32_t device_ = 0;
  bool missing_ = false;
  std::uint64_t endsAt_ = 0;
};

}  // namespace gorvan
