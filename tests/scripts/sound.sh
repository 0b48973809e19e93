#!/usr/bin/env bash
# The game heard in a window: SDL's disk audio driver writes what the game
# played to a file, and the game's log gives when each clip began on that
# file's clock. Music on the title menu, a click on a button press, sound on
# a work day's move and at the level's end; then silence with the sound level
# at 0, though the same clips start.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
needs_display "the sound check"
levels=$(realpath "${VANTOREL_AUDIOLEVELS:-build/asan/tools/audiolevels/audiolevels}")
export SDL_AUDIODRIVER=disk

settings() {
  printf '{"format": 1, "entries": [{"key": "firstLaunch", "type": "int", "value": 1}, {"key": "firstLaunchGame", "type": "int", "value": 1}, {"key": "soundLevel", "type": "float", "value": %s}]}\n' "$1" >"$work/settings.json"
}
# Seconds into the capture at which the Nth start of a clip matching $1 sounded.
started() {
  grep -E "Audio: '$1' at " "$work/run.log" | sed -n "${2:-1}p" | sed -E 's/.* at ([0-9.]+) s.*/\1/'
}
need() {
  [ -n "$2" ] || { echo "FAILED: $1 never sounded"; grep -E "Audio|Script: move" "$work/run.log" | head -40; exit 1; }
}
plus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a + b }'; }

cp "$root/tests/fixtures/save/player.fun" "$work/"
settings 0.8
export SDL_DISKAUDIOFILE="$work/day.raw"
play_in_window tests/scripts/sound.txt || { echo "FAILED: the sound scenario did not play"; exit 1; }
grep -q "Audio: disk device open" "$work/run.log" || { echo "FAILED: no sound device was opened"; exit 1; }

music=$(started menu_theme); need "the title menu's music" "$music"
# The fourth click is the city's "next day" button, pressed with the menu's music gone.
click=$(started click 4); need "a click in the city" "$click"
move=$(grep -E "Script: move 1 at audio" "$work/run.log" | sed -E 's/.* at audio ([0-9.]+) s.*/\1/' | head -1)
need "a move of the work day" "$move"
burst=$(started 'strippedExplosion|star_[0-9]|block_destroy|destroy_[0-9]|explosion|colorBombExpl')
need "a sound made by a match" "$burst"
done_=$(started 'complete_[0-9]'); need "the level's end" "$done_"
"$levels" "$work/day.raw" \
  --loud "$(plus "$music" 0.5)" 1 \
  --quiet "$(plus "$click" -0.4)" 0.35 --loud "$click" 0.04 \
  --loud "$move" 0.5 --loud "$burst" 0.2 \
  --loud "$done_" 0.6 || { echo "FAILED: the game was silent where a player hears it"; exit 1; }
grep -qE "Audio: [1-9][0-9]* blocks mixed, 0 on the game's thread" "$work/run.log" ||
  { echo "FAILED: sound was mixed on the game's thread (or not at all)"; grep "blocks mixed" "$work/run.log"; exit 1; }
echo "ok (window): music, a click, a move, a match's sound and the level's end are heard"

# Sound level 0: the menu's music and the clicks start, and nothing is heard.
settings 0
export SDL_DISKAUDIOFILE="$work/muted.raw"
play_in_window tests/scripts/sound_muted.txt || { echo "FAILED: the muted scenario did not play"; exit 1; }
need "the muted menu's music" "$(started menu_theme)"
need "the muted click" "$(started click)"
"$levels" "$work/muted.raw" --quiet 0 3.5 || { echo "FAILED: sound at sound level 0"; exit 1; }
echo "ok (window): sound level 0 is silent"
