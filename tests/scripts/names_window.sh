#!/usr/bin/env bash
# A name in Hebrew, Chinese and with an emoji, played in a window under a
# virtual display (tests/scripts/names_window.txt): every letter is drawn from
# a typeface that has it, none as "?", and the pictures show the name where
# the game shows it (kept with VANTOREL_SHOTS_DIR, to be looked at).
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
play_or_end "the names' tour" tests/scripts/names_window.txt
failed=0
grep -q "letters the UI typeface lacks come from" "$work/run.log" ||
  { echo "FAILED: no installed typeface was used for the letters the UI typeface lacks"; failed=1; }
if grep "no installed typeface has" "$work/run.log"; then
  echo "FAILED: a letter of the name is drawn as ?"; failed=1
fi
for shot in name_entry intro_line character; do
  "$check" "$work/$shot.png" --min-colors 8 || { echo "FAILED: $shot.png is blank"; failed=1; }
done
[ "$failed" = 0 ] || exit 1
echo "ok (window): a Hebrew, Chinese and emoji name drawn in the name field, the greeting and the character screen"
