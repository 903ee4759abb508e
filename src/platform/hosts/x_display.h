// What the window must learn from an X display itself, since SDL does not pass it on. On a display of another
// kind none of it ever happens.
#pragma once

#include <optional>

union SDL_Event;

namespace gorvan {

// From now on SDL hands over the display's own events too, and whichever of its functions finds the display
// lost throws Interrupted. Left to itself, Xlib would end the process on the spot.
void WatchDisplay();

// Once it is, no function of SDL's that needs the display may be called.
bool DisplayIsLost();

// Throws Interrupted for the display's own event that says that somebody has destroyed the window.
void NoticeDestroyedWindow(const SDL_Event& event);

// What the display's own event that goes before the press of a key says of that press, where SDL is wrong:
// it reports the right Alt key and AltGr alike, and keeps a Num Lock of its own, which goes astray whenever
// the lock changes by other means than a press of the Num Lock key that it saw, or at another moment.
struct Keystroke {
  bool alt;          // an Alt key is held
  bool keypadDigit;  // the key's symbol is a digit or the point of the keypad, as Num Lock was for this press
};
std::optional<Keystroke> KeystrokeOf(const SDL_Event& event);

}  // namespace gorvan
