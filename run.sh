#!/usr/bin/env bash
# Builds Gorvan if need be, installs it into home/ and starts it. The options are the launcher's: try -?
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
. "$root/tools/setup.sh"

need "${build_packages[@]}"
build=$root/build/release
[ -f "$build/build.ninja" ] || configure build/release
cmake --build "$build" --target suite | { grep --line-buffered -vE 'no work to do|Re-checking globbed' || true; } >&2

stamp=$root/home/.installed
if [ ! -x "$root/home/gorvan" ] || [ ! -f "$stamp" ] ||
   [ -n "$(find "$build/gorvan" "$build/data/home" -newer "$stamp")" ]; then
  cmake --install "$build" --prefix "$root/home" >/dev/null
  touch "$stamp"
fi
exec "$root/home/gorvan" "$@"
