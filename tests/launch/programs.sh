#!/usr/bin/env bash
# The programs as a user starts them, from another folder. The argument is the folder that holds them.
set -euo pipefail
bin=$1
cd "$(mktemp -d)"
scratch=$PWD

expect() {
    grep -qF -- "$2" "$1" || { echo "Expected $2 in:" && cat "$1" && exit 1; }
}

"$bin/vemora-server" --port 0 --http-port 0 >server.log &
trap 'kill $! && wait; rm -rf "$scratch"' EXIT
until grep -qs ready server.log; do kill -0 $! && sleep 0.05; done
read -r _ _ _ port _ web <server.log

# The splash keeps the server's configuration only if the driven clock has waited for the real answers.
printf '%s\n' 'step 1100' tree 'step 5000' 'shot start.png' nonsense quit 'step 1' |
    "$bin/vemora-drive" --server "127.0.0.1:$port" --api "http://127.0.0.1:$web/api" --geo "http://127.0.0.1:$web/geo" \
        --data-dir player >answers
expect answers '"scene":"splash_screen"'
expect answers '{"error":"unknown command","ok":false}'
[[ $(grep -c '"ok":true' answers) == 5 && $(grep -c '"errors"' answers) == 0 ]] || { cat answers && exit 1; }
test -s start.png
test -s player/cf.dat

status=0
env -u DISPLAY SDL_VIDEODRIVER=x11 "$bin/vemora" --data-dir player 2>complaint || status=$?
expect complaint 'cannot open a window'
((status == 1))

# A wrong setting or option is refused with status 2 before anything starts, by each program alike.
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
