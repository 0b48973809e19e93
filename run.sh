#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it in a window.
# With no display it runs under a virtual one, writes screenshot.png and says so.
# Extra arguments go to the game (see ./build/release/vantorel --help).
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target vantorel

bin=./build/release/vantorel
for a in "$@"; do
  if [ "$a" = "--headless" ]; then exec "$bin" "$@"; fi
done
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
echo "No display found: running the game for 10 seconds under a virtual display."
LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --seconds 10 --screenshot screenshot.png "$@"
echo "Wrote $(pwd)/screenshot.png"
