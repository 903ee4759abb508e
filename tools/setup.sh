# What run.sh, test.sh and .ci/run share. Sourced, with `root` set to the project's folder.

build_packages=(g++ cmake ninja-build pkg-config libsdl2-dev libx11-dev libncurses-dev libfreetype-dev
                fonts-terminus-otb fonts-dejavu-core)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev gnumeric tmux xvfb xauth xdotool x11-apps
               x11-xkb-utils x11-xserver-utils xterm)

# need PACKAGE...: installs the Debian packages that are missing.
need() {
  if ! command -v apt-get >/dev/null; then
    [ -d "$root/build" ] || echo "Gorvan needs this system's equivalents of the Debian packages $*" >&2
    return
  fi
  local installed package missing=() sudo=()
  installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
  for package; do
    grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Please have these packages installed: ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# configure FOLDER [CMAKE OPTION...]
configure() {
  cmake -S "$root" -B "$root/$1" -G Ninja --log-level=WARNING "${@:2}" >/dev/null
}

# build_and_test FOLDER [CTEST OPTION...]
build_and_test() {
  cmake --build "$root/$1"
  ctest --test-dir "$root/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
