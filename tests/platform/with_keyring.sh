#!/usr/bin/env bash
# Runs a command on a session bus of its own, with an empty, unlocked keyring.
set -euo pipefail

if [[ -z ${VEMORA_TEST_KEYRING:-} ]]; then
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home" VEMORA_TEST_KEYRING=1 dbus-run-session -- "$0" "$@"
    exit
fi

printf test | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
trap 'kill $! && wait' EXIT
for _ in {1..300}; do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
        string:org.freedesktop.secrets &>/dev/null && break
    sleep 0.1
done
"$@"
