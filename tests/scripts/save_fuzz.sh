#!/usr/bin/env bash
# Fuzzes the player's save-file reader for a bounded time, seeded with the files the reference runtime wrote.
set -euo pipefail
cd "$(dirname "$0")/../.."
# The seed is ~390 KB; inputs may grow a little beyond it.
exec tools/fuzz/run.sh save tools/fuzz/SaveReaderFuzz.cpp tests/fixtures/save "${VANTOREL_FUZZ_SECONDS:-20}" 524288
