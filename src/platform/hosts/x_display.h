// What the window must learn from an X display itself, since SDL does not pass it on. On a display of another
// kind none of it ever happens.
#pragma once

#include <optional>

struct SDL_Window;
union SDL_Event;

namespace gorvan {

// From now on SDL hands over the display's own events too. A request that the display refuses, such as
// painting a window that somebody has just destroyed, harms nothing: the destruction itself comes as an
// event. A display that is lost no longer ends the process on the spot; the calls into the library that
// follow return without effect, and the run ends at its own next ThrowIfDisplayLost.
void WatchDisplay(SDL_Window* window);

// Asks the display, at the cost of a round trip. Once it is lost, no function of SDL's that needs it may be
// called: the library's other connections to it would end the process.
bool DisplayIsLost();

// Throws Interrupted as for a hang-up once the display is lost.
void ThrowIfDisplayLost();

// For the display's own event that says that somebody has destroyed the window: the display counts as lost,
// and Interrupted is thrown as for a hang-up.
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
