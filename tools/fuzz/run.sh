#!/usr/bin/env bash
# Builds one libFuzzer target (clang, ASan, UBSan) and runs it for a bounded
# time, seeded with files the reference runtime wrote. Skips with a message
# when clang or libFuzzer is missing.
#   tools/fuzz/run.sh NAME SOURCE CORPUS_DIR SECONDS MAX_LEN
set -euo pipefail
name=$1 source=$2 corpus=$3 seconds=$4 maxlen=$5
root="$(cd "$(dirname "$0")/../.." && pwd)"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "$name fuzz: skipped, clang++ is not installed"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# libFuzzer ships in libclang-rt-*-dev; probe with a trivial target.
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' > "$work/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$work/probe.cpp" -o "$work/probe" >/dev/null 2>&1; then
  echo "$name fuzz: skipped, libFuzzer is missing (apt-get install libclang-rt-14-dev)"
  exit 0
fi

echo "$name fuzz: building"
clang++ -std=c++20 -g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
  -fno-sanitize-recover=undefined -I "$root" \
  "$root/$source" "$root"/platform/nrbf/*.cpp -o "$work/fuzz"

mkdir -p "$work/corpus"
cp "$root/$corpus"/* "$work/corpus/"
echo "$name fuzz: running for ${seconds}s"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
( cd "$work" && ./fuzz -max_total_time="$seconds" -max_len="$maxlen" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 corpus 2>"$work/log" ) || { tail -60 "$work/log" >&2; exit 1; }
grep -E '^stat::number_of_executed_units|^Done' "$work/log" || true
echo "$name fuzz: no faults"
