#!/usr/bin/env bash
# A save folder that cannot be written (here a plain file in its place, which
# stops writes even for root) is told on screen: the banner stands over the
# HUD in its fault colour, with the reason.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
needs_display "the save fault's window run"
printf 'not a folder' >"$work/data"
if ! (cd "$work" && xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --seed 5 --data-dir "$work/data" --config-dir "$work" \
      --script "$root/tests/scripts/save_fault.txt" >"$work/run.log" 2>&1); then
  tail -20 "$work/run.log"; echo "FAILED: the save fault was not told in the window"; exit 1
fi
grep -q "Save failed" "$work/run.log" || { echo "FAILED: no save failed"; exit 1; }
if grep -q "Save Player" "$work/run.log"; then echo "FAILED: a failed save was logged as saved"; exit 1; fi
# The banner's fault colour beside its text.
"$check" "$work/save_fault.png" --pixel 160 110 7A1F1F 16
echo "ok (window): the save fault told over the HUD"
