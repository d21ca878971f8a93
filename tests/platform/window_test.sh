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
# A display that is set but does not answer is named.
status=0
message=$(DISPLAY=:7919 timeout 20 "$game" 2>&1) || status=$?
[[ $status == 1 && $message == "whiskerdash: cannot open the display DISPLAY=:7919" ]] ||
    fail "with a display that is not there: exit $status, '$message'"

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1152x648x24 -fbdir "$scratch" -nocursor -noreset 3>"$scratch/display" 2>/dev/null &
read -r number <"$scratch/display" || fail "Xvfb did not start"
export DISPLAY=:$number

WHISKERDASH_TEST_DISPLAY=1 "$unit_tests" --gtest_filter='*/opengl' --gtest_brief=1

# Runs the command until it succeeds, for up to five seconds.
wait_until() {
    for _ in {1..50}; do
        "$@" && return
        sleep 0.1
    done
    return 1
}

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

# Full screen needs a window manager to grant it; a small one takes the window in hand, where it is installed.
window_manager=$(command -v matchbox-window-manager || true)
[[ -n $window_manager ]] && "$window_manager" -use_titlebar yes 2>/dev/null &

if command -v xdotool >/dev/null && command -v xprop >/dev/null && command -v xwininfo >/dev/null; then
    window=$(xdotool search --sync --pid $pid --class whiskerdash | head -1)
    [[ $(xprop -id "$window" -notype _NET_WM_ICON) == *"Icon ("* ]] || fail "the window has no icon"
    if [[ -n $window_manager ]]; then
        # The window's place on the screen and its size.
        geometry() { xwininfo -id "$window" | sed -nE 's/ *(Absolute upper-left|Width|Height)[^:]*: *//p' | paste -sd' '; }
        wait_until eval '[[ $(xprop -root _NET_ACTIVE_WINDOW) == *"$(printf "%#x" "$window")"* ]]' ||
            fail "the window manager did not take the window"
        windowed=$(geometry)
        [[ $windowed != "0 0 1152 648" ]] || fail "the window opened on the whole screen"
        whole_screen() { [[ $(geometry) == "0 0 1152 648" ]]; }
        for keys in F11 alt+Return; do
            xdotool key $keys
            wait_until whole_screen || fail "$keys gave $(geometry), not the whole screen"
            [[ $(xprop -id "$window" _NET_WM_STATE) == *_NET_WM_STATE_FULLSCREEN* ]] || fail "$keys: not full screen"
            xdotool key $keys
            wait_until eval '[[ $(geometry) == "$windowed" ]]' || fail "$keys again gave $(geometry), not $windowed"
        done
    else
        echo "no window manager: full screen not tried"
    fi
else
    echo "without xdotool, xprop and xwininfo: the icon and full screen not tried"
fi
kill -TERM $pid
wait $pid || fail "the game did not end cleanly"
compgen -G "$scratch/whiskerdash/*.json" >/dev/null || fail "the game saved nothing"
