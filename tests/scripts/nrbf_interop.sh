#!/usr/bin/env bash
# Save-file interop with the reference runtime, both ways: the C# tool writes
# the sample graph with its own binary formatter and we read it; we write the
# same graph and the C# tool reads it and compares every member.
# Needs mono (mono-mcs, mono-runtime) and the test.sh build (build/asan).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# VANTOREL_TEST_PLATFORM points at another build of the suite (a helper's own folder).
test_bin="${VANTOREL_TEST_PLATFORM:-$root/build/asan/tests/test_platform}"

if ! command -v mcs >/dev/null 2>&1 || ! command -v mono >/dev/null 2>&1; then
  echo "nrbf interop: skipped, mono (mcs, mono) is not installed"
  exit 0
fi
if [ ! -x "$test_bin" ]; then
  echo "nrbf interop: $test_bin is missing; build with ./test.sh (cmake --preset asan) first" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The assembly must be called Assembly-CSharp: the file names the game's library.
mcs -nologo -langversion:7 -out:"$work/Assembly-CSharp.exe" "$root/tools/nrbf-interop/NrbfInterop.cs"
mono "$work/Assembly-CSharp.exe" write "$work/reference.bin"

VANTOREL_NRBF_IN="$work/reference.bin" VANTOREL_NRBF_OUT="$work/ours.bin" \
  "$test_bin" --gtest_filter='NrbfInterop.*' --gtest_brief=1

mono "$work/Assembly-CSharp.exe" check "$work/ours.bin"

# The committed fixtures must still be what the runtime writes today.
if ! cmp -s "$work/reference.bin" "$root/tests/fixtures/nrbf/sample.bin"; then
  echo "nrbf interop: tests/fixtures/nrbf/sample.bin differs from what the runtime writes now" >&2
  exit 1
fi
echo "nrbf interop: ok both ways"
if [ "${VANTOREL_NRBF_BENCH:-0}" = 1 ]; then
  mono "$work/Assembly-CSharp.exe" bench 50
fi
