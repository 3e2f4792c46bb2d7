#!/usr/bin/env bash
# An installation as a desktop sees it: the client runs from its prefix, by the command of its desktop entry, and finds
# its data there. The arguments are cmake and the build folder.
set -euo pipefail
cmake=$1
build=$2
scratch=$(mktemp -d)
client=
trap 'kill $client 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
prefix=$scratch/prefix

fail() {
    echo "$1" && exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/vemora.desktop
[[ -f $entry ]] || fail "no desktop entry"
grep -qx 'Icon=vemora' "$entry" || fail "the desktop entry names another icon"
exec_line=$(grep -m1 '^Exec=' "$entry")
program=${exec_line#Exec=}
program=${program//\"/}
[[ $program == "$prefix/bin/vemora" && -x $program ]] || fail "the desktop entry starts $program"
[[ -z $(find "$prefix/share/vemora" -name CMakeFiles -o -name cmake_install.cmake) ]] || fail "build leftovers installed"

# Every part of the built data folder is installed but the server's prizes and the painter's pay tables.
for built in "$build"/data/*; do
    part=${built##*/}
    case $part in
        CMakeFiles | cmake_install.cmake) ;;
        server | paytables.json) [[ ! -e $prefix/share/vemora/$part ]] || fail "$part installed, which the client never opens" ;;
        *) diff -rq "$built" "$prefix/share/vemora/$part" >/dev/null || fail "$part is not installed whole" ;;
    esac
done

# The themes' fallback holds icons by size; a PNG gives its width and height in bytes 16 to 23.
icon=$prefix/share/icons/hicolor/256x256/apps/vemora.png
[[ -f $icon ]] || fail "no icon"
[[ $(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n') == 0000010000000100 ]] || fail "the icon is not 256 by 256"

# Nothing listens on the discard port, so the client talks to nobody and shows the login form by itself.
echo '{"isLog": true}' >telling.json
start() {
    HOME=$scratch SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$program" --config telling.json --data-dir player \
        --server 127.0.0.1:9 --api http://127.0.0.1:9/api --geo http://127.0.0.1:9/geo 2>log &
    client=$!
}

start
for ((tries = 0; tries < 300; ++tries)); do
    ! grep -qs 'Showing screen.user.login' log && kill -0 $client 2>/dev/null || break
    sleep 0.05
done
sleep 0.5
kill -0 $client 2>/dev/null || { wait $client || true; cat log; fail "the client did not stay up"; }
kill -TERM $client
status=0
wait $client || status=$?
((status == 0)) || fail "the client ended with $status"
grep -q 'Showing screen.user.login' log || { cat log; fail "no login form"; }
! grep -v ' info ' log || fail "the client complained"

# And what it found was the installation's own data.
mv "$prefix/share/vemora" "$prefix/share/elsewhere"
start
status=0
wait $client || status=$?
((status == 2)) && grep -q 'config.json is missing' log || { cat log; fail "the data was found elsewhere"; }
