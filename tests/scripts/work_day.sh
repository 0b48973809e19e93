#!/usr/bin/env bash
# The work day seen in a window under a virtual display: the late-game player
# of the save fixtures plays tests/scripts/work_day.txt, and the board's area
# of the screenshot must show items of many colours (not a plain background).
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
needs_display "the work day's window run"
play_late_game tests/scripts/work_day.txt "the work day"
# The lower rows of the board (the upper ones may lie under a notice of the night).
"$check" "$work/work_day_board.png" --hues 430 300 850 560 4
echo "ok (window): the work day's board"
