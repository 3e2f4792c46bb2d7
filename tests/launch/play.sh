#!/usr/bin/env bash
# ./play's last step with wrong client options: the client refuses them, and no local server is started. The arguments
# are the folder that holds the programs and the project's folder.
set -euo pipefail
bin=$1
project=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# The real client beside a server that only notes that it was started.
mkdir programs
ln -s "$bin/vemora" programs/vemora
printf '#!/bin/sh\ntouch "%s/server started"\n' "$scratch" >programs/vemora-server
chmod +x programs/vemora-server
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
