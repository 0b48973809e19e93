#!/usr/bin/env bash
# The player's save file against the reference runtime, both ways: the C# tool
# (tools/save-interop) writes the late-game player with the runtime's own
# binary formatter and we read it; we write the same player and the tool reads
# it and compares every member. The committed fixtures must match what the
# runtime writes today. VANTOREL_SAVE_BENCH=1 also times the runtime.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# VANTOREL_TEST_PLAYER points at another build of the suite (a helper's own folder).
test_bin="${VANTOREL_TEST_PLAYER:-$root/build/asan/tests/test_player}"

if ! command -v mcs >/dev/null 2>&1 || ! command -v mono >/dev/null 2>&1; then
  echo "save interop: skipped, mono (mcs, mono) is not installed"
  exit 0
fi
if [ ! -x "$test_bin" ]; then
  echo "save interop: $test_bin is missing; build with ./test.sh (cmake --preset asan) first" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The assembly must be called Assembly-CSharp: the file names the game's library.
mcs -nologo -langversion:7 -out:"$work/Assembly-CSharp.exe" "$root/tools/save-interop/SaveInterop.cs"
mono "$work/Assembly-CSharp.exe" write "$work/reference.fun"
mono "$work/Assembly-CSharp.exe" write-other "$work/other.fun"

VANTOREL_SAVE_IN="$work/reference.fun" VANTOREL_SAVE_OUT="$work/ours.fun" \
  "$test_bin" --gtest_filter='SaveInterop.*' --gtest_brief=1

mono "$work/Assembly-CSharp.exe" check "$work/ours.fun"

for f in player other; do
  if ! cmp -s "$work/${f/player/reference}.fun" "$root/tests/fixtures/save/$f.fun"; then
    echo "save interop: tests/fixtures/save/$f.fun differs from what the runtime writes now" >&2
    exit 1
  fi
done
if cmp -s "$work/ours.fun" "$work/reference.fun"; then
  echo "save interop: ok both ways, our file is byte for byte the runtime's"
else
  echo "save interop: ok both ways (our bytes differ from the runtime's, which both sides read)"
fi
if [ "${VANTOREL_SAVE_BENCH:-0}" = 1 ]; then
  mono "$work/Assembly-CSharp.exe" bench 50 | tee "$work/reference-bench.txt"
  # Ours in the same minutes, from the optimised build's benchmarks, and the ratios.
  bench_bin="${VANTOREL_BENCH_BIN:-$root/build/release/bench/vantorel_bench}"
  if [ -x "$bench_bin" ]; then
    "$bench_bin" --benchmark_filter='^(SaveLateGamePlayer|SaveLateGamePlayerDurable/real_time|LoadReferenceSave|ReadReferenceSave|SerializeLateGamePlayer|DeserializeLateGamePlayer|ParseReferenceSave)$' \
      --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/ours.json" 2>/dev/null
    python3 - "$work/reference-bench.txt" "$work/ours.json" <<'PY'
import json, re, sys
ref = open(sys.argv[1]).read()
def ms(after):
    return float(re.search(re.escape(after) + r" ([0-9.]+) ms", ref).group(1))
save, load = ms("+ flush)"), ms("+ deserialise)")
ser, de = ms("in memory: serialise"), ms(", deserialise")
ours = {b["run_name"]: b["real_time"] / 1000.0 for b in json.load(open(sys.argv[2]))["benchmarks"]
        if b.get("aggregate_name") == "median"}
def line(what, mine, theirs):
    print(f"  {what}: ours {mine:.3f} ms, reference {theirs:.3f} ms, {theirs / mine:.0f}x")
print("ours against the reference (medians of 5):")
line("load (read + deserialise)", ours["LoadReferenceSave"], load)
line("save as the game does it (serialise, hand-off to the writer thread)", ours["SaveLateGamePlayer"], save)
line("durable save (serialise, write, sync, rename)", ours["SaveLateGamePlayerDurable/real_time"], save)
line("serialise in memory", ours["SerializeLateGamePlayer"], ser)
line("deserialise in memory", ours["DeserializeLateGamePlayer"], de)
read = ours["ReadReferenceSave"]
print(f"  the file's bytes read: {read:.3f} ms; our load is {ours['LoadReferenceSave'] / read:.1f}x that, "
      f"parse alone {ours['ParseReferenceSave']:.3f} ms")
PY
  else
    echo "save interop: no $bench_bin (cmake --build build/release) for our side of the figures"
  fi
fi
