#!/usr/bin/env bash
# Includes point down only, as the libraries in CMakeLists.txt do, and only platform/ knows the host system.
set -euo pipefail
cd "$(dirname "$0")/../src"

base='platform|console|core'
declare -A may_include=(
  [platform]='platform'
  [console]='platform|console'
  [core]=$base
  [plot]="$base|plot"
  [editor]="$base|editor"
  [discrim]="$base|plot|discrim"
  [cipw]="$base|plot|cipw"
  [models]="$base|plot|models"
  [normplots]="$base|plot|discrim|normplots"
  [launcher]="$base|normplots|models|launcher"
)

strays=$(
  for folder in "${!may_include[@]}"; do
    grep -rn '^#include ".*/' "$folder" | grep -vE "\"(${may_include[$folder]})/" || true
  done
  grep -rnE '^#include <.*\.h>' --exclude-dir=platform . || true
)
if [ -n "$strays" ]; then
  printf 'These includes point the wrong way:\n%s\n' "$strays" >&2
  exit 1
fi
