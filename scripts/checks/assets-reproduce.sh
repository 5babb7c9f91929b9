#!/usr/bin/env bash
# Regenerates every asset into a temporary folder and compares it with the committed
# files. Pictures and the on-disk text files, whose bytes our own code writes, must be
# identical. Sounds are compared by their decoded content (audiogen --compare: same
# format, length within 3% + 10 ms, levels within 1.5-2 dB, loudness envelope within
# 1 dB), because the Vorbis encoder and the speech synthesiser of another point release
# may write other bytes for the same sound. Fails listing every file that differs or is
# missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bash scripts/generate-assets.sh "$tmp" >/dev/null
audiogen=build-tools/tools/audiogen/audiogen

status=0
differ() { echo "differs: $1"; status=1; }

# The comparison itself must tell sounds apart: two different words, and a cut copy.
voices=assets/embedded/Sfx/Voices
head -c 20000 "$voices/Voice_GameOver.wav" >"$tmp/cut.wav"
for pair in "$voices/Voice_Wimsel.wav $voices/Voice_Wimsels.wav" "$voices/Voice_GameOver.wav $tmp/cut.wav"; do
  # shellcheck disable=SC2086
  if "$audiogen" --compare $pair >/dev/null; then
    differ "the sound comparison finds no difference between $pair"
  fi
done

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
      if ! verdict=$("$audiogen" --compare "$file" "$new"); then
        differ "$rel ($verdict)"
      fi ;;
    *)
      cmp -s "$file" "$new" || differ "$rel" ;;
  esac
done < <(find assets/embedded assets/disk -type f -print0 | sort -z)

if [ $status -eq 0 ]; then
  echo "assets-reproduce: every committed asset was reproduced"
fi
# Every looping effect and music track must join its start without an audible seam.
"$audiogen" --check-loops >/dev/null || { echo "audio loop seams: failed"; status=1; }
exit $status
