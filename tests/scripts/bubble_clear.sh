#!/usr/bin/env bash
# The hero's words left up over the screens of the day
# (tests/scripts/bubble_clear.txt): the layout check finds the bubble over no
# word or button of the company for sale, the job search or the task list that
# a drag of a long list does not bring clear. The pictures are for looking at
# (VANTOREL_SHOTS_DIR).
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
play_or_end "the hero's words over the screens" tests/scripts/bubble_clear.txt
echo "ok (window): tests/scripts/bubble_clear.txt"
