#!/usr/bin/env bash
# Builds the libFuzzer targets of the data-file readers with clang (ASan + UBSan) and
# runs each (every fuzz_* program, among them the whole data folder) for a bounded
# time, starting from well-formed inputs. Fails on the first crash, leak, sanitizer
# report or broken invariant; the input that caused it is kept in build-fuzz/artifacts/
# (turn it into a regression test in tests/data).
#   FUZZ_SECONDS=20 (per target)   FUZZ_BUILD=build-fuzz
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${FUZZ_SECONDS:-20}
build=${FUZZ_BUILD:-build-fuzz}
cc=$(command -v clang-14 || command -v clang)
cxx=$(command -v clang++-14 || command -v clang++)

CC=$cc CXX=$cxx cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

corpus=$build/corpus
artifacts=$build/artifacts
logs=$build/logs
mkdir -p "$artifacts" "$logs"
"$build/seed_corpus" "$corpus"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The fuzzers are independent: they run side by side, each for its own time.
names=()
pids=()
for target in "$build"/fuzz_*; do
  [[ -f $target && -x $target ]] || continue
  name=$(basename "$target")
  mkdir -p "$corpus/$name"
  echo "== $name (${seconds}s)"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$artifacts/$name-" "$corpus/$name" >"$logs/$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if ! wait "${pids[$i]}"; then
    echo "FAILED: $name (log: $logs/$name.log)"
    tail -n 40 "$logs/$name.log"
    status=1
  else
    echo "$name: $(grep -E "^#[0-9]+.*DONE" "$logs/$name.log" | tail -n 1 || true)"
  fi
done
exit $status
