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

