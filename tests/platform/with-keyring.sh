#!/bin/sh
# Runs a command beside a fresh, unlocked keyring that keeps its files in the given folder.
# Usage: dbus-run-session -- sh with-keyring.sh FOLDER COMMAND...
set -eu
export HOME="$1" XDG_DATA_HOME="$1" XDG_RUNTIME_DIR="$1"
shift

printf password | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
keyring=$!
# The daemon may still be writing its files when it is told to stop; the caller reads them next.
trap 'kill $keyring; wait $keyring || true' EXIT

until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
  string:org.freedesktop.secrets | grep -q true; do
  kill -0 $keyring
  sleep 0.05
done
"$@"
