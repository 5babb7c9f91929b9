#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
# a warnings-as-errors release build, then the whole suite under ASan + UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

bash scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DWIMSELS_WERROR=ON
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DWIMSELS_SANITIZE=ON -DWIMSELS_BENCH=OFF -DWIMSELS_WERROR=ON
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --timeout 300 | tee build-asan/ctest.log

# Further checks that need more than ctest (fuzzers, real-window runs) live beside this file.
for extra in scripts/checks/*.sh; do
  [ -e "$extra" ] || continue
  echo "== $extra"
  bash "$extra"
done

# The suite's figures again, last, so they are not lost above the checks' output.
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' build-asan/ctest.log | tail -1)
total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
failed=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$summary")
echo "tests: $((total - failed)) passed, $failed failed"
