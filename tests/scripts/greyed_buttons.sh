#!/usr/bin/env bash
# A button that cannot act is drawn grey (tests/scripts/greyed_buttons.txt):
# the Buy button of a company the new hero cannot afford, and the travel
# screen's By car button of a hero without a car beside the live Taxi button
# of the same colour.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
play_or_end "the greyed-out buttons" tests/scripts/greyed_buttons.txt
# On the 1280 x 720 screen, beside the captions: the Buy button's green
# (27AE60) washed grey; the car button's blue face
# (2E3A59) washed grey, not merely darkened; the taxi button keeps its blue.
"$check" "$work/company-for-sale.png" --pixel 450 498 61716A 24 ||
  { echo "FAILED: the Buy button of a company the hero cannot afford does not look greyed out"; exit 1; }
"$check" "$work/trip-without-car.png" --pixel 900 290 666666 24 --pixel 640 300 2E3A59 16 ||
  { echo "FAILED: a button that cannot act does not look greyed out"; exit 1; }
echo "ok (window): a button that cannot act looks greyed out"
