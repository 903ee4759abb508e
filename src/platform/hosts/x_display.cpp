#include "platform/hosts/x_display.h"

#include <atomic>
#include <csignal>

#include "platform/exit.h"

// Last, since Xlib makes macros of plain words.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace gorvan {
namespace {

// Xlib's handlers are called from inside the library, whose callers are C: they may only take note and
// return, and can reach nothing but statics.
std::atomic<bool> lost = false;
Display* watched = nullptr;  // SDL's own connection, the one whose loss the run survives

int NoteLoss(Display* /*display*/) {
  lost = true;
  return 0;
}

void KeepRunning(Display* /*display*/, void* /*nothing*/) { lost = true; }

int IgnoreRefusal(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

const XEvent* OwnEvent(const SDL_Event& event, int type) {
  const SDL_SysWMmsg& message = *event.syswm.msg;
  return message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == type ? &message.msg.x11.event
                                                                                  : nullptr;
}

}  // namespace

void WatchDisplay(SDL_Window* window) {
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  XSetErrorHandler(IgnoreRefusal);
  XSetIOErrorHandler(NoteLoss);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    watched = info.info.x11.display;
    XSetIOErrorExitHandler(watched, KeepRunning, nullptr);
  }
}

bool DisplayIsLost() {
  if (!lost && watched != nullptr) XSync(watched, False);
  return lost;
}

void ThrowIfDisplayLost() {
  if (lost) throw Interrupted{SIGHUP};
}

// SDL would go on to tidy up a window that is gone, and be refused once the error handler is its own again.
void NoticeDestroyedWindow(const SDL_Event& event) {
  if (OwnEvent(event, DestroyNotify) == nullptr) return;
  lost = true;
  ThrowIfDisplayLost();
}

std::optional<Keystroke> KeystrokeOf(const SDL_Event& event) {
  const XEvent* press = OwnEvent(event, KeyPress);
  if (press == nullptr) return std::nullopt;
  // The symbol that the modifiers of this very press choose, the lock among them.
  XKeyEvent key = press->xkey;
  KeySym symbol = NoSymbol;
  XLookupString(&key, nullptr, 0, &symbol, nullptr);
  const bool digit =
      (symbol >= XK_KP_0 && symbol <= XK_KP_9) || symbol == XK_KP_Decimal || symbol == XK_KP_Separator;
  return Keystroke{.alt = (key.state & Mod1Mask) != 0, .keypadDigit = digit};
}

}  // namespace gorvan
