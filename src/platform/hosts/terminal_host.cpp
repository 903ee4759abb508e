#include "platform/hosts/terminal_host.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <string>
#include <utility>

#include "platform/descriptor.h"
#include "platform/exit.h"
#include "platform/hosts/key_decoder.h"
#include "platform/hosts/signals.h"
#include "platform/hosts/terminal_picture.h"
#include "platform/hosts/user_shell.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace gorvan {
namespace {

// How long the rest of a key's sequence may take before an escape character counts as the Esc key.
constexpr Milliseconds kEscapeDelay{25};

// Left to itself, xterm makes an accented letter of Alt with a letter. The first saves its setting and has it
// send Esc and the letter, as other terminals do; the second restores the setting.
constexpr char kAltSendsEscape[] = "\033[?1036s\033[?1036h";
constexpr char kAltAsBefore[] = "\033[?1036r";

// The PC counts blue, green, red; terminals count red, green, blue.
short TerminalColour(int colour) {
  return static_cast<short>((colour & 0b1010) | (colour & 1) << 2 | (colour & 4) >> 2);
}

// Ctrl-S would freeze the picture while the keys went on working.
void SwitchOffFlowControl() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_iflag &= ~IXON;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  def_prog_mode();
}

class TerminalHost : public Host {
 public:
  explicit TerminalHost(SCREEN* screen) : screen_(screen) {
    cbreak();
    noecho();
    nonl();
    typeahead(-1);
    if (has_colors()) start_color();
    SwitchOffFlowControl();
    TakeTerminal();
  }

  ~TerminalHost() override {
    ReleaseTerminal();
    delscreen(screen_);
  }

  void Present(const Video& video) override {
    video_ = &video;
    FollowSize();
    Paint();
  }

  std::optional<Event> WaitEvent(std::optional<Milliseconds> timeout) override {
    const Milliseconds start = Now();
    for (;;) {
      ThrowIfInterrupted();
      if (TakeSuspension()) {
        ReleaseTerminal();
        Suspend();
        TakeTerminal();
      }
      if (FollowSize()) Paint();
      // What is typed blind, into a terminal that is too small, does nothing.
      if (const auto key = TakeKey(); key && RoomEnough(LINES, COLS)) return *key;
      if (!input_.empty()) continue;
      const auto left =
          timeout ? std::optional(std::max(*timeout - (Now() - start), Milliseconds{})) : std::nullopt;
      if (!ReadInput(left) && left == Milliseconds{}) return std::nullopt;
    }
  }

  void Sound(std::span<const Note> /*notes*/) override { beep(); }

  ShellOutcome RunShell(const std::string& folder) override {
    ReleaseTerminal();
    const ShellOutcome outcome = RunUserShell(folder, WaitForSignal);
    TakeTerminal();
    return outcome;
  }

 private:
  void TakeTerminal() {
    reset_prog_mode();
    WriteAll(STDOUT_FILENO, kAltSendsEscape);
    taken_ = true;
    FollowSize();
    Paint();
  }

  void ReleaseTerminal() {
    if (!std::exchange(taken_, false)) return;
    EvenInBackground([] {
      WriteAll(STDOUT_FILENO, kAltAsBefore);
      endwin();
    });
  }

  bool ReadInput(std::optional<Milliseconds> timeout) {
    if (!WaitForInput(STDIN_FILENO, timeout)) return false;
    char bytes[256];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (count <= 0) throw Interrupted{SIGHUP};
    input_.append(bytes, count);
    return true;
  }

  std::optional<Key> TakeKey() {
    if (input_.empty()) return std::nullopt;
    DecodedKey decoded = DecodeKey(input_, true);
    while (decoded.length == 0) {
      const bool more = ReadInput(kEscapeDelay);
      decoded = DecodeKey(input_, more);
    }
    input_.erase(0, decoded.length);
    return decoded.key;
  }

  // True when the terminal has changed its size.
  static bool FollowSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return false;
    if (!is_term_resized(size.ws_row, size.ws_col) || resize_term(size.ws_row, size.ws_col) == ERR)
      return false;
    clearok(curscr, TRUE);
    return true;
  }

  static cchar_t Styled(const TerminalCell& cell) {
    attr_t style = cell.blinks ? A_BLINK : A_NORMAL;
    int foreground = cell.foreground;
    if (COLORS < 16 && foreground >= 8) {
      foreground -= 8;
      style |= A_BOLD;
    }
    int pair = 0;
    if (has_colors()) {
      pair = std::max(alloc_pair(TerminalColour(foreground), TerminalColour(cell.background)), 0);
    } else if (cell.background > 1) {
      style |= A_REVERSE;  // menus, fields and boxes; the screen behind them is black or blue
    }
    const wchar_t text[] = {static_cast<wchar_t>(cell.ch), L'\0'};
    cchar_t styled;
    setcchar(&styled, text, style, static_cast<short>(pair), nullptr);
    return styled;
  }

  void Paint() const {
    if (video_ == nullptr) return;
    const TerminalPicture picture = PictureForTerminal(*video_, LINES, COLS);
    std::vector<cchar_t> line;
    for (int row = 0; row < std::ssize(picture.rows); ++row) {
      line.clear();
      for (const TerminalCell& cell : picture.rows[row]) line.push_back(Styled(cell));
      mvadd_wchnstr(row, 0, line.data(), static_cast<int>(line.size()));
    }
    curs_set(!picture.cursor ? 0 : video_->cursor.shape.IsBlock() ? 2 : 1);
    if (picture.cursor) move(picture.cursor->row, picture.cursor->col);
    refresh();
  }

  SCREEN* screen_;
  const Video* video_ = nullptr;
  std::string input_;
  bool taken_ = false;
};

// A plain C locale says little about the terminal, and nearly every terminal speaks UTF-8.
void UseUtf8() {
  std::setlocale(LC_CTYPE, "");
  if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

std::shared_ptr<Host> OpenTerminalHost() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return nullptr;
  UseUtf8();
  CatchSuspension();  // before curses does
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr)
    screen = newterm("xterm", stdout, stdin);  // for a terminal that is not described here
  if (screen == nullptr) return nullptr;
  auto host = std::make_shared<TerminalHost>(screen);
  const bool movesCursor = tigetstr("cup") != nullptr;
  return movesCursor ? host : nullptr;
}

}  // namespace gorvan
