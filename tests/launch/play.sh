#!/usr/bin/env bash
# ./play's last step. With wrong client options the client refuses them, and no local server is started. With settings
# that name this machine the local server listens where the client will look for it, or nothing starts and the player
# is told why. The arguments are the folder that holds the programs and the project's folder.
set -euo pipefail
bin=$1
project=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch/data

# The real server and the real client's check, with a client that only notes that it was started.
mkdir programs
cat >programs/vemora-server <<EOF
#!/bin/sh
echo "\$@" >"$scratch/server started"
exec "$bin/vemora-server" "\$@"
EOF
cat >programs/vemora <<EOF
#!/bin/sh
[ "\$1" = --check ] && exec "$bin/vemora" "\$@"
touch "$scratch/client started"
EOF
chmod +x programs/*
touch occupied

for arguments in "--size 12" "--config missing.json" "--data-dir occupied/player"; do
    status=0
    # shellcheck disable=SC2086 # Each case is several words.
    "$project/scripts/launch" programs $arguments 2>complaint || status=$?
    if ((status != 2)) || [[ -e "server started" ]]; then
        echo "With $arguments: status $status, $(ls) in the folder, and:" && cat complaint && exit 1
    fi
    grep -qF -- "${arguments%% *}" complaint || grep -qF -- "${arguments##* }" complaint ||
        { echo "The complaint names nothing of $arguments:" && cat complaint && exit 1; }
done

# Asked only to check them, it starts no server either, and says whether they would do.
for arguments in "--check --size 1600x900:0" "--check --size 12:2"; do
    status=0
    # shellcheck disable=SC2086 # Each case is several words.
    "$project/scripts/launch" programs ${arguments%:*} 2>complaint || status=$?
    if ((status != ${arguments##*:})) || [[ -e "server started" ]]; then
        echo "With ${arguments%:*}: status $status, $(ls) in the folder, and:" && cat complaint && exit 1
    fi
done

free_port() {
    local port
    while port=$((20000 + RANDOM % 40000)) && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do :; done
    echo $port
}
game=$(free_port) web=$(free_port) other=$(free_port)

settings() {
    printf '{"host": "%s", "port": %s, "apiUrl": "%s", "geoUrl": "%s"}' "$@" >settings.json
}

launch() {
    rm -f "server started" "client started"
    status=0
    "$project/scripts/launch" programs "$@" 2>complaint || status=$?
}

fail() {
    echo "$1: status $status, $(ls) in the folder, the server given $(cat "server started" 2>/dev/null), and:"
    cat complaint
    exit 1
}

# Started on the ports that the settings name, and the options' addresses count as the client reads them.
for case in "127.0.0.1 http://127.0.0.1:$web/api/ http://localhost:$web/geo" \
    "localhost http://127.0.0.1:$other/api/ http://127.0.0.1:$other/geo --api http://127.0.0.1:$web/api/ --geo http://localhost:$web/geo" \
    "127.0.0.1 http://127.0.0.1:$web/api/ http://geo.example/geo"; do
    read -r host api geo options <<<"$case"
    settings "$host" "$game" "$api" "$geo"
    # shellcheck disable=SC2086 # The options are several words.
    launch --config settings.json $options
    if ((status != 0)) || [[ ! -e "client started" ]]; then fail "$case"; fi
    grep -qx -- "--port $game --http-port $web --state .*" "server started" || fail "$case"
done

# Addresses on this machine that one local server cannot answer: nothing starts, and the complaint says why.
for case in "http://127.0.0.1:$web/api/|http://127.0.0.1:$other/geo|name $web and $other" \
    "https://127.0.0.1:$web/api/|http://127.0.0.1:$web/geo|plain http" \
    "http://127.0.0.1:$web/api/|http://[::1]:$web/geo|listens on 127.0.0.1, but geoUrl" \
    "http://127.0.0.1:$web/v2/|http://127.0.0.1:$web/geo|apiUrl at /api/" \
    "http://127.0.0.1:$web/api/|http://127.0.0.1:$web/geo/here?x|geoUrl at /geo" \
    "http://127.0.0.1:$web/api/|http://127.0.0.1:$web/geo|listens on 127.0.0.1, but host|::1"; do
    IFS='|' read -r api geo reason host <<<"$case"
    settings "${host:-127.0.0.1}" "$game" "$api" "$geo"
    launch --config settings.json
    if ((status != 2)) || [[ -e "server started" || -e "client started" ]]; then fail "$case"; fi
    grep -qF -- "$reason" complaint || fail "$case"
done
