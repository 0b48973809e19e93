#!/usr/bin/env bash
# A newcomer's first steps (tests/scripts/newcomer_week.txt) played in a
# window under a virtual display with taps and drags only, each screen judged
# by the layout check with the hero's bubble up; then the settings the slider
# and the check box set must be the ones stored on close.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
needs_display "the newcomer's week"
play_in_window tests/scripts/newcomer_week.txt || { echo "FAILED: the newcomer's week did not play"; exit 1; }
settings="$work/settings.json"
if [ ! -f "$settings" ]; then echo "FAILED: no settings file was written"; exit 1; fi
# The slider was dragged to a fifth of its track, the box tapped off.
python3 - "$settings" <<'PY' || exit 1
import json, sys
values = {e.get("key"): e.get("value") for e in json.load(open(sys.argv[1])).get("entries", [])}
sound, graphics = values.get("soundLevel"), values.get("detailedGraphics")
ok = isinstance(sound, (int, float)) and abs(sound - 0.2) < 0.02 and graphics == 0
print(("ok" if ok else "FAILED") + f": stored sound {sound}, detailed graphics {graphics}")
sys.exit(0 if ok else 1)
PY
echo "ok (window): tests/scripts/newcomer_week.txt"
