/*
 * Turns notes into square-wave samples and queues them on a sound device that Play opens when
 * needed and CloseWhenDone closes once endsAt_ has passed. After a failed opening, missing_ keeps
 * later calls from trying again.
 */
#include "platform/hosts/window_speaker.h"

#include <SDL.h>

#include <vector>

#include "platform/descriptor.h"

namespace gorvan {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr std::int16_t kLoudness = 2500;
constexpr int kLingerMilliseconds = 300;

SDL_AudioDeviceID OpenDevice() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec format{};
  format.freq = kSamplesPerSecond;
  format.format = AUDIO_S16SYS;
  format.channels = 1;
  format.samples = 1024;
  return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

}  // namespace

void WindowSpeaker::Play(std::span<const Note> notes) {
  if (device_ == 0 && !missing_) WithoutComplaints([this] { device_ = OpenDevice(); });
  missing_ = device_ == 0;
  if (missing_) return;

  std::vector<std::int16_t> wave;
  for (const Note& note : notes) {
    for (std::int64_t i = 0; i < note.length.count() * kSamplesPerSecond / 1000; ++i) {
      // The quotient counts half periods, even ones high and odd ones low: at 441 hertz it changes
      // every 50 samples. Zero hertz gives a constant level, which is silence.
      wave.push_back(2 * i * note.hertz / kSamplesPerSecond % 2 == 0 ? kLoudness : -kLoudness);
    }
  }
  SDL_QueueAudio(device_, wave.data(), static_cast<Uint32>(wave.size() * sizeof wave[0]));
  SDL_PauseAudioDevice(device_, 0);
  endsAt_ = SDL_GetTicks64() + wave.size() * 1000 / kSamplesPerSecond + kLingerMilliseconds;
}

void WindowSpeaker::CloseWhenDone() {
  if (SDL_GetTicks64() > endsAt_) Close();
}

// Resetting device_ makes a second Close do nothing and lets the next Play open a device again.
void WindowSpeaker::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
}

}  // namespace gorvan
