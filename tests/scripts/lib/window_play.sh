# Sourced by the window checks under tests/scripts, from the checkout's top:
# the game and pngcheck to use, a scratch folder removed on exit (also the
# game's data folder and where its pictures land), and a run of one script in
# a window under a virtual display with Mesa's software renderer. With
# VANTOREL_SHOTS_DIR set the pictures are kept there, to be looked at.
#   needs_display WHAT     ends the check, passed, when there is no virtual display
#   play_in_window SCRIPT [WHAT]  plays it with seed 5; false (the log's end shown) when it
#                          fails, or with WHAT the check ends there, "FAILED: WHAT"
#   play_or_end WHAT SCRIPT  both: passes without a display, ends the check failed when the play fails
#   late_game_player [ENTRIES]  the save fixtures' player to continue, past the first launch;
#                          ENTRIES: more settings entries (JSON objects, comma-led)
#   play_late_game SCRIPT WHAT  that player plays it; the check ends, failed, when it does not play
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
    if [ -n "${2:-}" ]; then echo "FAILED: $2"; exit 1; fi
    return 1
  fi
}

late_game_player() {
  cp "$root/tests/fixtures/save/player.fun" "$work/"
  printf '{"format": 1, "entries": [{"key": "firstLaunch", "type": "int", "value": 1}%s]}\n' "${1:-}" >"$work/settings.json"
}

play_late_game() {
  late_game_player
  play_in_window "$1" "$2 did not play"
}

play_or_end() {
  needs_display "$1"
  play_in_window "$2" || { echo "FAILED: $1 did not play"; exit 1; }
}
