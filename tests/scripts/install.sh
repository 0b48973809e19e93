#!/usr/bin/env bash
# Installed as a packager installs it: the optimised build goes into a prefix,
# the prefix is moved, and the moved copy plays a new game headless on its own
# assets (no assets variable set). The desktop entry must validate and name an
# installed icon.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
build=${VANTOREL_RELEASE_DIR:-build/release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/first" >"$work/install.log"
mv "$work/first" "$work/moved"
p="$work/moved"
for f in bin/vantorel share/vantorel/scenes/main.json share/applications/vantorel.desktop \
         share/icons/hicolor/scalable/apps/vantorel.svg; do
  [ -e "$p/$f" ] || { echo "FAILED: the install has no $f"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$p/share/applications/vantorel.desktop"
fi
grep -qx 'Icon=vantorel' "$p/share/applications/vantorel.desktop"
grep -q '<svg' "$p/share/icons/hicolor/scalable/apps/vantorel.svg"

mkdir -p "$work/data"
if ! (cd "$work" && env -u VANTOREL_ASSETS_DIR "$p/bin/vantorel" --headless --seed 11 \
        --script "$root/tests/scenarios/new_game.txt" --data-dir "$work/data") >"$work/run.log" 2>&1; then
  echo "FAILED: the moved install did not play a new game"; tail -20 "$work/run.log"; exit 1
fi
# It read its own copy of the assets, not the source tree's.
if ! grep -q "Assets from $p/share/vantorel" "$work/run.log"; then
  echo "FAILED: the moved install did not use its own assets:"; grep "Assets from" "$work/run.log" || true; exit 1
fi
echo "ok: installed, moved and played a new game from $p"

# VANTOREL_ASSETS_DIR still wins over the installed copy.
(cd "$work" && VANTOREL_ASSETS_DIR="$root/assets" "$p/bin/vantorel" --headless --seconds 0.5 --seed 11 \
    --data-dir "$work/data2") >"$work/env.log" 2>&1
grep -q "Assets from $root/assets" "$work/env.log" || { echo "FAILED: VANTOREL_ASSETS_DIR was not used"; exit 1; }
echo "ok: VANTOREL_ASSETS_DIR wins over the installed assets"
