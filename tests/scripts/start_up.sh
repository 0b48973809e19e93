#!/usr/bin/env bash
# The window's start as a player sees it: with --seconds 0 the game quits
# after its first frame, and --trace-start prints when each step ended. The
# window is made while the scene loads, the GL driver is loaded on a thread
# before the window needs it, a software renderer asked for has its heap made
# before the window, the shaders are warmed up before the first frame even
# when the scene was there first, the first frame comes only after both,
# and that first frame already shows the whole title menu. No process is forked once
# the game's first thread runs (a fork then can leave the child on a lock).
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
needs_display "the start-up check"

if ! (cd "$work" && xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --seconds 0 --seed 5 --data-dir "$work" \
        --trace-start --screenshot "$work/first.png" >"$work/trace.txt" 2>"$work/run.log"); then
  echo "FAILED: the window did not start"; tail -20 "$work/run.log"; exit 1
fi
# The steps' times in the order they were printed; each must be there once.
at() {
  local n
  n=$(grep -c "^start-up: [0-9.]* ms $1\$" "$work/trace.txt" || true)
  # On stderr: the caller takes the time from the standard output.
  [ "$n" = 1 ] || { echo "FAILED: '$1' printed $n times" >&2; cat "$work/trace.txt" >&2; exit 1; }
  grep "^start-up: [0-9.]* ms $1\$" "$work/trace.txt" | awk '{ print $2 }'
}
scene=$(at "scene loaded")
window=$(at "window made")
driver=$(at "GL driver loaded")
ready=$(at "scene ready")
warmed=$(at "shaders warmed")
step=$(at "first game step")
first=$(at "first frame on the screen")
awk -v s="$scene" -v w="$window" -v r="$ready" -v f="$first" 'BEGIN {
  if (!(s <= r && w <= r && r <= f)) { print "FAILED: the first frame came before the scene and the window were ready"; exit 1 } }' ||
  { cat "$work/trace.txt"; exit 1; }
# The shaders are warmed before the first frame whether the scene or the window was ready first.
awk -v h="$warmed" -v s="$step" 'BEGIN {
  if (!(h <= s)) { print "FAILED: the first frame was begun before the shaders were warmed"; exit 1 } }' ||
  { cat "$work/trace.txt"; exit 1; }
# Asked for (LIBGL_ALWAYS_SOFTWARE), the software renderer's heap is made
# before the window, so the window's and the context's making draw on it too.
heap=$(at "software heap made")
awk -v h="$heap" -v w="$window" 'BEGIN {
  if (!(h <= w)) { print "FAILED: the heap of the software renderer was made only after the window"; exit 1 } }' ||
  { cat "$work/trace.txt"; exit 1; }
awk -v d="$driver" -v w="$window" 'BEGIN {
  if (!(d <= w)) { print "FAILED: the window was made before the GL driver had loaded"; exit 1 } }' ||
  { cat "$work/trace.txt"; exit 1; }
echo "ok (window): the first frame was on the screen after ${first} ms (scene loaded ${scene} ms, window made ${window} ms)"

# Mesa's 10-bit colour configs, which the 8-bit window never takes, are left
# out where the user has not chosen, and the game's log says so rather than
# Mesa announcing the option as the user's override.
grep -q "asks Mesa for 8-bit colour configs only (allow_rgb10_configs=false, MESA_DEBUG=silent)" "$work/run.log" ||
  { echo "FAILED: the window did not ask for 8-bit colour configs only"; tail -20 "$work/run.log"; exit 1; }
if grep -q "ATTENTION" "$work/run.log"; then echo "FAILED: Mesa announced an option"; grep ATTENTION "$work/run.log"; exit 1; fi
if ! (cd "$work" && allow_rgb10_configs=true xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --seconds 0 --seed 5 --data-dir "$work" \
        >/dev/null 2>"$work/run-own.log"); then
  echo "FAILED: the window did not start with the user's own driver option"; tail -20 "$work/run-own.log"; exit 1
fi
if grep -q "8-bit colour configs" "$work/run-own.log"; then echo "FAILED: the user's allow_rgb10_configs was overridden"; exit 1; fi
echo "ok (window): 8-bit colour configs asked for unless the user chose"

# The first frame is the title menu whole: its buttons where the menu's scene data puts them, the city behind.
"$check" "$work/first.png" --min-colors 32 --pixel 640 380 2E3A59 16 --pixel 640 480 2E3A59 16

# SDL's start forks (a session bus for the screen saver); every fork of the
# game's own threads comes before the first of them starts another thread.
if command -v strace >/dev/null; then
  if ! (cd "$work" && xvfb-run -a -s "-screen 0 1280x720x24" strace -f -qq -e trace=clone,clone3,fork,vfork -o "$work/forks.txt" \
          "$bin" --seconds 0 --seed 5 --data-dir "$work" >/dev/null 2>"$work/run2.log"); then
    echo "FAILED: the window did not start under strace"; tail -20 "$work/run2.log"; exit 1
  fi
  awk '
    NR == 1 { game[$1] = 1 }
    { pid = $1 }
    !(pid in game) { next }
    /clone3?\(/ || /fork\(/ {
      if (/CLONE_THREAD/) pending[pid] = "thread"; else pending[pid] = "process"
    }
    / = [0-9]+$/ && (pid in pending) {
      if (pending[pid] == "thread") { game[$NF] = 1; threads = 1 }
      else if (threads) { print "FAILED: a process was forked after the game started a thread: " $0; bad = 1 }
      delete pending[pid]
    }
    END { exit bad }' "$work/forks.txt" || { grep -n . "$work/forks.txt" | head -40; exit 1; }
  echo "ok (window): no fork once the game has threads ($(grep -c CLONE_THREAD "$work/forks.txt") threads started)"
else
  echo "strace not installed: the fork order is not checked"
fi
