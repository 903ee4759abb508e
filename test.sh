#!/usr/bin/env bash
# Builds Gorvan and runs all its tests. The options are ctest's: ./test.sh -R cipw
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
. "$root/tools/setup.sh"

need "${build_packages[@]}" "${test_packages[@]}"
configure build/release -DGORVAN_WERROR="${CI:-OFF}"
build_and_test build/release "$@"
