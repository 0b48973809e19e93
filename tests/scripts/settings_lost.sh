#!/usr/bin/env bash
# Settings that no longer read must not cost the saved game: a night is played
# and saved in a window, settings.json is replaced by garbage (one kind of
# damage after another), and each time the title menu shows Continue and
# Continue goes on from the saved day.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
needs_display "the lost settings' window run"
late_game_player
play_in_window tests/scripts/settings_lost_save.txt "the night was not played and saved"
cp "$work/player.fun" "$work/saved-day-188.fun"

damage() {
  case $1 in
    garbage) printf 'firstLaunch=1 \x00\x00\xff\xfe' ;;
    trailing-comma) printf '{"format": 1, "entries": [{"key": "firstLaunch", "type": "int", "value": 1},]}' ;;
    future-format) printf '{"format": 9, "entries": [{"key": "firstLaunch", "type": "int", "value": 1}]}' ;;
  esac
}
for kind in garbage trailing-comma future-format; do
  cp "$work/saved-day-188.fun" "$work/player.fun"
  damage "$kind" >"$work/settings.json"
  play_in_window tests/scripts/settings_lost_continue.txt "($kind settings) Continue did not go on from day 188"
  # The title menu's buttons stand where its scene data puts them: Continue above New game.
  "$check" "$work/settings_lost_title.png" --pixel 640 280 2E3A59 16 --pixel 640 380 2E3A59 16
  echo "ok (window, $kind settings): Continue offered and day 188 continued"
done
