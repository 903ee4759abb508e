#!/usr/bin/env bash
# real_run.sh BUILD-FOLDER SCENE
# Installs the suite, moves the folder, and works the real executables from outside. A question drops the keys
# that were sent before it appeared, so every step waits until the screen shows what it answers.
set -euo pipefail
unset DISPLAY WAYLAND_DISPLAY TMUX "${!GORVAN_@}"
export ASAN_OPTIONS=detect_leaks=0  # the display libraries keep some memory to the end

build=$(readlink -f "$1")
work=$(mktemp -d)
tmux() { command tmux -u -f /dev/null -S "$work/tmux" "$@"; }
trap 'tmux kill-server 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; eventually rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/home"
cd "$work"

fail() {
  echo "FAILED: $*" >&2
  screen >&2 2>/dev/null || true
  exit 1
}

eventually() {
  local deadline=$((SECONDS + 60))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "$*"
    sleep 0.05
  done
}

# Each of the next three says how keys, by tmux's names, are sent and how the screen is read.
in_tmux() {
  send() { tmux send-keys "$@"; }
  screen() { tmux capture-pane -p; }
}

in_window() {
  send() { xdotool key $(sed 's/Enter/Return/g; s/Space/space/g; s/M-/alt+/g; s/\./period/g' <<<"$*"); }
  screen() { "$build/tests/window_text"; }
}

in_xterm() {
  in_window
  screen() { xdotool key F12 && cat printed 2>/dev/null; }
}

shows() { screen | grep -F -- "$1" >/dev/null; }

# press KEY... TEXT: presses the keys, then waits until the screen shows the text.
press() {
  send "${@:1:$#-1}"
  eventually shows "${!#}"
}

start_terminal() {
  in_tmux
  tmux new-session -d -x 80 -y 24 'LC_ALL=C PS1="$ " SHELL=/bin/sh sh'
  press 'modes=$(stty -g); echo "is" ready' Enter 'is ready'
}

# run COMMAND TEXT: at the terminal's prompt. The file "pid" gets the number of the process.
run() { press "clear; sh -c 'echo \$\$ >pid; exec env $1'; echo \"ended with \$?\"" Enter "$2"; }

terminal_is_restored() {
  press 'clear; [ "$(stty -g)" = "$modes" ] && echo "the terminal is" restored' Enter 'the terminal is restored'
}

start_display() {
  Xvfb -displayfd 3 -noreset -screen 0 1280x1000x24 3>display 2>/dev/null &
  server=$!
  eventually test -s display
  export DISPLAY=:$(cat display)
  xdotool mousemove 100 100 key shift
}

# start_window TEXT COMMAND...
start_window() {
  in_window
  "${@:2}" </dev/null >out 2>err &
  suite=$!
  eventually shows "$1"
}

# ends_with CODE
ends_with() {
  local code=0
  eventually eval "! kill -0 $suite 2>/dev/null"
  wait "$suite" || code=$?
  [ $code = "$1" ] || fail "exit code $code, $(cat out err)"
}

configuration='Set System Defaults'
tessik='Gorvan Data Handling Module'

# From Tessik's menu into the grid, with a first value of 49.25 that is not saved.
edit() {
  press Enter 'for default data directory'
  press Enter 'files found'
  press Enter 'SiO2: 42.38'
  press 4 9 . 2 5 Enter 'SiO2: 49.25'
}

is_rescued() {
  grep -F '"JP-1"' home/RESCUE1.ROC | grep -F 49.25 >/dev/null || fail "nothing is rescued after $1"
  rm home/RESCUE1.ROC
}

nowhere() {
  local code=0
  screen() { :; }
  grep -F 'SIL OPEN FONT LICENSE Version 1.1' home/TERMINUS.TXT >/dev/null &&
    grep -F 'Bitstream Vera is a trademark' home/DEJAVU.TXT >/dev/null || fail "the fonts' licences are not installed"
  home/gorvan '-?' </dev/null | grep 'USAGE: gorvan' >/dev/null || fail 'no usage text'
  home/brenlo </dev/null >out 2>&1 || code=$?
  [ "$code $(wc -l <out)" = '4 1' ] || fail "without a display or a terminal: exit code $code, $(cat out)"
  # The display libraries have their say about a display that is named but cannot be reached.
  code=0
  env -u XDG_RUNTIME_DIR DISPLAY=:4095 home/brenlo </dev/null >out 2>&1 || code=$?
  [ "$code $(wc -l <out)" = '4 1' ] || fail "with a display that is not there: exit code $code, $(cat out)"
}

enter() {
  send "$1" Enter
  eventually eval "! shows 'Gorvan Program Menu' && shows '$2'"
}
leave_tool() { press Escape 'Gorvan Program Menu'; }
leave_program() { press Escape 'Thank you' && press Space 'Gorvan Program Menu'; }

terminal() {
  start_terminal
  run home/gorvan "$configuration"
  press Escape 'Thank you for using Gorvan.'
  press Space 'Gorvan Program Menu'
  shows '╔═════' || fail 'no frame'
  press D Enter 'Type exit'
  press exit Enter 'Gorvan Program Menu'

  enter 1 Tessik; leave_program
  enter 2 Veddo; leave_tool
  enter 3 Brenlo; leave_program
  enter 4 Ostrel; leave_program
  enter 5 Calund; leave_tool
  enter 6 Firrow; press Space 'Quit'; leave_tool
  enter 7 Hasket; press Enter 'Quit'; leave_tool
  enter 8 JORVEL; leave_tool
  enter 9 'Generic Plotting'; leave_tool
  press Escape 'ended with 0'

  run home/tessik "$tessik"
  press C-c 'ended with 130'
  terminal_is_restored
}

terminal_keys() {
  start_terminal
  run 'SHELL=/no/shell home/tessik' "$configuration"
  press Escape "$tessik"
  edit
  press C-s '−3.5' Enter 'SiO2: -3.5'
  press '!' 'must name a program'  # the box, and not the line that the terminal shows before it
  press Space 'SiO2: -3.5'
  press M-m dyke 'delete all marked'
  press n 'SiO2: -3.5'

  press C-z 'ended with 148'
  terminal_is_restored
  tmux resize-window -x 60 -y 20
  eventually eval '[ "$(stty -F "$(tmux display -p "#{pane_tty}")" size)" = "20 60" ]'
  press fg Enter 'enlarge'
  tmux resize-window -x 80 -y 24
  eventually shows 'SiO2: -3.5'
  press C-s 7 Enter 'SiO2: 7'
}

terminal_endings() {
  start_terminal
  run home/tessik "$configuration"
  press Escape "$tessik"
  edit
  press '!' 'Type exit'
  press 'echo "in the" shell; sleep 600' Enter 'in the shell'
  kill "$(cat pid)"
  eventually shows 'ended with 143'
  is_rescued 'a signal during the shell'
  terminal_is_restored

  run home/tessik "$tessik"
  edit
  press C-z 'ended with 148'
  kill "$(cat pid)"
  kill -CONT "$(cat pid)"
  eventually shows 'were written'
  is_rescued 'a signal while it was suspended'

  run 'GORVAN_LPT1="|touch stalled; sleep 600" home/gorvan' 'Thank you'
  press Space 'Gorvan Program Menu'
  press v Enter 'Print Main Docs'
  send p Enter
  eventually test -e stalled
  kill "$(cat pid)"
  eventually shows 'ended with 143'
}

# Whose Alt key, left alone, types accented letters.
stock_xterm() {
  start_display
  in_xterm
  LC_ALL=C.UTF-8 xterm -geometry 80x25+0+0 -xrm '*printerCommand: cat >printing && mv printing printed' \
    -xrm '*printAttributes: 0' -xrm '*printerAutoClose: true' -xrm '*VT100.translations: #override <Key>F12: print()' \
    -e sh -c 'trap : INT; GORVAN_DISPLAY=terminal home/tessik; cat' 2>/dev/null &
  eventually shows "$configuration"
  press Escape "$tessik"
  edit
  press M-h 'TiO2: 0.01'
  press ctrl+c 'were written'
  press M-h 'è'
}

# The plot's background covers most of the window, in a blue that no text screen has: 161 of 255.
shows_plot() { [ "$(xwd -root -silent | LC_ALL=C tr -cd '\241' | wc -c)" -gt 1000000 ]; }

window() {
  start_display
  start_window "$configuration" nohup home/gorvan
  press Escape 'Thank you'
  kill -HUP $suite
  press Space 'Gorvan Program Menu'
  press d Enter 'no terminal'  # with a beep
  press Space 'Gorvan Program Menu'
  press 3 Enter 'Get a Data File'
  press g Enter 'for default data directory'
  press Enter 'files found'
  press Enter 'Data File: C:'
  press 2 Enter Down Enter 'filename printed'  # the alkali-silica diagram
  press y 'one at a time'
  shows_plot || fail 'no plot'
  press n 'Dump plot'
  press p 'Large or Small'
  press s 'for default data directory'
  press Enter 'Enter Filename'
  send t Enter
  eventually test -s home/T.PIC
  eventually shows 'Le Maitre'
  press Escape Escape 'Thank you'
  press Space 'Gorvan Program Menu'
  send Escape
  ends_with 0
  [ ! -s out ] && [ ! -s err ] || fail "it printed $(cat out err)"
}

window_keys() {
  # By their key codes, which are the same in every layout.
  local left_alt=64 right_alt=108 h=43 q=24
  start_display
  start_window "$configuration" home/tessik
  press Escape "$tessik"
  edit
  kill -STOP $suite
  send M-m d y k e
  kill -CONT $suite
  eventually shows 'delete all marked'
  press n 'SiO2: 49.25'
  press $right_alt+$h 'TiO2: 0.01'
  setxkbmap ru
  press $left_alt+$h 'Al2O3: 0.66'
  setxkbmap de
  press h 'Any changes'
  send y
  press $right_alt+$q '@P-1'
}

num_lock_is() { xset q | grep -E "Num Lock: +$1" >/dev/null || fail "Num Lock is not $1"; }

# cell SAMPLE VALUE: the cursor is on the sample's SiO2, which holds the value.
cell() { screen | grep -E "^ *[0-9]+ $1 +SiO2: $2 *\$" >/dev/null; }

# A key of the keypad is its digit while Num Lock is on, and the key that it carries below while it is off;
# never both. Sent by name, a key of the keypad comes between a press and a release of Num Lock, which the
# window sees as the lock switched on or off while the digit is typed.
window_keypad() {
  # By their key codes, which are the same in every layout.
  local num_lock=77 kp8=80 kp1=87 kp2=88 kp_point=91 kp_enter=104
  start_display
  xdotool key Num_Lock
  num_lock_is on
  start_window "$configuration" home/tessik
  press Escape "$tessik"
  edit
  press Down Down Down Down '5 BHVO-2'
  send KP_8 $kp_enter
  eventually cell BHVO-2 8.00
  shows 'BIR-1                    47.96 ' || fail 'keypad 8 reached BIR-1'
  send KP_1 KP_2 KP_Decimal KP_7 KP_5 $kp_enter
  eventually cell BHVO-2 12.75
  send $num_lock
  num_lock_is off
  send $kp8
  eventually cell BIR-1 47.96
  send $kp2
  eventually cell BHVO-2 12.75
  send $num_lock
  num_lock_is on
  send $kp1 $kp2 $kp_point $kp8 Return
  eventually cell BHVO-2 12.80
  # Num Lock held while a digit is typed: the lock goes off only when it is let go.
  xdotool keydown $num_lock key $kp1 keyup $num_lock
  num_lock_is off
  send Return
  eventually cell BHVO-2 1.00
  shows 'BIR-1                    47.96 ' || fail 'keypad 1 reached BIR-1'
  # A character on a key that SDL does not know comes as text alone, and is kept after a key of the keypad
  # (a file name takes it in capitals).
  # The key is mapped for good, as the sending of a character that no key holds maps one for an instant,
  # which a slow program reads too late.
  xmodmap -e 'keycode 8 = eacute'
  send $num_lock
  num_lock_is on
  press q "$tessik"
  press Home Down Down Down Down Down Down Down Return 'for default data directory'
  press Return 'files found'
  press Escape 'Enter Filename'
  send $kp1 eacute $kp2
  eventually shows 'Enter Filename: 1É2 '
}

window_endings() {
  local way
  start_display
  start_window "$configuration" home/tessik
  press Escape "$tessik"
  # By the close button of a window manager the run ends as the user asked, and says on the standard error
  # stream, like every other way, what became of the work.
  for way in windowkill windowclose closebutton server; do
    [ $way = windowkill ] || start_window "$tessik" home/tessik
    edit
    case $way in
      server) kill $server ;;
      closebutton) "$build/tests/close_window" "$(xdotool search --name Gorvan)" ;;
      *) xdotool search --name Gorvan $way ;;
    esac
    ends_with "$([ $way = closebutton ] && echo 0 || echo 129)"
    [ ! -s out ] && grep -F 'The unsaved changes were written to C:\RESCUE1.ROC.' err >/dev/null ||
      fail "after $way it printed $(cat out) and $(cat err)"
    is_rescued $way
  done
}

"$2"
