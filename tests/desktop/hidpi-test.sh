#!/usr/bin/env bash
# At desktop scale factors 1 and 2 the maximised windows fill the same screen with their
# composition, drawn in the device's pixels: the factor in layout pixels halves at scale 2 while the
# composition still fills the limiting side, centred, with the picture where the factor puts it. At
# both scales the word on show reads at 7:1 or more, the enhanced contrast of the web's readability
# guidelines.
# Usage: hidpi-test.sh PROGRAM ART-DIR
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")
art=$2
size=2048x1536

start_x "$size"
xdotool mousemove 2047 1535  # the pointer stays out of the screenshots

# at_scale SCALE: both windows at that scale factor, and the word on show.
at_scale() {
    local scale=$1 pid title game
    start_program pid env QT_SCALE_FACTOR="$scale" "$program"
    title=$(find_window SCALLYWISE) || fail "the title window did not show at scale $scale"
    composition_check title "$title" "$art" "$scale" "$size" || fail "the title window does not fill the screen at scale $scale"
    xdotool windowactivate --sync "$title" key Return
    game=$(find_window 'Scallywise!') || fail "the game window did not show at scale $scale"
    composition_check game "$game" "$art" "$scale" "$size" || fail "the game window does not fill the screen at scale $scale"
    # The word on show, in the disabled answer box, reads clearly at this scale too.
    xdotool windowactivate --sync "$game" key ctrl+e
    xdotool key alt+n
    composition_check game "$game" "$art" "$scale" "$size" word || fail "the word on show is not readable at scale $scale"
    echo "ok   at scale $scale both windows fill the screen and the word on show reads clearly"
    close_window "$game"
    [[ $(program_status "$pid") -eq 0 ]] || fail "the program did not end cleanly at scale $scale"
}

at_scale 1
at_scale 2
