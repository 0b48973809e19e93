#!/usr/bin/env bash
# The work day's HUD in a window under a virtual display: the late-game player
# of the save fixtures, with three bombs in stock, plays
# tests/scripts/work_day_hud.txt. The night's bubble is up beside the board,
# whose top rows stay in sight; the armed bomb wears its gold face while the
# other buttons are dimmed; the score bar shows its dark track, and the first
# star's mark lights once the score reaches it while the second stays grey.
# The skip shows the window's stand-in advert: closed early the level goes on
# (its third star still grey); watched to the end the level is won.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
needs_display "the work day's HUD window run"
late_game_player ', {"key": "Bomb", "type": "int", "value": 3}'
play_in_window tests/scripts/work_day_hud.txt || { echo "FAILED: the work day did not play"; exit 1; }

# Bubble up right of the board; the board's top rows show their items.
"$check" "$work/hud_start.png" --pixel 1065 550 222A3D 8 --hues 420 150 845 290 4
# Disarmed: the bomb and the moves button alike; armed: gold, the moves button dimmed.
"$check" "$work/hud_start.png" --pixel 600 640 2E3A59 8 --pixel 450 640 2E3A59 8
"$check" "$work/hud_armed.png" --pixel 600 640 E8B53A 16 --pixel 450 640 121724 12
"$check" "$work/hud_played.png" --pixel 600 640 2E3A59 8 --pixel 450 640 2E3A59 8
# The bar's track, its marks unlit at the start; after the moves the first mark is lit.
"$check" "$work/hud_start.png" --pixel 780 115 141A2C 8 --pixel 589 115 6B6F80 16 --pixel 688 115 6B6F80 16
"$check" "$work/hud_played.png" --pixel 780 115 141A2C 8 --pixel 589 115 FFD34E 24 --pixel 688 115 6B6F80 16
# The advert over the screen; closed, the third star unlit; watched, lit.
"$check" "$work/hud_advert.png" --pixel 640 300 E8B53A 8
"$check" "$work/hud_advert_closed.png" --pixel 1163 318 687A9E 16 --hues 420 150 845 290 4
"$check" "$work/hud_advert_watched.png" --pixel 1163 318 FFD34E 24
echo "ok (window): the work day's bubble, boosters, score bar and the skip's advert"
