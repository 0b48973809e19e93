# Sourced by the window checks under tests/scripts, from the checkout's top:
# the game and pngcheck to use, a scratch folder removed on exit (also the
# game's data folder and where its pictures land), and a run of one script in
# a window under a virtual display with Mesa's software renderer. With
# VANTOREL_SHOTS_DIR set the pictures are kept there, to be looked at.
#   needs_display WHAT     ends the check, passed, when there is no virtual display
#   play_in_window SCRIPT  plays it with seed 5; false (the log's end shown) when it fails
#   play_late_game SCRIPT WHAT  the save fixtures' late-game player (past the first
#                          launch) plays it; the check ends, failed, when it does not play
root=$(pwd)
bin=$(realpath "${VANTOREL_BIN:-build/asan/vantorel}")
check=$(realpath "${VANTOREL_PNGCHECK:-build/asan/tools/pngcheck/pngcheck}")

needs_display() {
  if ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run not installed: $1 is skipped"
    exit 0
  fi
}

work=$(mktemp -d)
keep_pictures() {
  if [ -n "${VANTOREL_SHOTS_DIR:-}" ]; then mkdir -p "$VANTOREL_SHOTS_DIR" && cp "$work"/*.png "$VANTOREL_SHOTS_DIR"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap keep_pictures EXIT
export LIBGL_ALWAYS_SOFTWARE=1
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"

play_in_window() {
  if ! (cd "$work" && xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --seed 5 --data-dir "$work" \
        --script "$root/$1" >"$work/run.log" 2>&1); then
    tail -20 "$work/run.log"
    return 1
  fi
}

play_late_game() {
  cp "$root/tests/fixtures/save/player.fun" "$work/"
  printf '{"format": 1, "entries": [{"key": "firstLaunch", "type": "int", "value": 1}]}\n' >"$work/settings.json"
  play_in_window "$1" || { echo "FAILED: $2 did not play"; exit 1; }
}
