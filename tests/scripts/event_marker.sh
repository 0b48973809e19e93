#!/usr/bin/env bash
# An event's marker after the camera's glide to it (tests/scripts/event_marker.txt,
# the late-game player, taps only): on the map clear of the panels, where a tap
# opens its event, and drawn as the event's icon, not a plain box.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
needs_display "the event marker"
play_late_game tests/scripts/event_marker.txt "the event marker"
# The fixture's first event shows the red gem ("icon_crystal_1"), drawn where the glide leaves the
# marker, in the free middle of the map: looked for at a few points, as the camera settles within a pixel or two.
gem=0
for p in "636 280" "640 276" "630 278" "638 284"; do
  "$check" "$work/event_marker.png" --pixel $p E8434F 60 >/dev/null 2>&1 && gem=1
done
[ "$gem" = 1 ] || { echo "FAILED: no event icon where the marker stands"; exit 1; }
echo "ok (window): the event marker stands clear of the panels and takes a tap"
