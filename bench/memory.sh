#!/usr/bin/env bash
# Memory while the opening clip plays, and start-up, for the game and the bare floor, in turns in
# one run on the same display (Xvfb with openbox, a private PulseAudio with a null sink).
# Memory: the peak of the summed proportional set sizes of the program and every process it starts,
# sampled every 10 ms from Return on its first window until the clip it cues has been heard to its
# end on the sink's monitor (pss_while_clip.py); the peak over the whole run from exec is given too.
# Start-up: exec to the first window shown (startup_probe).
# The game: Return on the title window; its window opens maximised and plays the opening clip. The
# floor (bare_window): one maximised window drawing one picture scaled to fill it, the same clip
# loaded into a QSoundEffect at start-up and played on Return.
# SCALLYWISE_PROGRAM names another build of the game to measure (default: BUILD-DIR/scallywise),
# for a figure before a change beside one after it.
# Return is pressed PRESS_AFTER_MS milliseconds (default 1000) after the first window shows.
# Usage: bench/memory.sh [BUILD-DIR] [RUNS] [WIDTHxHEIGHT...]   prints each run, then the medians
# Default screens: 1280x1024 3840x2160.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${1:-} != --screen ]]; then
    build=$(realpath "${1:-build}")
    runs=${2:-5}
    shift $(($# < 2 ? $# : 2))
    screens=("$@")
    ((${#screens[@]})) || screens=(1280x1024 3840x2160)
    results=$(mktemp /tmp/scallywise-memory.XXXXXX)
    trap 'rm -f "$results"' EXIT
    echo "screen program title_ms ok_ms pss_playing_kib pss_whole_run_kib"
    for screen in "${screens[@]}"; do
        bash "$0" --screen "$build" "$runs" "$screen" "$results"
    done
    echo
    echo "median (least - most) of $runs runs; Return pressed ${PRESS_AFTER_MS:-1000} ms after the first window showed;"
    echo "PSS in KiB: the peak while the clip plays, and over the whole run"
    median() { sort -n | awk '{v[NR] = $1} END {m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                                               printf "%g (%g - %g)", m, v[1], v[NR]}'; }
    column() { awk -v s="$1" -v p="$2" -v c="$3" '$1 == s && $2 == p && $c != "-" {print $c}' "$results"; }
    for screen in "${screens[@]}"; do
        for program in scallywise bare; do
            printf '%-10s %-10s title %s ms  memory %s KiB  whole run %s KiB\n' "$screen" "$program" \
                "$(column "$screen" "$program" 3 | median)" "$(column "$screen" "$program" 5 | median)" \
                "$(column "$screen" "$program" 6 | median)"
        done
        game=$(column "$screen" scallywise 5 | median | cut -d' ' -f1)
        bare=$(column "$screen" bare 5 | median | cut -d' ' -f1)
        gtitle=$(column "$screen" scallywise 3 | median | cut -d' ' -f1)
        btitle=$(column "$screen" bare 3 | median | cut -d' ' -f1)
        awk -v s="$screen" -v g="$game" -v b="$bare" -v gt="$gtitle" -v bt="$btitle" 'BEGIN {
            printf "%-10s game / bare: memory %.2fx (%.1f MiB / %.1f MiB), start-up %.2fx (%g ms / %g ms)\n",
                s, g / b, g / 1024, b / 1024, gt / bt, gt, bt}'
    done
    exit 0
fi

# --screen BUILD RUNS SCREEN RESULTS: one screen's runs, with servers of its own.
build=$2 runs=$3 screen=$4 results=$5
source "$here/../tests/desktop/lib.sh"
press_after=${PRESS_AFTER_MS:-1000}
clip="$build/waves/must.wav"  # the clip the game window cues as it opens
[[ -f $clip ]] || fail "no $clip: build the game first"

# measure NAME FIRST SECOND COMMAND...: one start, Return pressed on the first window.
measure() {
    local name=$1 first=$2 second=$3
    shift 3
    local out
    out=$("$PY" "$here/pss_while_clip.py" test.monitor -- \
        "$build/bench/startup_probe" --press-after "$press_after" "$first" "$second" -- "$@") ||
        fail "$name did not run as expected"
    echo "$screen $name $out"
}

start_x "$screen"
start_sound
game=(scallywise SCALLYWISE 'Scallywise!' "${SCALLYWISE_PROGRAM:-$build/scallywise}")
bare=(bare 'bare window' - "$build/bench/bare_window" "$clip")
# One start of each first, to fill the caches; it is not counted.
measure "${game[@]}" >/dev/null
measure "${bare[@]}" >/dev/null
for _ in $(seq "$runs"); do
    measure "${game[@]}"
    measure "${bare[@]}"
done | tee -a "$results"
