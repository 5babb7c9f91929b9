#!/usr/bin/env bash
# Every C++ file follows .clang-format; lists the files that do not.
set -euo pipefail
cd "$(dirname "$0")/../.."
bad=()
while IFS= read -r f; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done < <(git ls-files '*.cpp' '*.h')
if ((${#bad[@]})); then
  printf 'not formatted (run clang-format -i):\n'; printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "format: every C++ file follows .clang-format"
