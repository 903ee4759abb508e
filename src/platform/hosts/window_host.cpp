#include "platform/hosts/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <string_view>

#include "platform/codepage.h"
#include "platform/exit.h"
#include "platform/hosts/signals.h"
#include "platform/hosts/user_shell.h"
#include "platform/hosts/window_picture.h"
#include "platform/hosts/window_speaker.h"

namespace gorvan {
namespace {

// Also the longest that a signal waits to be noticed.
constexpr Milliseconds kBlinkPhase{267};

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The keys that do not arrive as text.
std::optional<Key> KeyOf(const SDL_Keysym& pressed) {
  const bool control = (pressed.mod & KMOD_CTRL) != 0;
  SDL_Keycode code = pressed.sym;
  if (code >= SDLK_KP_1 && code <= SDLK_KP_PERIOD && (pressed.mod & KMOD_NUM) == 0) {
    constexpr SDL_Keycode kKeypad[] = {SDLK_END,     SDLK_DOWN,   SDLK_PAGEDOWN, SDLK_LEFT,
                                       SDLK_UNKNOWN, SDLK_RIGHT,  SDLK_HOME,     SDLK_UP,
                                       SDLK_PAGEUP,  SDLK_INSERT, SDLK_DELETE};
    code = kKeypad[code - SDLK_KP_1];
  }
  if (code >= SDLK_F1 && code <= SDLK_F10) return FunctionKey(code - SDLK_F1 + 1);
  if (code >= SDLK_a && code <= SDLK_z && (pressed.mod & KMOD_LALT) != 0)
    return AltKey(static_cast<char>(code));
  if (code >= SDLK_a && code <= SDLK_z && control) return CharKey(static_cast<char>(code - SDLK_a + 1));
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Esc;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return (pressed.mod & KMOD_SHIFT) != 0 ? Key::ShiftTab : Key::Tab;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_PAGEUP: return Key::PgUp;
    case SDLK_PAGEDOWN: return Key::PgDn;
    case SDLK_INSERT: return Key::Ins;
    case SDLK_DELETE: return Key::Del;
    case SDLK_LEFT: return control ? Key::CtrlLeft : Key::Left;
    case SDLK_RIGHT: return control ? Key::CtrlRight : Key::Right;
    case SDLK_HOME: return control ? Key::CtrlHome : Key::Home;
    case SDLK_END: return control ? Key::CtrlEnd : Key::End;
    default: return std::nullopt;
  }
}

struct Library {
  ~Library() { SDL_Quit(); }
};

class WindowHost : public Host {
 public:
  bool Open() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // Without a display the library falls back on a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") return false;

    SDL_Rect room{0, 0, 640, 480};
    SDL_GetDisplayUsableBounds(0, &room);
    const int halves = std::clamp(std::min(room.w / 320, (room.h - 40) / 240), 2, 4);
    window_.reset(SDL_CreateWindow("Gorvan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320 * halves,
                                   240 * halves, SDL_WINDOW_RESIZABLE));
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_.get(), 320, 240);
    return SDL_GetWindowSurface(window_.get()) != nullptr;
  }

  void Present(const Video& video) override {
    video_ = &video;
    lit_ = true;
    nextBlink_ = Now() + kBlinkPhase;
    Paint();
  }

  std::optional<Event> WaitEvent(std::optional<Milliseconds> timeout) override {
    const Milliseconds deadline = timeout ? Now() + *timeout : Milliseconds::max();
    while (events_.empty()) {
      ThrowIfInterrupted();
      if (Now() >= nextBlink_) Blink();
      const Milliseconds wait =
          std::clamp(std::min(deadline, nextBlink_) - Now(), Milliseconds{}, kBlinkPhase);
      if (SDL_Event event; SDL_WaitEventTimeout(&event, static_cast<int>(wait.count())) != 0) {
        Handle(event);
      } else if (Now() >= deadline) {
        return std::nullopt;
      }
    }
    const Event event = events_.front();
    events_.pop_front();
    return event;
  }

  void Sound(std::span<const Note> notes) override { speaker_.Play(notes); }

  bool RunShell(const std::string& folder) override {
    const bool ran = RunUserShell(folder);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);  // what was typed into the window meanwhile
    return ran;
  }

 private:
  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: throw Interrupted{};
      case SDL_KEYDOWN:
        withAlt_ = (event.key.keysym.mod & KMOD_LALT) != 0;
        if (const auto key = KeyOf(event.key.keysym)) events_.emplace_back(*key);
        break;
      case SDL_TEXTINPUT:
        for (const char c : withAlt_ ? "" : FromUtf8(event.text.text)) events_.emplace_back(CharKey(c));
        break;
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: events_.emplace_back(PointerNow()); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          Repaint();
        break;
    }
  }

  // The largest part of an area that has the 4 : 3 shape of a monitor.
  static SDL_Rect Letterbox(int width, int height) {
    const int shown = std::max(std::min(width, height * 4 / 3), 4);
    return {(width - shown) / 2, (height - shown * 3 / 4) / 2, shown, shown * 3 / 4};
  }

  Pointer PointerNow() const {
    SDL_Point at, size;
    const Uint32 held = SDL_GetMouseState(&at.x, &at.y);
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    const SDL_Rect screen = Letterbox(size.x, size.y);
    return {(at.x - screen.x) * 640 / screen.w,
            (at.y - screen.y) * 8 * (video_ ? video_->rows() : 25) / screen.h,
            (held & SDL_BUTTON_LMASK ? Pointer::kLeft : 0) | (held & SDL_BUTTON_RMASK ? Pointer::kRight : 0) |
                (held & SDL_BUTTON_MMASK ? Pointer::kMiddle : 0)};
  }

  void Blink() {
    nextBlink_ = Now() + kBlinkPhase;
    speaker_.CloseWhenDone();
    lit_ = !lit_;
    if (video_ && Blinks(*video_)) Paint();
  }

  void Repaint() {
    shown_ = {};
    Paint();
  }

  // Only the rows that have changed are scaled and sent, so a blinking cursor costs next to nothing.
  void Paint() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (video_ == nullptr || surface == nullptr) return;
    WindowPicture picture = PictureForWindow(*video_, lit_);
    const SDL_Rect screen = Letterbox(surface->w, surface->h);
    const bool afresh = picture.width != shown_.width || picture.height != shown_.height;
    if (afresh) SDL_FillRect(surface, nullptr, 0);

    Band band = ScaleChanges(shown_, picture, screen.w, screen.h);
    shown_ = std::move(picture);
    SDL_Rect changed{screen.x, screen.y + band.top, screen.w, static_cast<int>(band.dots.size()) / screen.w};
    if (changed.h == 0) return;
    const Owned<SDL_Surface> source(
        SDL_CreateRGBSurfaceWithFormatFrom(band.dots.data(), changed.w, changed.h, 32, changed.w * 4,
                                           SDL_PIXELFORMAT_XRGB8888),
        SDL_FreeSurface);
    SDL_BlitSurface(source.get(), nullptr, surface, &changed);
    afresh ? SDL_UpdateWindowSurface(window_.get())
           : SDL_UpdateWindowSurfaceRects(window_.get(), &changed, 1);
  }

  Library library_;
  Owned<SDL_Window> window_{nullptr, SDL_DestroyWindow};
  WindowSpeaker speaker_;
  const Video* video_ = nullptr;
  WindowPicture shown_;
  std::deque<Event> events_;
  bool withAlt_ = false;  // the text that the last key sends is not meant as text
  bool lit_ = true;
  Milliseconds nextBlink_{};
};

}  // namespace

std::shared_ptr<Host> OpenWindowHost() {
  auto host = std::make_shared<WindowHost>();
  return host->Open() ? host : nullptr;
}

}  // namespace gorvan
