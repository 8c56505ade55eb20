#!/usr/bin/env bash
# ./play --help prints at once, with nothing built, and offers the client's own options.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
client=$1
bare=$(mktemp -d)
trap 'rm -rf "$bare"' EXIT
# A copy of the script with no sources beside it: a build would fail.
mkdir -p "$bare/tools"
cp "$root/play" "$bare/"
cp "$root/tools/prepare.sh" "$bare/tools/"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$bare/play" --help) || { echo "./play --help failed"; exit 1; }
flags() { grep -oE '^\s+(-h,)?--[a-z-]+' | sed 's/^ *//' | sort; }
if ! diff <(flags <<< "$help") <("$client" --help | flags); then
  echo "./play --help and parlor --help name other options"; exit 1
fi
