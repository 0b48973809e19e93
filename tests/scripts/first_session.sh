#!/usr/bin/env bash
# A new player's first session (tests/scenarios/first_session.txt) played in a
# window under a virtual display by the optimised build, as a player sees it:
# the pictures it takes must show the work day's board, and once the city has
# loaded no frame may hitch, keeping the main thread over 33 ms.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
bin=${VANTOREL_RELEASE_BIN:-build/release/vantorel}
check=${VANTOREL_PNGCHECK:-build/release/tools/pngcheck/pngcheck}
if ! command -v xvfb-run >/dev/null; then
  echo "first session: skipped, xvfb-run is not installed"
  exit 0
fi
if [ ! -x "$bin" ]; then
  echo "first session: $bin is missing; build with cmake --preset release first" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1
if ! (cd "$work" && xvfb-run -a -s "-screen 0 1280x720x24" "$root/$bin" --script "$root/tests/scenarios/first_session.txt" \
        --seed 11 --data-dir "$work" --frame-times "$work/frames.txt") >"$work/run.log" 2>&1; then
  echo "FAILED: the first session in the window"; tail -20 "$work/run.log"; exit 1
fi
echo "ok (window, optimised build): tests/scenarios/first_session.txt"

# The work day's board shows its items: the board's area holds many hues, not a plain background.
"$check" "$work/work-day.png" --hues 450 150 820 520 4

# The first frame finds the heap its drawing needs already there: a software
# renderer's first frame otherwise takes thousands of page faults (some 5000
# at 1280x720) on the main thread. The filling runs on a thread of its own, so
# on a busy machine a part of it may come late (up to some 1500 faults seen).
if ! awk 'NR == 1 { print "the first frame took " $4 " page faults on the main thread"; exit !($4 != "" && $4 + 0 < 3000) }' "$work/frames.txt"; then
  echo "FAILED: the first frame took its heap's page faults on the main thread"; exit 1
fi
# Nor do the title menu's next frames: a heap that gives its pages back at
# each frame's end has every frame take them again (2500 to 5000 faults a frame).
if ! awk 'NR >= 2 && NR <= 20 && $4 + 0 >= 1000 { bad++; printf "frame %d took %d page faults\n", NR, $4 } END { exit bad > 0 }' \
        "$work/frames.txt"; then
  echo "FAILED: the frames after the first took the heap's pages again"; exit 1
fi

# Once the city has loaded (2 s of game time in), no frame may hitch: keep the
# main thread over 33 ms and far longer than the frames around it. The frames'
# own length follows the machine (a shared host runs the same frames at 6 ms
# or 25 ms), so a frame is judged against three times the median of its
# neighbours (a reload's frame, with its page faults, takes some 2.5 times theirs).
if ! awk '{ ms[NR] = $1; t[NR] = $3 }
     END {
       for (i = 1; i <= NR; i++) {
         if (t[i] <= 2 || ms[i] <= 33) continue
         n = 0
         for (j = i - 30; j <= i + 30; j++) if (j != i && j >= 1 && j <= NR) near[++n] = ms[j]
         for (a = 2; a <= n; a++) { v = near[a]; for (b = a - 1; b >= 1 && near[b] > v; b--) near[b + 1] = near[b]; near[b + 1] = v }
         median = n ? near[int((n + 1) / 2)] : 0
         if (ms[i] > 3 * median) { bad++; printf "slow frame at %.2f s of game time: %.1f ms (the frames around it: %.1f ms)\n", t[i], ms[i], median }
       }
       exit bad > 0
     }' "$work/frames.txt"; then
  echo "FAILED: the first session has frames that keep the main thread over 33 ms"; exit 1
fi
echo "ok: none of the first session's $(wc -l < "$work/frames.txt") frames hitched over 33 ms on the main thread"
