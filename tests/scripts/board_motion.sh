#!/usr/bin/env bash
# The board's motion seen in a window (tests/scripts/board_motion.txt):
# - while the board rests and hints a move, exactly three cells change over
#   the frames (the hinted items pulse) and every other cell stays still;
# - the items of a row of three change over the frames between the match and
#   their removal (they burst and shrink), not only when they vanish;
# - the items that refill the board show from its top edge on: the strip
#   between the counters and the field stays as it was.
set -euo pipefail
cd "$(dirname "$0")/../.."
# Frames a tenth of a second apart would see a burst start and end: the
# optimised build keeps them close, as a player's machine does.
VANTOREL_BIN=${VANTOREL_BIN:-build/release/vantorel}
. tests/scripts/lib/window_play.sh
needs_display "the board's motion"
play_late_game tests/scripts/board_motion.txt "the board's motion"

# The board's 9 x 9 cells on the 1280 x 720 screen.
grid="418 148 843 572 9 9"
# Each frame against the one before: the union of the cells that changed.
union=""
prev="$work/rest.png"
for shot in "$work"/hint_*.png; do
  map=$("$check" "$prev" --changed-cells "$shot" $grid -1 | grep -E '^[#.]+$' | tr -d '\n')
  if [ -z "$union" ]; then union=$map; else
    union=$(paste <(fold -w1 <<<"$union") <(fold -w1 <<<"$map") | awk '{ printf "%s", ($1 == "#" || $2 == "#") ? "#" : "." }')
  fi
  prev=$shot
done
changed=$(tr -cd '#' <<<"$union" | wc -c)
if [ "$changed" -ne 3 ]; then
  echo "FAILED: while the board hints, $changed cells changed over the frames, want the 3 hinted ones:"
  fold -w9 <<<"$union"
  exit 1
fi
echo "ok (window): the hint moves three cells and no other"

# The apple at the left of the row of three. The match is the first frame its
# cell changes (the burst and the score come up); a still item would then sit
# unchanged until it vanishes, a bursting one changes in each of the three
# frames after.
cell="420 386 463 429"
shots=("$work"/match_*.png)
changes=""
for ((i = 1; i < ${#shots[@]}; i++)); do
  if "$check" "${shots[i - 1]}" --differs "${shots[i]}" $cell >/dev/null 2>&1; then changes+="#"; else changes+="."; fi
done
after=${changes#*#}
if [ "$after" = "$changes" ] || [ "${after:0:3}" != "###" ]; then
  echo "FAILED: the matched item's cell did not change over the frames after the match (frame to frame: $changes)"
  exit 1
fi
echo "ok (window): a matched item moves before it is removed (frame to frame: $changes)"

# Between the score's bar and the field's frame.
strip="418 127 843 141"
for shot in "$work"/match_*.png; do
  if ! "$check" "$work/rest.png" --same "$shot" $strip >/dev/null 2>&1; then
    echo "FAILED: something of the board is drawn above its field in $(basename "$shot")"
    exit 1
  fi
done
echo "ok (window): the refill drops in from the field's top edge"
