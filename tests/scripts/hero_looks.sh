#!/usr/bin/env bash
# The hero seen in a window under a virtual display (tests/scripts/hero_looks.txt):
# the figure must stand where each screen shows it. On the hero choice (over
# the city) its shirt, trousers and the face of the skin picked; on the
# character screen and in the clothes shop, whose stands are plain, the colours
# of a dressed figure (skin and clothes) in the half the screen leaves free.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
play_or_end "the hero's tour" tests/scripts/hero_looks.txt
failed=0
# Hero choice: the preview in the right half, in the first look (blue shirt, jeans) with skin 3's face.
# The idle figure breathes and sways, so the face is looked for at a few points of the head.
face=0
for p in "960 205" "960 190" "950 185" "975 200"; do
  "$check" "$work/hero_choice.png" --pixel $p B47E55 40 >/dev/null 2>&1 && face=1
done
"$check" "$work/hero_choice.png" --pixel 960 330 3D77B9 24 --pixel 930 560 304A6B 24 && [ "$face" = 1 ] ||
  { echo "FAILED: the hero choice shows no dressed hero"; failed=1; }
# Character screen: right of the points panel, above the looks' buttons: skin and the worn look.
"$check" "$work/hero_character.png" --hues 560 80 1280 590 2 ||
  { echo "FAILED: the character screen shows no hero"; failed=1; }
# Clothes shop, both looks drawn: left of the shop's panel, at least the skin.
for shot in hero_shop hero_shop_2; do
  "$check" "$work/$shot.png" --hues 140 60 840 620 1 || { echo "FAILED: the clothes shop ($shot) shows no hero"; failed=1; }
done
[ "$failed" = 0 ] || exit 1
echo "ok (window): the hero on the hero choice, the character screen and in the clothes shop"
