#!/usr/bin/env bash
# with_display.sh <command...>
# Runs a command on an Xvfb display of its own, of 1280 by 900 or $VEMORA_SCREEN (such as 3840x2160), managed by
# $VEMORA_WINDOW_MANAGER (such as openbox) where it is set. The server picks a free display number itself, so tests that
# run at the same time never share one, as they may with xvfb-run's guess at a free number.
set -euo pipefail

scratch=$(mktemp -d)
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 "${VEMORA_SCREEN:-1280x900}x24" -noreset -nolisten tcp &>"$scratch/log" &
server=$!
manager=
trap 'for started in $manager $server; do kill $started 2>/dev/null || true; wait $started 2>/dev/null || true; done
      rm -rf "$scratch"' EXIT

for _ in $(seq 300); do
    [[ -s $scratch/display ]] && break
    kill -0 $server 2>/dev/null || { cat "$scratch/log" >&2; exit 1; }
    sleep 0.1
done
[[ -s $scratch/display ]] || { echo "with_display: Xvfb gave no display" >&2; exit 1; }
DISPLAY=:$(head -n 1 "$scratch/display")
export DISPLAY
if [[ -n ${VEMORA_WINDOW_MANAGER:-} ]]; then
    command -v "$VEMORA_WINDOW_MANAGER" >/dev/null || { echo "with_display: needs $VEMORA_WINDOW_MANAGER" >&2; exit 1; }
    # The manager runs its start-up command (openbox's --startup) once it manages windows: one mapped before then may
    # wait for ever for its frame.
    "$VEMORA_WINDOW_MANAGER" --startup "touch $scratch/managed" &>"$scratch/manager.log" &
    manager=$!
    for _ in $(seq 300); do
        [[ -e $scratch/managed ]] && break
        kill -0 $manager 2>/dev/null || { cat "$scratch/manager.log" >&2; exit 1; }
        sleep 0.1
    done
    [[ -e $scratch/managed ]] || { echo "with_display: $VEMORA_WINDOW_MANAGER did not start" >&2; exit 1; }
fi
"$@"
