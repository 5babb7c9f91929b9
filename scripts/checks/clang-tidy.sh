#!/usr/bin/env bash
# clang-tidy over every source file of src/ with the checks named in .clang-tidy, the
# files in parallel. Fails listing each finding. Uses the compile commands of a build
# (TIDY_BUILD, default build-release; configured afresh when it has none).
#   bash scripts/checks/clang-tidy.sh [FILE...]   (default: every .cpp under src/)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${TIDY_BUILD:-build-release}
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)

# Files left out for now, each with the date and the reason.
excluded=(
)

if [[ ! -f $build/compile_commands.json ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWIMSELS_BENCH=OFF >/dev/null
fi

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(find src -name '*.cpp' | sort)
fi
keep=()
for f in "${files[@]}"; do
  skip=0
  for x in "${excluded[@]}"; do [[ $f == "$x" ]] && skip=1; done
  ((skip)) || keep+=("$f")
done
# A file the build does not know yet (added since it was configured) needs a fresh
# configure, or clang-tidy would guess its flags.
for f in "${keep[@]}"; do
  if ! grep -q "\"file\": \"$(pwd)/$f\"" "$build/compile_commands.json"; then
    cmake -S . -B "$build" >/dev/null
    break
  fi
done

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# GCC-only warning options in the compile commands mean nothing to clang.
printf '%s\0' "${keep[@]}" |
  xargs -0 -P "$(nproc)" -n 1 "$tidy" -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option \
    >"$log" 2>/dev/null || true

findings=$(grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' "$log" | sed "s|^$(pwd)/||" | sort -u || true)
if [[ -n $findings ]]; then
  echo "clang-tidy: $(wc -l <<<"$findings") finding(s) in ${#keep[@]} files:"
  sed 's/^/  /' <<<"$findings"
  exit 1
fi
echo "clang-tidy: ${#keep[@]} files clean (checks in .clang-tidy)"
