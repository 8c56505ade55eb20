#!/usr/bin/env bash
# A seed caught in an endless loop is ended at the soak's limit and named, and the soak fails.
# usage: soak-loop-test.sh PLAYER PLANT STATUS: loop, ended by SIGTERM (124), or deaf-loop, by the kill after it (137)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
player=$1 plant=$2 status=$3
# Of real time for a seed: the planted loop begins at the first sign-in, a moment after the start.
limit=20
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
# A copy of the soak whose player plants the loop; its results stay in the copy.
mkdir -p "$tree/tools" "$tree/build/sanitize"
cp "$root/tools/soak" "$root/tools/prepare.sh" "$tree/tools/"
printf '#!/bin/sh\nexec "%s" --plant %s "$@"\n' "$player" "$plant" > "$tree/build/sanitize/parlor-soak"
chmod +x "$tree/build/sanitize/parlor-soak"

if "$tree/tools/soak" --hours 1 --seed 3 --jobs 1 --limit $limit > "$tree/out" 2>&1; then
  echo "a seed in an endless loop passes:"; cat "$tree/out"; exit 1
fi
failures=$tree/build/soak/failures
if ! grep -q "^seed 3 was still playing after $limit s, as in an endless loop (status $status)" "$failures" ||
  ! grep -q '^planted: an endless loop' "$failures"; then
  echo "the seed in the planted loop is not named as such:"; cat "$tree/out"; exit 1
fi
