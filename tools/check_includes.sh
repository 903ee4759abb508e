#!/usr/bin/env bash
# Includes point down only, as the libraries in CMakeLists.txt do, and only platform/ knows the host system.
set -euo pipefail
cd "$(dirname "$0")/../src"

base='platform|console|core'
declare -A may_include=(
  [platform]='platform'
  [console]='platform|console'
  [core/data]='platform|console|core/data'
  [core/widgets]='platform|console|core/data|core/widgets'
  [core/screens]=$base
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
  # The data know no screen, and nothing lies in core/ outside its three folders.
  grep -rnE '^#include "console/(screen|screen_dump|teletype|keyboard|mouse|field_editor|viewer)\.h"' core/data || true
  find core -maxdepth 1 -type f
  grep -rnE '^#include <.*\.h>' --exclude-dir=platform . || true
)
if [ -n "$strays" ]; then
  printf 'These includes point the wrong way:\n%s\n' "$strays" >&2
  exit 1
fi
