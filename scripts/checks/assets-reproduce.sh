#!/usr/bin/env bash
# Regenerates every asset into a temporary folder and compares it with the committed
# files: pictures and the on-disk text files byte for byte, sounds by presence and, for
# the Ogg and WAV files, by size within 1% (the encoders need not be bit-exact).
# Fails listing every file that differs or is missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bash scripts/generate-assets.sh "$tmp" >/dev/null

status=0
differ() { echo "differs: $1"; status=1; }
while IFS= read -r -d '' file; do
  rel=${file#assets/}
  new=$tmp/$rel
  case $rel in
    disk/Data/*) continue ;;  # made by the puzzle tool, enciphered with a fresh table
  esac
  if [ ! -f "$new" ]; then
    differ "$rel (not regenerated)"
    continue
  fi
  case $rel in
    *.ogg|*.wav)
      old_size=$(stat -c %s "$file")
      new_size=$(stat -c %s "$new")
      if [ $(( (old_size - new_size) * 100 )) -gt "$old_size" ] || [ $(( (new_size - old_size) * 100 )) -gt "$old_size" ]; then
        differ "$rel (size $old_size, regenerated $new_size)"
      fi ;;
    *)
      cmp -s "$file" "$new" || differ "$rel" ;;
  esac
done < <(find assets/embedded assets/disk -type f -print0 | sort -z)

if [ $status -eq 0 ]; then
  echo "assets-reproduce: every committed asset was reproduced"
fi
# Every looping effect and music track must join its start without an audible seam.
build-tools/tools/audiogen/audiogen --check-loops >/dev/null || { echo "audio loop seams: failed"; status=1; }
exit $status
