#!/usr/bin/env bash
# End-to-end runs of the real binary: every scenario script headless, then in a
# window under a virtual display with Mesa's software renderer, and a
# screenshot of the title menu that must show the menu.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
bin=${VANTOREL_BIN:-build/asan/vantorel}
check=${VANTOREL_PNGCHECK:-build/asan/tools/pngcheck/pngcheck}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each scenario runs in a folder of its own, which also takes the pictures it asks for.
run_scenarios() {
  local mode=$1; shift
  for s in tests/scenarios/*.txt; do
    # The first session is played in the window by the optimised build (first_session.sh).
    if [ "$mode" = window ] && [ "$(basename "$s")" = first_session.txt ]; then continue; fi
    local dir="$work/$mode-$(basename "$s" .txt)"
    mkdir -p "$dir"
    local opts=(--headless)
    [ "$mode" = headless ] || opts=(--frame-times "$dir/frames.txt")
    # A fixed seed: the same run each time, whatever the machine.
    if ! (cd "$dir" && "$@" "$root/$bin" "${opts[@]}" --seed 11 --script "$root/$s" --data-dir "$dir") >"$dir.log" 2>&1; then
      echo "FAILED ($mode): $s"; tail -20 "$dir.log"; return 1
    fi
    echo "ok ($mode): $s"
  done
}

run_scenarios headless env

if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run not installed: window runs skipped"
  exit 0
fi
export LIBGL_ALWAYS_SOFTWARE=1
# Mesa and the X libraries keep some allocations for the process's life.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
xvfb=(xvfb-run -a -s "-screen 0 1280x720x24")

mkdir -p "$work/title"
"${xvfb[@]}" "$bin" --seconds 2 --screenshot "$work/title.png" --data-dir "$work/title" >"$work/title.log" 2>&1 || {
  echo "FAILED: the window did not run"; tail -20 "$work/title.log"; exit 1; }
# The menu's buttons stand where the title menu's scene data puts them (New game, Settings).
"$check" "$work/title.png" --min-colors 32 --pixel 640 380 2E3A59 16 --pixel 640 480 2E3A59 16

run_scenarios window "${xvfb[@]}"

