#!/usr/bin/env bash
# Plays the real game in a real window with the mouse: into a fight, closes it there as a closed terminal does, and
# expects the next start to report the level as left. Run it under xvfb-run: real_window.sh PATH_OF_KNOCKABOUT.
set -euo pipefail
game=$1
saves=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$saves"' EXIT

fail() {
    echo "$1" >&2
    cat "$saves/log" >&2
    exit 1
}

start() {
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --size 540x960 --data-dir "$saves" 2>>"$saves/log" &
    process=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Knockabout) || fail "No window opened"
}

# close SIGNAL
close() {
    kill -"$1" "$process"
    wait "$process" || fail "The game did not close cleanly"
}

# until_reported TEXT COMMAND...: repeats the command until the analytics hold the text.
until_reported() {
    for _ in $(seq 400); do
        grep -qs "$1" "$saves/analytics.jsonl" && return
        "${@:2}"
    done
    fail "Never reported: $1"
}

# The middle part of each row arrives in the same place, and so does the Play button.
tap_conveyor() {
    xdotool mousemove --window "$window" 270 680 click 1 sleep 0.2
}

start
until_reported level_start tap_conveyor
xdotool mousedown 1 mousemove --window "$window" 150 680 sleep 0.5
close HUP
xdotool mouseup 1

start
until_reported '"result":"leave"' sleep 0.2
close TERM
! grep -q '^error' "$saves/log" || fail "The game logged an error"
