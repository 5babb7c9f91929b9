#!/usr/bin/env bash
# The include-order check itself: in a small temporary tree, each planted include
# against the order must fail naming its file, and each allowed one must pass.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# file | include line | pass or fail
cases=(
  'shell/a.cpp|#include "modes/main_menu_screen.h"|fail'
  'shell/a.cpp|#include "board/grid.h"|fail'
  'scene/a.cpp|#include "data/options.h"|fail'
  'data/a.cpp|#include "scene/layer.h"|fail'
  'foundation/a.cpp|#include "scene/layer.h"|fail'
  'platform/a.cpp|#include "foundation/matrix.h"|fail'
  'board/rules/a.cpp|#include "scene/layer.h"|fail'
  'board/rules/a.cpp|#include "shell/framework.h"|fail'
  'board/rules/a.cpp|#include "board/grid.h"|fail'
  'board/rules/a.cpp|#include "platform/graphics.h"|fail'
  'board/a.cpp|#include "panels/menu_panel.h"|fail'
  'panels/a.h|#include "modes/panel_host.h"|fail'
  'shell/a.cpp|#include <SDL.h>|fail'
  'scene/a.cpp|#  include <SDL2/SDL_video.h>|fail'
  'modes/a.cpp|#include "../shell/framework.h"|fail'
  'modes/a.cpp|#include "panel_host.h"|fail'
  'tools/a.cpp|#include "shell/framework.h"|fail'
  'platform/a.cpp|#include <SDL.h>|pass'
  'scene/a.cpp|#include "foundation/matrix.h"|pass'
  'shell/a.cpp|#include "data/options.h"|pass'
  'board/rules/a.cpp|#include "platform/random.h"|pass'
  'board/rules/a.cpp|#include "foundation/is_null.h"|pass'
  'board/a.cpp|#include "board/rules/cell_grid.h"|pass'
  'modes/a.cpp|#include "panels/menu_panel.h"|pass'
  'main.cpp|#include "modes/main_menu_screen.h"|pass'
  'shell/a.cpp|#include <vector>|pass'
)

failures=0
for c in "${cases[@]}"; do
  IFS='|' read -r file line expect <<<"$c"
  rm -rf "$tmp/src"
  mkdir -p "$tmp/src/$(dirname "$file")"
  printf '// planted\n%s\n' "$line" >"$tmp/src/$file"
  if out=$(bash "$here/include-order.sh" "$tmp" 2>&1); then got=pass; else got=fail; fi
  if [[ $got != "$expect" ]]; then
    echo "include-order-test: src/$file with '$line': expected $expect, got $got"
    echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
  elif [[ $got == fail && $out != *"src/$file:"* && $out != *"src/$file: lies"* ]]; then
    echo "include-order-test: src/$file with '$line' failed without naming the file:"
    echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
done
if ((failures)); then
  echo "include-order-test: $failures of ${#cases[@]} cases wrong"
  exit 1
fi
echo "include-order-test: all ${#cases[@]} planted and allowed includes judged right"
