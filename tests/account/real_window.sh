#!/usr/bin/env bash
# real_window.sh <vemora> <vemora-server>
# The real programs in a real window under Xvfb: mouse and keys log in and enter a Vietnamese display name.
# Every step waits for the client's log or the server's state, so a slow machine only makes it take longer.
set -euo pipefail
export LC_ALL=C.UTF-8

readonly client=$1 server=$2
readonly display_name="Nguyễn Đức Ánh"
readonly patience=120 # Seconds for each step.
scratch=$(mktemp -d)
started=()

clean_up() {
    for ((i = ${#started[@]} - 1; i >= 0; --i)); do
        kill "${started[i]}" 2>/dev/null || true
        wait "${started[i]}" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    tail -n 30 "$scratch"/*.log >&2
    echo "real_window: $1" >&2
    exit 1
}

# start <name> <command>
start() {
    : >"$scratch/$1.log"
    "${@:2}" </dev/null &>>"$scratch/$1.log" &
    started+=($!)
}

# await <what> <command>
await() {
    local end=$((SECONDS + patience))
    until "${@:2}"; do
        ((SECONDS < end)) || fail "gave up waiting for $1"
        sleep 0.2
    done
}

times_logged() { grep -cF "$1" "$scratch/client.log" || true; }
# has_logged <text> [more often than]
has_logged() { (($(times_logged "$1") > ${2:-0})); }

click() { xdotool mousemove "$1" "$2" click 1; }

# Clicks until the client logs the text once more: a control may still be on its way in.
click_until() {
    local before
    before=$(times_logged "$3")
    clicked() { has_logged "$3" "$before" || { click "$1" "$2" && false; }; }
    await "\"$3\"" clicked "$@"
}

# Typing counts only once the field has the keyboard.
fill_field() {
    click_until "$1" "$2" "Text input started"
    xdotool key ctrl+a type "$3"
}

# Left to itself, xdotool lends a key to each missing letter and takes it back before a busy client has looked it up.
map_vietnamese_letters() {
    local keys='key <FK01> {[U1EC5]}; key <FK02> {[U1EE9]}; key <FK03> {[U0111, U0110]}; key <FK04> {[aacute, Aacute]};'
    setxkbmap -layout us -print | sed -E "s/(xkb_symbols[^}]*)\}/\1 ${keys//key/replace key} }/" | xkbcomp -w 0 - "$DISPLAY"
}

start_display() {
    start display Xvfb -displayfd 1 -screen 0 1200x800x24 -noreset -nolisten tcp
    await "the display" grep -qE '^[0-9]+$' "$scratch/display.log"
    DISPLAY=:$(grep -E '^[0-9]+$' "$scratch/display.log")
    export DISPLAY
    map_vietnamese_letters
}

start_server() {
    start server "$server" --port 0 --http-port 0 --state "$scratch/state.json"
    await "the server" grep -q ready "$scratch/server.log"
    read -r _ _ _ port _ http_port < <(grep ready "$scratch/server.log")
    web=http://127.0.0.1:$http_port
}

register_account() {
    local token
    token=$(curl -sS --noproxy '*' -d '' "$web/api/initialize" | sed -E 's/.*"data":"([^"]*)".*/\1/')
    curl -sS --noproxy '*' -H "token: $token" -d "username=alice&password=Secret123&mobile=nil&device_uuid=window" \
        "$web/api/auth/register" | grep -qE '"status":0\b' || fail "the account was not registered"
}

start_client() {
    echo '{"isLog": true}' >"$scratch/config.json"
    DBUS_SESSION_BUS_ADDRESS=disabled: SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XMODIFIERS=@im=none \
        start client "$client" --config "$scratch/config.json" --data-dir "$scratch/player" --size 1200x800 \
        --server "127.0.0.1:$port" --api "$web/api/" --geo "$web/geo"
    await "the login scene" has_logged "Showing screen.user.login"
    xdotool search --name '^Vemora$' windowmove 0 0 windowfocus --sync
}

# The lobby greets a new player with overlays, which Escape closes.
has_opened_user_panel() {
    has_logged "Showing screen.user.usercp" || { xdotool key Escape && click 170 60 && false; }
}

start_display
start_server
register_account
start_client

fill_field 880 260 alice
fill_field 880 336 Secret123
click 795 470
await "the lobby" has_logged "Showing screen.game.main_game"

await "the user panel" has_opened_user_panel
click_until 132 630 "Showing screen.user.update"
fill_field 800 288 "$display_name"
click 912 596
await "the new name on the server" grep -qsF "\"$display_name\"" "$scratch/state.json"

if grep -qE '^[0-9:.]+ error |Sanitizer|runtime error' "$scratch/client.log"; then fail "the client logged an error"; fi
echo "Logged in and entered \"$display_name\" through a real window."
