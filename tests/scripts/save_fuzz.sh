#!/usr/bin/env bash
# Fuzzes the player's save-file reader for a bounded time with libFuzzer
# (clang, ASan, UBSan), seeded with the files the reference runtime wrote.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${VANTOREL_FUZZ_SECONDS:-20}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "save fuzz: skipped, clang++ is not installed"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# libFuzzer ships in libclang-rt-*-dev; probe with a trivial target.
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' > "$work/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$work/probe.cpp" -o "$work/probe" >/dev/null 2>&1; then
  echo "save fuzz: skipped, libFuzzer is missing (apt-get install libclang-rt-14-dev)"
  exit 0
fi

echo "save fuzz: building"
clang++ -std=c++20 -g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
  -fno-sanitize-recover=undefined -I "$root" \
  "$root/tools/fuzz/SaveReaderFuzz.cpp" "$root"/platform/nrbf/*.cpp -o "$work/save_fuzz"

mkdir -p "$work/corpus"
cp "$root"/tests/fixtures/save/* "$work/corpus/"
echo "save fuzz: running for ${seconds}s"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The seed is ~390 KB; inputs may grow a little beyond it.
( cd "$work" && ./save_fuzz -max_total_time="$seconds" -max_len=524288 -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 corpus 2>"$work/log" ) || { tail -60 "$work/log" >&2; exit 1; }
grep -E '^stat::number_of_executed_units|^Done' "$work/log" || true
echo "save fuzz: no faults"
