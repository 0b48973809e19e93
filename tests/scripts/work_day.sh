#!/usr/bin/env bash
# The work day seen in a window under a virtual display: the late-game player
# of the save fixtures plays tests/scripts/work_day.txt, and the board's area
# of the screenshot must show items of many colours (not a plain background).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
bin=$(realpath "${VANTOREL_BIN:-build/asan/vantorel}")
check=$(realpath "${VANTOREL_PNGCHECK:-build/asan/tools/pngcheck/pngcheck}")
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run not installed: the work day's window run is skipped"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/tests/fixtures/save/player.fun" "$work/"
printf '{"format": 1, "entries": [{"key": "firstLaunch", "type": "int", "value": 1}]}\n' >"$work/settings.json"
export LIBGL_ALWAYS_SOFTWARE=1
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
if ! (cd "$work" && xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --seed 5 --data-dir "$work" \
      --script "$root/tests/scripts/work_day.txt" >"$work/run.log" 2>&1); then
  echo "FAILED: the work day did not play"; tail -20 "$work/run.log"; exit 1
fi
# The lower rows of the board (the upper ones may lie under a notice of the night).
"$check" "$work/work_day_board.png" --hues 430 300 850 560 4
echo "ok (window): the work day's board"
