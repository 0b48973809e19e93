#!/usr/bin/env bash
# The cars seen in a window under a virtual display: the new game's drive, the
# map's traffic and the dealership's models stepped through with the arrows
# (tests/scripts/car_looks.txt), then a late-game player's cars in the garage
# (tests/scripts/car_garage.txt, on the saved player of tests/fixtures/save).
# Each car in a preview must be a figure of several colours (paint, glass,
# lamps) where one dark box used to stand, and Blue Juke must be blue.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
needs_display "the cars' window run"
play_in_window tests/scripts/car_looks.txt || { echo "FAILED: the dealership's tour did not play"; exit 1; }
failed=0
# The preview stands left of the side panel, between the arrows.
area="290 220 770 480"
# The cheapest model, an old sedan in beige: its glass and headlamps at least.
"$check" "$work/car_dealership_1.png" --hues $area 2 ||
  { echo "FAILED: the dealership's first car is not a figure"; failed=1; }
# Blue Juke: blue paint besides its glass and lamps.
"$check" "$work/car_dealership_2.png" --hues $area 3 --pixel 600 360 2E6FD6 48 ||
  { echo "FAILED: Blue Juke is not drawn as a blue car"; failed=1; }
for n in 10 20 29; do
  "$check" "$work/car_dealership_$n.png" --hues $area 3 || { echo "FAILED: dealership model $n is not a figure"; failed=1; }
done

# The late-game player: its save in place of the new one, the title menu's Continue.
rm -f "$work"/playerReserve.fun
cp tests/fixtures/save/player.fun "$work/player.fun"
play_in_window tests/scripts/car_garage.txt || { echo "FAILED: the garage's tour did not play"; exit 1; }
for shot in car_garage_1 car_garage_2 car_garage_3; do
  "$check" "$work/$shot.png" --hues 260 200 780 480 2 || { echo "FAILED: the garage's car ($shot) is not a figure"; failed=1; }
done
[ "$failed" = 0 ] || exit 1
echo "ok (window): the cars in the dealership and the garage are figures in their colours"
