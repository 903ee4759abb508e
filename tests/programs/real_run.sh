#!/usr/bin/env bash
# real_run.sh BUILD-FOLDER nowhere|terminal|window
# Installs the suite, moves the folder, and works the real executables from outside.
set -euo pipefail
unset DISPLAY WAYLAND_DISPLAY TMUX "${!GORVAN_@}"
export ASAN_OPTIONS=detect_leaks=0  # the display libraries keep some memory to the end

work=$(mktemp -d)
tmux() { command tmux -u -f /dev/null -S "$work/tmux" "$@"; }
trap 'tmux kill-server 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/home"
cd "$work"

fail() {
  echo "FAILED: $*" >&2
  tmux capture-pane -p >&2 2>/dev/null || true
  exit 1
}

eventually() {
  for _ in $(seq 300); do
    if "$@"; then return; fi
    sleep 0.1
  done
  fail "$*"
}

nowhere() {
  local code=0
  home/gorvan '-?' </dev/null | grep 'USAGE: gorvan' >/dev/null || fail 'no usage text'
  home/brenlo </dev/null >out 2>&1 || code=$?
  [ "$code $(wc -l <out)" = '4 1' ] || fail "without a display or a terminal: exit code $code, $(cat out)"
}

shows() { tmux capture-pane -p | grep -F -- "$1" >/dev/null; }

# press KEY... TEXT: presses the keys, then waits until the screen shows the text.
press() {
  tmux send-keys "${@:1:$#-1}"
  eventually shows "${!#}"
}

enter() {
  tmux send-keys "$1" Enter
  eventually eval "! shows 'Gorvan Program Menu' && shows '$2'"
}
leave_tool() { press Escape 'Gorvan Program Menu'; }
leave_program() { press Escape 'Thank you' && press Space 'Gorvan Program Menu'; }

terminal() {
  tmux new-session -d -x 80 -y 24 'LC_ALL=C PS1="$ " SHELL=/bin/sh sh'
  press 'modes=$(stty -g); home/gorvan; echo "ended with $?"' Enter 'Set System Defaults'
  press Escape 'Thank you for using Gorvan.'
  press Space '╔═════'
  press D Enter 'to return to Gorvan'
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

  press 'clear; home/tessik; echo "ended with $?"' Enter 'Gorvan Data Handling Module'
  press C-c 'ended with 130'
  press '[ "$(stty -g)" = "$modes" ] && echo "the terminal is" restored' Enter 'the terminal is restored'
}

# The plot's background covers most of the window, in a blue that no text screen has: 161 of 255.
shows_plot() { [ "$(xwd -root -silent | LC_ALL=C tr -cd '\241' | wc -c)" -gt 250000 ]; }

window() {
  Xvfb -displayfd 3 -screen 0 640x480x24 3>display 2>/dev/null &
  eventually test -s display
  export DISPLAY=:$(cat display)
  home/gorvan </dev/null &
  local suite=$!
  eventually xdotool search --onlyvisible --name Gorvan >/dev/null
  xdotool mousemove 320 240 sleep 1
  keys() { xdotool key --delay 200 "$@"; }

  keys Escape space 3 Return           # past the configuration and the notice into Brenlo
  keys g Return Return Return          # get EXAMPLE.ROC
  keys 2 Return Down Return y          # the alkali-silica diagram
  eventually shows_plot
  keys n p s Return t Return           # into T.PIC
  eventually test -s home/T.PIC
  keys Escape Escape space Escape
  eventually eval "! kill -0 $suite 2>/dev/null"
  wait "$suite" || fail "exit code $?"
}

"$2"
