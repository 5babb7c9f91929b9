#!/usr/bin/env bash
# The libraries include only downward, in the order
#   platform <- foundation <- scene, data <- shell <- board <- panels <- modes <- main.cpp
# where scene and data do not see each other, the board's pure rules (board/rules) see
# only foundation, platform/random.h and the error type platform/error.h, and only
# platform includes SDL. Includes are written relative to src/ ("scene/layer.h"), never
# with "../". Fails naming each file and line that breaks this.
#   bash scripts/checks/include-order.sh [ROOT]   (ROOT holds src/; default the repository)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/../.." && pwd)"}
src=$root/src
[[ -d $src ]] || { echo "include-order: no src/ folder under $root"; exit 2; }

# The folders a file of each layer may include from.
allowed_for() {
  case $1 in
    platform/*) echo "platform" ;;
    foundation/*) echo "platform foundation" ;;
    scene/*) echo "platform foundation scene" ;;
    data/*) echo "platform foundation data" ;;
    shell/*) echo "platform foundation scene data shell" ;;
    board/rules/*) echo "rules" ;;
    board/*) echo "platform foundation scene data shell board" ;;
    panels/*) echo "platform foundation scene data shell board panels" ;;
    modes/*) echo "platform foundation scene data shell board panels modes" ;;
    main.cpp) echo "platform foundation scene data shell board panels modes" ;;
    *) echo "" ;;
  esac
}

problems=()
while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  allowed=$(allowed_for "$rel")
  if [[ -z $allowed ]]; then
    problems+=("src/$rel: lies in no layer of the include order")
    continue
  fi
  while IFS= read -r hit; do
    line=${hit%%:*}
    text=${hit#*:}
    where="src/$rel:$line"
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*[\<\"](SDL[^\>\"]*)[\>\"] ]]; then
      [[ $rel == platform/* ]] || problems+=("$where: includes ${BASH_REMATCH[1]}; only src/platform may include SDL")
      continue
    fi
    [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    inc=${BASH_REMATCH[1]}
    if [[ $inc == *../* || $inc == ./* ]]; then
      problems+=("$where: includes \"$inc\"; write includes relative to src/")
      continue
    fi
    if [[ $inc != */* ]]; then
      problems+=("$where: includes \"$inc\" without its folder; write includes relative to src/")
      continue
    fi
    top=${inc%%/*}
    if [[ $allowed == rules ]]; then
      case $inc in
        board/rules/* | foundation/* | platform/random.h | platform/error.h) ;;
        *) problems+=("$where: includes \"$inc\"; board/rules may include only board/rules, foundation, platform/random.h and platform/error.h") ;;
      esac
      continue
    fi
    if [[ " $allowed " != *" $top "* ]]; then
      problems+=("$where: includes \"$inc\"; ${rel%%/*} may include only: $allowed")
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ((${#problems[@]})); then
  echo "include-order: ${#problems[@]} include(s) against the layer order:"
  printf '  %s\n' "${problems[@]}"
  exit 1
fi
echo "include-order: every include in src/ follows the layer order"
