#include "platform/hosts/x_display.h"

#include <csignal>

#include "platform/exit.h"

// Last, since Xlib makes macros of plain words.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace gorvan {
namespace {

bool lost = false;  // Xlib's handlers can reach nothing but statics

[[noreturn]] void GiveUp() {
  lost = true;
  throw Interrupted{SIGHUP};
}

const XEvent* OwnEvent(const SDL_Event& event, int type) {
  const SDL_SysWMmsg& message = *event.syswm.msg;
  return message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == type ? &message.msg.x11.event
                                                                                  : nullptr;
}

}  // namespace

void WatchDisplay() {
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  XSetIOErrorHandler([](Display*) -> int { GiveUp(); });
  // A refused request, such as painting a window that somebody has destroyed.
  XSetErrorHandler([](Display*, XErrorEvent*) -> int { GiveUp(); });
}

bool DisplayIsLost() { return lost; }

void NoticeDestroyedWindow(const SDL_Event& event) {
  if (OwnEvent(event, DestroyNotify) != nullptr) GiveUp();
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
