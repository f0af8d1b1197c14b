#!/usr/bin/env bash
# Plays the real game in a real window with the mouse: into a fight, closes it there as a closed terminal does, and
# expects the next start to report the level as left. Then starts it on a scene that is not there, and expects the box
# that refuses it, shown by the game's program started again, to go with the game, whether the game is told to end or
# killed. Run it under xvfb-run:
# real_window.sh PATH_OF_KNOCKABOUT.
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

# is_running PID: a process that has ended is not, even before whoever inherited it has collected it.
is_running() {
    local state
    state=$(ps -o stat= -p "$1") && [[ $state != Z* ]]
}

for signal in TERM KILL; do
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$saves" --scene nothing 2>"$saves/log" &
    process=$!
    box=""
    for _ in $(seq 300); do box=$(pgrep -P "$process") && break || sleep 0.1; done
    [ -n "$box" ] || fail "No box was shown"
    # SDL may show it through a process of its own.
    shown_by=""
    for _ in $(seq 100); do shown_by=$(pgrep -P "$box") && break || sleep 0.1; done
    is_running "$box" || fail "The box closed by itself"
    # A copy of the game would start SDL with whatever locks the game's other threads held: the box starts afresh.
    ! cmp -s "/proc/$box/cmdline" "/proc/$process/cmdline" || fail "The box is a copy of the game"

    kill -"$signal" "$process"
    # Polled, since a watchdog in a subshell that is told to end as it starts runs this script's trap, saves and all.
    for _ in $(seq 100); do is_running "$process" || break; sleep 0.1; done
    ! is_running "$process" || kill -9 "$process"
    status=0
    wait "$process" 2>/dev/null || status=$?
    [ "$signal" = KILL ] || [ "$status" = 143 ] || fail "The box kept the game from ending on SIG$signal"
    for left in $box $shown_by; do
        for _ in $(seq 50); do is_running "$left" || break; sleep 0.1; done
        ! is_running "$left" || fail "Process $left of the box outlived the game after SIG$signal"
    done
    grep -qx 'error: There is no scene named "nothing"' "$saves/log" || fail "The refusal was not logged"
done
