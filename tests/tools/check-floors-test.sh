#!/usr/bin/env bash
# The floor check on a small tree: it passes a clean one, and names every file that breaks a rule.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/tools/check-floors
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {
  mkdir -p "$tree/$(dirname "$1")"
  printf '%s\n' "$2" > "$tree/$1"
}
put sandbox/Host.cpp '#include "protocol/Frame.h"'
put src/games/cards/Table.cpp '#include "room/RoomScene.h"
#include "games/cards/Hand.h"'
put src/features/hall/Tiles.cpp '#include "lobby/LevelLobby.h"
if (chosen.gameId == 0) return;'
put src/lobby/Grid.cpp '#include "room/RoomScene.h"'

if ! "$check" "$tree" > "$tree/clean.out"; then
  echo "a clean tree fails:"; cat "$tree/clean.out"; exit 1
fi

put src/games/dice/Table.cpp '#include "games/cards/Hand.h"'
put src/features/hall/Start.cpp 'if (gameId == 700) return;'
put src/features/hall/Ids.cpp '#include "features/hall/games/GameIds.h"'
put src/lobby/Art.cpp 'const bool dominoes = options.gameId != kGaple;'
put src/lobby/Cases.cpp '  case 1300:'
put src/features/profile/Rows.cpp 'constexpr int kWithoutRow[] = {1300, 10000};'
if "$check" "$tree" > "$tree/broken.out"; then
  echo "a broken tree passes"; exit 1
fi
for file in src/games/dice/Table.cpp src/features/hall/Start.cpp src/features/hall/Ids.cpp src/lobby/Art.cpp \
  src/lobby/Cases.cpp src/features/profile/Rows.cpp; do
  grep -q "^$file:" "$tree/broken.out" || { echo "nothing said of $file:"; cat "$tree/broken.out"; exit 1; }
done
[[ $(wc -l < "$tree/broken.out") -eq 6 ]] || { echo "more than the broken files:"; cat "$tree/broken.out"; exit 1; }
echo "the floor check passes a clean tree and names each of six faults"
