#!/usr/bin/env bash
# The work day's targets and ending seen in a window under a virtual display,
# each a fresh copy of the late-game player of the save fixtures:
# - a fruit level and a collect level show an icon per target beside the board
#   whose count is the level's live target after moves played by drags, and
#   the pictures hold the icons' colours in the targets' panel;
# - a collect level played to its end shows its score, stars and pay on a
#   dark box;
# - a level against time left alone runs out and is told as lost.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
needs_display "the work day's targets window run"
fresh_player() {
  cp "$root/tests/fixtures/save/player.fun" "$work/"
  printf '{"format": 1, "entries": [{"key": "firstLaunch", "type": "int", "value": 1}]}\n' >"$work/settings.json"
}
for level in ingredient collect; do
  fresh_player
  play_in_window "tests/scripts/work_targets_$level.txt" || { echo "FAILED: the $level level's targets"; exit 1; }
  grep -h "targets:" "$work/run.log" | sed "s/^/  $level /" || true
  # The targets' panel left of the board: the icons' pictures, not a plain panel.
  "$check" "$work/${level}_moves.png" --hues 40 150 340 300 2
done
# The closing banner stands on a dark box over the light board (its lines are
# checked by the scripts' expect-text).
"$check" "$work/collect_end.png" --pixel 395 300 0F1628 24
fresh_player
play_in_window tests/scripts/work_lost_on_time.txt || { echo "FAILED: the lost level's texts"; exit 1; }
"$check" "$work/lost_banner.png" --pixel 395 300 0F1628 24
echo "ok (window): the work day's target icons, the level's result and a loss told as one"
