#!/usr/bin/env bash
# Fails when a folder includes one it does not stand on: the order of the
# README's layout, lowest first. Reads the include lines only, so it runs
# before any build, on any machine.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A stands_on=(
  [platform]=""
  [content]="platform"
  [Tarnwick]="platform"
  [player]="platform content"
  [city]="platform content Tarnwick player"
  [screens]="platform content Tarnwick player city"
  [hubs]="platform content Tarnwick player city screens"
  [app]="platform content Tarnwick player city screens hubs"
)

status=0
for dir in "${!stands_on[@]}"; do
  while IFS=: read -r file line text; do
    target=${text#*\"}
    target=${target%%/*}
    [ "$target" = "$dir" ] && continue
    [ -d "$target" ] && [ -n "${stands_on[$target]+set}" ] || continue  # not a game folder
    case " ${stands_on[$dir]} " in *" $target "*) continue ;; esac
    echo "$file:$line: $dir/ does not stand on $target/: $text"
    status=1
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"/]+/' --include='*.h' --include='*.cpp' "$dir" || true)
done
[ "$status" -eq 0 ] && echo "Folder order kept: every include goes down."
exit "$status"
