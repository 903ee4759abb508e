// The timer, which ticks 18.2 times a second, and the speaker that it drives.
#pragma once

#include <chrono>

namespace gorvan {

inline constexpr std::chrono::milliseconds kTick{55};

// Sounds before every error and warning.
inline constexpr int kWarningTune = 6;

// Plays tune 1 to 10 and returns when it has ended; any other number is a tick of silence.
void PlayTune(int tune);

void WaitTicks(int ticks);

// Ticks since midnight.
int TimerTicks();

// For measuring intervals: this clock does not start again at midnight.
std::chrono::milliseconds Uptime();

}  // namespace gorvan
