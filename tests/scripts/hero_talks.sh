#!/usr/bin/env bash
# The hero seen talking in a window (tests/scripts/hero_talks.txt): while the
# intro's bubble types on the city map, the hero's area of the screen changes
# over the frames.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
needs_display "the hero's talking"
play_in_window tests/scripts/hero_talks.txt || { echo "FAILED: the intro did not play"; exit 1; }
# Where the camera, at rest over the hero, shows the hero on the 1280 x 720 screen.
hero="650 320 740 420"  # above the road, where cars pass
changes=""
for i in 1 2 3 4 5 6 7 8 9; do
  if "$check" "$work/talk_$((i - 1)).png" --differs "$work/talk_$i.png" $hero >/dev/null 2>&1; then changes+="#"; else changes+="."; fi
done
# A turn may pause at its end for a frame; a still hero changes in none.
if [ "$(tr -cd '#' <<<"$changes" | wc -c)" -lt 3 ]; then
  echo "FAILED: the hero's area hardly changed while the bubble types (frame to frame: $changes)"
  exit 1
fi
echo "ok (window): the hero talks while the bubble types"
