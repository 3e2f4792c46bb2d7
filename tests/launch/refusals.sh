#!/usr/bin/env bash
# A wrong setting or option is refused with status 2 before anything starts, by each program alike. The argument is the
# folder that holds them.
set -euo pipefail
bin=$1
cd "$(mktemp -d)"
scratch=$PWD
trap 'rm -rf "$scratch"' EXIT

expect() {
    grep -qF -- "$2" "$1" || { echo "Expected $2 in:" && cat "$1" && exit 1; }
}

refused() {
    local status=0
    "$@" </dev/null >/dev/null 2>complaint || status=$?
    ((status == 2)) || { echo "Status $status, not 2, from $*:" && cat complaint && exit 1; }
}
printf '{"port": 99999}' >wrong.json
refused "$bin/vemora-drive" --config wrong.json
expect complaint 'vemora-drive: wrong.json: "port" needs a whole number from 1 to 65535'
refused env -u DISPLAY SDL_VIDEODRIVER=x11 "$bin/vemora" --config wrong.json
expect complaint 'vemora: wrong.json: "port" needs a whole number from 1 to 65535'
refused "$bin/vemora" --check --size 12
expect complaint '--size'
refused "$bin/vemora-server" --port abc
refused "$bin/vemora-server" --port 99999
"$bin/vemora-server" --help >/dev/null

# The check opens no window.
env -u DISPLAY SDL_VIDEODRIVER=x11 "$bin/vemora" --check --size 1600x900 --data-dir player
