#!/usr/bin/env bash
# window_test.sh GAME UNIT_TESTS: runs the real program, first without a display and then on a virtual one.
set -euo pipefail
game=$1 unit_tests=$2

fail() {
    echo "$*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 # The graphics drivers keep what they allocate.

status=0
message=$(timeout 20 "$game" 2>&1) || status=$?
[[ $status == 1 && $message == "whiskerdash: no display"* ]] || fail "without a display: exit $status, '$message'"

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1152x648x24 -fbdir "$scratch" -nocursor -noreset 3>"$scratch/display" 2>/dev/null &
read -r number <"$scratch/display" || fail "Xvfb did not start"
export DISPLAY=:$number

WHISKERDASH_TEST_DISPLAY=1 "$unit_tests" --gtest_filter='*/opengl' --gtest_brief=1

# The frame buffer's file ends with the bottom right pixel.
wait_for_corner() {
    for _ in {1..600}; do
        [[ $(tail -c4 "$scratch/Xvfb_screen0" | od -An -tx4) == *"$1" ]] && return
        sleep 0.1
    done
    fail "the window never showed $2"
}

"$game" &
pid=$!
wait_for_corner 50506c "the studio's logo"
kill -TERM $pid
wait $pid || fail "the game did not end cleanly"
compgen -G "$scratch/whiskerdash/*.json" >/dev/null || fail "the game saved nothing"
