#!/usr/bin/env bash
# Installs what is needed, builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

# The folders include each other only down the README's order.
tools/folder-order.sh

tools/install-deps.sh

jobs=$(nproc)
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Smoke run of the game loop itself, with a throwaway data folder.
smoke_dir=$(mktemp -d)
trap 'rm -rf "$smoke_dir"' EXIT
./build/asan/vantorel --headless --seconds 5 --seed 1 --data-dir "$smoke_dir"

# The optimised build that ./run.sh plays and bench/ measures; the first
# session is played in the window by it.
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

for extra in tests/scripts/*.sh; do
  [ -e "$extra" ] || continue
  echo "== $extra"
  bash "$extra"
done

ctest --preset asan -j "$jobs"

# The plain build a packager or a new user makes (-O3, no preset) must build too,
# with warnings as errors here so that it stays clean.
cmake -B build/plain -DCMAKE_BUILD_TYPE=Release -DVANTOREL_WERROR=ON >/dev/null
cmake --build build/plain -j "$jobs"
