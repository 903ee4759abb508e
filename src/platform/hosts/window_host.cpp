#include "platform/hosts/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <string_view>

#include "platform/codepage.h"
#include "platform/descriptor.h"
#include "platform/exit.h"
#include "platform/hosts/signals.h"
#include "platform/hosts/user_shell.h"
#include "platform/hosts/window_picture.h"
#include "platform/hosts/window_speaker.h"
#include "platform/hosts/x_display.h"

namespace gorvan {
namespace {

// Also the longest that a signal waits to be noticed.
constexpr Milliseconds kBlinkPhase{267};

// How often the window looks whether the shell has ended.
constexpr Milliseconds kShellWatch{100};

// The key's letter; in another alphabet, such as the Cyrillic, that of the same key on a US keyboard.
std::optional<char> LetterOf(const SDL_Keysym& pressed) {
  if (pressed.sym >= SDLK_a && pressed.sym <= SDLK_z) return static_cast<char>(pressed.sym);
  const bool foreign = pressed.sym > SDLK_DELETE && (pressed.sym & SDLK_SCANCODE_MASK) == 0;
  if (foreign && pressed.scancode >= SDL_SCANCODE_A && pressed.scancode <= SDL_SCANCODE_Z)
    return static_cast<char>('a' + pressed.scancode - SDL_SCANCODE_A);
  return std::nullopt;
}

bool IsOnKeypad(SDL_Keycode code) { return code >= SDLK_KP_1 && code <= SDLK_KP_PERIOD; }

// The keys that do not arrive as text. A key of the keypad is one key, its digit or else the key that it
// carries below, and its text is not waited for.
std::optional<Key> KeyOf(const SDL_Keysym& pressed, bool alt, bool keypadDigit) {
  const bool control = (pressed.mod & KMOD_CTRL) != 0;
  SDL_Keycode code = pressed.sym;
  if (IsOnKeypad(code)) {
    const int place = code - SDLK_KP_1;  // 1 to 9, 0 and the point
    if (keypadDigit) return CharKey("1234567890."[place]);
    constexpr SDL_Keycode kBelow[] = {SDLK_END,     SDLK_DOWN,   SDLK_PAGEDOWN, SDLK_LEFT,
                                      SDLK_UNKNOWN, SDLK_RIGHT,  SDLK_HOME,     SDLK_UP,
                                      SDLK_PAGEUP,  SDLK_INSERT, SDLK_DELETE};
    code = kBelow[place];
  }
  if (code >= SDLK_F1 && code <= SDLK_F10) return FunctionKey(code - SDLK_F1 + 1);
  if (const auto letter = LetterOf(pressed); letter && (alt || control))
    return alt ? AltKey(*letter) : CharKey(static_cast<char>(*letter - 'a' + 1));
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

class WindowHost : public Host {
 public:
  ~WindowHost() override {
    speaker_.Close();
    if (!DisplayIsLost()) SDL_Quit();
  }

  bool Open() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    bool started = false;
    WithoutComplaints([&] { started = SDL_Init(SDL_INIT_VIDEO) == 0; });
    if (!started) return false;
    // Without a display the library falls back on a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") return false;

    SDL_Rect room{0, 0, 640, 480};
    SDL_GetDisplayUsableBounds(0, &room);
    const int halves = std::clamp(std::min(room.w / 320, (room.h - 40) / 240), 2, 4);
    window_ = SDL_CreateWindow("Gorvan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320 * halves,
                               240 * halves, SDL_WINDOW_RESIZABLE);
    if (!window_) return false;
    WatchDisplay(window_);
    SDL_SetWindowMinimumSize(window_, 320, 240);
    return SDL_GetWindowSurface(window_) != nullptr;
  }

  void Present(const Video& video) override {
    ThrowIfDisplayLost();
    video_ = &video;
    lit_ = true;
    nextBlink_ = Now() + kBlinkPhase;
    Paint();
  }

  std::optional<Event> WaitEvent(std::optional<Milliseconds> timeout) override {
    const Milliseconds deadline = timeout ? Now() + *timeout : Milliseconds::max();
    while (events_.empty()) {
      ThrowIfInterrupted();
      ThrowIfDisplayLost();
      Attend(deadline);
      ThrowIfDisplayLost();
      if (events_.empty() && Now() >= deadline) return std::nullopt;
    }
    const Event event = events_.front();
    events_.pop_front();
    return event;
  }

  void Sound(std::span<const Note> notes) override { speaker_.Play(notes); }

  ShellOutcome RunShell(const std::string& folder) override {
    // What is typed into the window meanwhile does nothing.
    const ShellOutcome outcome = RunUserShell(folder, [this] { WaitEvent(kShellWatch); });
    while (WaitEvent(Milliseconds::zero())) continue;
    return outcome;
  }

 private:
  // Waits for something to happen, up to the deadline or the next blink, and handles it.
  void Attend(Milliseconds deadline) {
    if (Now() >= nextBlink_) Blink();
    const Milliseconds wait = std::min(deadline, nextBlink_) - Now();
    if (wait > Milliseconds{}) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
    SDL_PumpEvents();
    SDL_Event event;
    while (events_.empty() && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
      Handle(event);
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: throw Interrupted{};
      case SDL_SYSWMEVENT:
        NoticeDestroyedWindow(event);
        // A press begins: whatever text it sends is its own, also where SDL sends no key for it, as for a
        // character that the layout does not hold or one that an input method composed.
        if (const auto stroke = KeystrokeOf(event)) {
          displaySays_ = stroke;
          textIsTaken_ = false;
        }
        break;
      case SDL_KEYDOWN: Press(event.key.keysym); break;
      case SDL_TEXTINPUT:
        for (const char c : textIsTaken_ ? "" : FromUtf8(event.text.text)) events_.emplace_back(CharKey(c));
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

  // The display, where it says so, knows better than SDL what the press means.
  void Press(const SDL_Keysym& pressed) {
    const bool alt = (displaySays_ && displaySays_->alt) || (pressed.mod & KMOD_LALT) != 0;
    const bool keypadDigit = displaySays_ ? displaySays_->keypadDigit : (pressed.mod & KMOD_NUM) != 0;
    displaySays_.reset();
    textIsTaken_ = alt || IsOnKeypad(pressed.sym);
    if (const auto key = KeyOf(pressed, alt, keypadDigit)) events_.emplace_back(*key);
  }

  // The largest part of an area that has the 4 : 3 shape of a monitor.
  static SDL_Rect Letterbox(int width, int height) {
    const int shown = std::max(std::min(width, height * 4 / 3), 4);
    return {(width - shown) / 2, (height - shown * 3 / 4) / 2, shown, shown * 3 / 4};
  }

  Pointer PointerNow() const {
    SDL_Point at, size;
    const Uint32 held = SDL_GetMouseState(&at.x, &at.y);
    SDL_GetWindowSize(window_, &size.x, &size.y);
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
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (video_ == nullptr || surface == nullptr) return;
    WindowPicture picture = PictureForWindow(*video_, lit_);
    const SDL_Rect screen = Letterbox(surface->w, surface->h);
    const bool afresh = picture.width != shown_.width || picture.height != shown_.height;
    if (afresh) SDL_FillRect(surface, nullptr, 0);

    Band band = ScaleChanges(shown_, picture, screen.w, screen.h);
    shown_ = std::move(picture);
    SDL_Rect changed{screen.x, screen.y + band.top, screen.w, static_cast<int>(band.dots.size()) / screen.w};
    if (changed.h == 0) return;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> source(
        SDL_CreateRGBSurfaceWithFormatFrom(band.dots.data(), changed.w, changed.h, 32, changed.w * 4,
                                           SDL_PIXELFORMAT_XRGB8888),
        SDL_FreeSurface);
    SDL_BlitSurface(source.get(), nullptr, surface, &changed);
    if (afresh) changed = {0, 0, surface->w, surface->h};
    SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
  }

  SDL_Window* window_ = nullptr;  // goes with the library
  WindowSpeaker speaker_;
  const Video* video_ = nullptr;
  WindowPicture shown_;
  std::deque<Event> events_;
  std::optional<Keystroke> displaySays_;  // of the key that is being pressed
  bool textIsTaken_ = false;              // the text that the key being pressed sends is not meant as
                                          // text, or is in its key already
  bool lit_ = true;
  Milliseconds nextBlink_{};
};

}  // namespace

std::shared_ptr<Host> OpenWindowHost() {
  auto host = std::make_shared<WindowHost>();
  return host->Open() ? host : nullptr;
}

}  // namespace gorvan
