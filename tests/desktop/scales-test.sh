#!/usr/bin/env bash
# The title and game windows on a table of real screens, small to 4K, at desktop scales 1, 1.25
# and 2: on each, both windows are on the screen and their composition fills the limiting side,
# centred, with the picture's world around it (scaled.py). On the smallest and the largest a turn is
# played by real keys, read back through the accessibility bus (one_turn.py), the play controls'
# extents on that bus are checked against the composition on the screenshot, and buttons are
# pressed by pointer clicks where they are seen (placed.py). On the screens too small for the
# certificate at its own size, where it must shrink to fit, a whole game is then played to it, and the
# certificate and about windows are found inside the work area, frame and all, with the controls a
# child must reach on the screen (fits_screen.py). A whole game takes a minute and a half; on the
# larger screens the certificate opens at its own size, 796 x 597 with its frame.
# With SHOTS set to a folder, the title window, the game mid-turn and the certificate of each screen
# are saved there for a person to look at, as <size>@<scale>-<window>.png.
# Usage: scales-test.sh PROGRAM ART-DIR
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")
art=$2

# Screen size, desktop scale, whether a turn is played there, whether a whole game is played to the
# certificate there.
screens=(
    "800x480 1 turn certificate"
    "1024x600 1 - certificate"
    "1366x768 1.25 - -"
    "1920x1080 1 - -"
    "1920x1080 2 - certificate"
    "3840x2160 1 turn -"
)

for entry in "${screens[@]}"; do
    read -r size scale turn certificate <<<"$entry"
    stop_started
    start_x "$size"
    xdotool mousemove "$((${size%x*} - 1))" "$((${size#*x} - 1))"  # the pointer stays out of the shots
    start_accessibility
    # No printer answers: PRINT OUT saves the certificate in this run's own home.
    mkdir -p "$RUN/home"
    start_program pid env QT_SCALE_FACTOR="$scale" HOME="$RUN/home" CUPS_SERVER=/nonexistent/no-printer.sock "$program"
    title=$(find_window SCALLYWISE) || fail "$size at $scale: the title window did not show"
    composition_check title "$title" "$art" "$scale" "$size" || fail "$size at $scale: the title window does not fill its screen"
    echo "ok   $size at scale $scale: the title scene fills the window, whole and centred"
    [[ -z ${SHOTS:-} ]] || convert "xwd:$RUN/title.xwd" "$SHOTS/$size@$scale-title.png"
    if [[ $turn == turn ]]; then
        "$PY" "$HERE/one_turn.py" || fail "$size at $scale: a turn could not be played by keys"
        game=$(find_window 'Scallywise!') || fail "$size at $scale: the game window is gone"
        echo "ok   $size at scale $scale: a turn is played by keys"
    else
        xdotool windowactivate --sync "$title" key Return
        game=$(find_window 'Scallywise!') || fail "$size at $scale: Enter did not open the game window"
    fi
    composition_check game "$game" "$art" "$scale" "$size" || fail "$size at $scale: the game window does not fill its screen"
    echo "ok   $size at scale $scale: the game's scene, controls and roster fill the window, whole and centred"
    if [[ $turn == turn ]]; then
        bar=$(sed -n 's/.*under a menu bar of \([0-9]*\).*/\1/p' "$RUN/check.out")
        # shellcheck disable=SC2046 # the window's place is four arguments
        "$PY" "$HERE/placed.py" $(window_place "$game") "$bar" "$scale" ||
            fail "$size at $scale: the controls are not where they are seen, or a click missed"
        echo "ok   $size at scale $scale: every play control is where it is seen, and clicks land there"
    fi
    if [[ $certificate == certificate || -n ${SHOTS:-} ]]; then
        SHOTS=${SHOTS:-} "$PY" "$HERE/fits_screen.py" "$scale" "$size@$scale" ||
            fail "$size at $scale: the certificate or the about window does not fit the screen"
        echo "ok   $size at scale $scale: the certificate and the about window lie inside the work area"
    fi
    close_window "$game"
    [[ $(program_status "$pid") -eq 0 ]] || fail "$size at $scale: the program did not end cleanly"
done
