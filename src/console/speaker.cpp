/*
 * Hands numbered tunes to the host's speaker and gives the time in timer ticks. PlayTune waits
 * through WaitTicks, so it holds up its caller for as long as the tune lasts.
 */
#include "console/speaker.h"

#include <vector>

#include "platform/calendar.h"
#include "platform/machine.h"

namespace gorvan {
namespace {

struct Tune {
  int ticksPerNote;
  std::vector<int> hertz;
};

const Tune kTunes[] = {
    {5, {100}},
    {5, {200}},
    {5, {400}},
    {5, {800}},
    {5, {1600}},
    {1, {659, 523, 659, 523}},
    {1, {300, 350, 400, 450, 500, 550, 600, 650, 700, 750}},
    {1, {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700}},
    {1, {200, 400, 800, 1600, 3200, 6400}},
    {1, {220, 330, 440, 660, 880, 1319, 1760}},
};

}  // namespace

void PlayTune(int tune) {
  WaitTicks(1);
  if (tune < 1 || tune > std::ssize(kTunes)) return;
  const auto& [ticksPerNote, frequencies] = kTunes[tune - 1];
  std::vector<Note> notes;
  for (const int hertz : frequencies) notes.push_back({hertz, ticksPerNote * kTick});
  // The host gets all the notes in one call, so the wait after it covers their sum: tune 6 has
  // four notes of one tick, 4 * 55 = 220 ms.
  ThisMachine().host().Sound(notes);
  WaitTicks(ticksPerNote * static_cast<int>(notes.size()));
}

void WaitTicks(int ticks) {
  if (ticks > 0) ThisMachine().Pause(ticks * kTick);
}

Milliseconds Uptime() { return ThisMachine().host().Now(); }

// Scales the local time of day, fraction of a second included, by about 18.2065 and cuts the
// result: 01:00:00 gives 65543.
int TimerTicks() {
  constexpr double kTicksPerSecond = 1193180.0 / 65536;
  const auto now = std::chrono::system_clock::now();
  const DateTime time = LocalTime(std::chrono::system_clock::to_time_t(now));
  const std::chrono::duration<double> fraction = now - std::chrono::floor<std::chrono::seconds>(now);
  return static_cast<int>((time.hour * 3600 + time.minute * 60 + time.second + fraction.count()) *
                          kTicksPerSecond);
}

}  // namespace gorvan
