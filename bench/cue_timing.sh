#!/usr/bin/env bash
# A cue's time from Return to its first sample, and the processor time to its end, through the
# whole game and through a bare Qt window, in turns in the same run, on Xvfb with openbox and a
# private sound server: PulseAudio idle, PulseAudio with two busy processes per core, PipeWire idle.
# Every measurement has an X server, a sound server and a program process of its own.
#
#   bench/cue_timing.sh [BUILD] [ROUNDS] [CASES...]     CASES: pulse pulse-load pipewire (default: all)
#
# Needs the targets scallywise, bare_sound and cue_timing built in BUILD (default: build).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
rounds=${2:-7}
shift 2 2>/dev/null || shift $#
cases=("${@:-pulse pulse-load pipewire}")
source "$here/../tests/desktop/lib.sh"

# One measurement: its own X display, then the probe for one program with a sound server of its
# own; prints the probe's line: "measured PROGRAM HEARD MS_TO_FIRST_SAMPLE PROCESSOR_MS WHOLE
# SOUND_THREADS_MS".
measure() {  # measure PROGRAM SERVER
    start_x 1280x1024
    "$build/bench/cue_timing" --game "$build/scallywise" --bare "$build/bench/bare_sound" \
        --clip "$build/waves/must.wav" --rounds 1 --only "$1" --server "$2" | grep -E '^(un)?measured|^note' || true
    stop_started
}

# The median of numbers, one a line, with the lowest and highest: "median (low - high)".
spread() {
    { grep . || true; } | sort -g | awk '{ v[NR] = $1 } END {
        if (!NR) { print "none"; exit }
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f (%.1f - %.1f)", m, v[1], v[NR] }'
}

summary() {  # summary NAME LINES
    local heard
    heard=$(awk -v name="$1" '$2 == name && $3' <<<"$2")
    printf "%-5s key -> first sample: %s ms; processor key -> cue end: %s ms (sound threads %s); %s heard, %s not heard, %s not whole\n" "$1" \
        "$(awk '{ print $4 }' <<<"$heard" | spread)" "$(awk '{ print $5 }' <<<"$heard" | spread)" \
        "$(awk '{ print $7 }' <<<"$heard" | spread)" \
        "$(grep -c . <<<"$heard" || true)" "$(awk -v name="$1" '$2 == name && !$3' <<<"$2" | grep -c . || true)" \
        "$(awk '!$6' <<<"$heard" | grep -c . || true)"
}

for case in ${cases[*]}; do
    server=pulse load=0
    [[ $case == pipewire ]] && server=pipewire
    [[ $case == pulse-load ]] && load=$((2 * $(nproc)))
    busy=()
    for ((i = 0; i < load; i++)); do
        sh -c 'while :; do :; done' &
        busy+=($!)
    done
    echo "== $case: $load busy processes, $rounds rounds, each program in turn"
    lines=""
    for ((round = 0; round < rounds; round++)); do
        order=(game bare)
        ((round % 2)) && order=(bare game)
        for program in "${order[@]}"; do
            line=$(measure "$program" "$server")
            echo "  $line"
            lines+="$line"$'\n'
        done
    done
    for pid in "${busy[@]}"; do kill "$pid"; done
    summary game "$lines"
    summary bare "$lines"
done
