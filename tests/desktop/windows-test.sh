#!/usr/bin/env bash
# The program on a real X display: the title window filled with its scene, Enter to the game
# window filled with the sea scene and the rest of its composition, the title window gone from the
# screen and from the window manager's list, and the close box of the game window ending the
# program. (The same windows on screens from 800 x 480 to 4K: scales-test.sh.)
# Usage: windows-test.sh PROGRAM ART-DIR [SCREEN-SIZE]
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")
art=$2
size=${3:-1024x768}

start_x "$size"
xdotool mousemove "$((${size%x*} - 1))" "$((${size#*x} - 1))"  # the pointer stays out of the screenshots
xprop -spy -root _NET_CLIENT_LIST >"$RUN/clients.log" 2>&1 &
started_pids+=($!)
start_program pid "$program"

title=$(find_window SCALLYWISE) || fail "the program did not start at the title window"
composition_check title "$title" "$art" 1 "$size" || fail "the title window does not fill the screen with its scene"
echo "ok   the title window fills the screen with the title scene"

xdotool windowactivate --sync "$title" key Return
game=$(find_window 'Scallywise!') || fail "Enter on the title window did not open the game window"
wait_until 30 bash -c "! xdotool search --onlyvisible --name '^SCALLYWISE\$'" || fail "the title window stays on the screen"
wait_until 30 bash -c "tail -1 '$RUN/clients.log' | grep -qx '.*# $(printf '0x%x' "$game")'" ||
    fail "the window manager lists other windows than the game: $(tail -1 "$RUN/clients.log")"
echo "ok   Enter opens the game window, the only window left"

composition_check game "$game" "$art" 1 "$size" || fail "the game window does not fill the screen with its composition"
echo "ok   the game window fills the screen with the sea scene and the rest of its composition"

close_window "$game"
status=$(program_status "$pid") || fail "the program still runs after its game window was closed"
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "ok   closing the game window ends the program"
