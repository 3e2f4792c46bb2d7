#!/usr/bin/env bash
# A client built without the login says so and stops before it opens a window, where it would go no further than the
# splash. The argument is the folder that holds it.
set -euo pipefail
bin=$1
cd "$(mktemp -d)"
scratch=$PWD
trap 'rm -rf "$scratch"' EXIT

status=0
env -u DISPLAY SDL_VIDEODRIVER=x11 "$bin/vemora" --data-dir player 2>complaint || status=$?
if ((status != 1)) || ! grep -qF "leaves out the account area" complaint || grep -qF "window" complaint; then
    echo "Status $status, and:" && cat complaint && exit 1
fi
