#!/usr/bin/env bash
# Empty screens and links with no address say so in the window
# (tests/scripts/empty_screens.txt): no address of any kind is configured here.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/lib/window_play.sh
unset VANTOREL_FEEDBACK_ADDRESS VANTOREL_OTHER_GAMES_URL VANTOREL_PRIVACY_URL VANTOREL_RICHLIST_URL \
  VANTOREL_RICHLIST_PRIVATE_CODE VANTOREL_RICHLIST_PUBLIC_CODE
play_or_end "the empty screens" tests/scripts/empty_screens.txt
echo "ok (window): tests/scripts/empty_screens.txt"
