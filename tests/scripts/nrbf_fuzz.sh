#!/usr/bin/env bash
# Fuzzes the save-format reader for a bounded time, seeded with the files the reference runtime wrote.
set -euo pipefail
cd "$(dirname "$0")/../.."
exec tools/fuzz/run.sh nrbf tools/fuzz/NrbfReaderFuzz.cpp tests/fixtures/nrbf "${VANTOREL_FUZZ_SECONDS:-30}" 32768
