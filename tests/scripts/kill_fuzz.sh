#!/usr/bin/env bash
# Kills the game at random moments while it saves and sleeps through nights,
# a bounded number of times, continuing from what each kill left. Fails when
# a save no longer reads or the day goes back by more than one.
#   VANTOREL_KILL_RUNS (default 12), VANTOREL_KILL_SEED (default 1)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
bin=$(realpath "${VANTOREL_RELEASE_BIN:-build/release/vantorel}")
if [ ! -x "$bin" ]; then
  echo "kill fuzz: $bin is missing; build with cmake --preset release first" >&2
  exit 1
fi
runs=${VANTOREL_KILL_RUNS:-12}
RANDOM=${VANTOREL_KILL_SEED:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
cp "$root/tests/fixtures/save/player.fun" "$data/"
printf '{"format": 1, "entries": [{"key": "firstLaunch", "type": "int", "value": 1}]}\n' >"$data/settings.json"

# Continues once and prints the day the save holds; fails when no save reads.
saved_day() {
  local log="$work/check-$1.log"
  if ! (cd "$work" && "$bin" --headless --seed "$1" --data-dir "$data" \
        --script "$root/tests/scripts/kill_check.txt") >"$log" 2>&1; then
    echo "FAILED: the game did not continue after kill $1" >&2; tail -20 "$log" >&2; return 1
  fi
  if grep -E "does not read|a new player starts|File too large" "$log" >&2; then
    echo "FAILED: after kill $1 a save does not read (log: above)" >&2; return 1
  fi
  local day
  day=$(sed -n 's/.*The saved player is on day \([0-9]*\).*/\1/p' "$log" | head -1)
  if [ -z "$day" ]; then
    echo "FAILED: after kill $1 no saved player was loaded" >&2; tail -20 "$log" >&2; return 1
  fi
  echo "$day"
}

# How long an unkilled run takes, so the kills fall all over it.
start=$(date +%s%N)
if ! (cd "$work" && "$bin" --headless --seed 1 --data-dir "$data" --script "$root/tests/scripts/kill_play.txt") \
  >"$work/full.log" 2>&1; then
  echo "FAILED: the unkilled run did not play" >&2; tail -20 "$work/full.log" >&2; exit 1
fi
full_ms=$(( ($(date +%s%N) - start) / 1000000 ))
best=$(saved_day 0)
echo "kill fuzz: a whole run takes ${full_ms} ms and leaves day $best; $runs kills follow"

for ((n = 1; n <= runs; n++)); do
  at_ms=$(( 100 + (RANDOM * 32768 + RANDOM) % (full_ms + 1) ))
  # Killed by this shell and waited for, so the next start finds the game
  # gone (`timeout -s KILL` kills its own group, itself with it, and returns
  # while the game's threads may still be ending and its lock still held).
  (cd "$work" && exec "$bin" --headless --seed "$n" --data-dir "$data" \
      --script "$root/tests/scripts/kill_play.txt") >"$work/play-$n.log" 2>&1 &
  game=$!
  sleep "$(printf '%d.%03d' $((at_ms / 1000)) $((at_ms % 1000)))"
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  day=$(saved_day "$n")
  if [ "$day" -lt $((best - 1)) ]; then
    echo "FAILED: killed at ${at_ms} ms, the save went back from day $best to day $day" >&2
    exit 1
  fi
  [ "$day" -gt "$best" ] && best=$day
  echo "kill $n at ${at_ms} ms: the save reads, day $day"
done
echo "kill fuzz: $runs kills, every save read, no day lost"
