#!/bin/sh
# Peak resident memory of a level played under SDL on the offscreen video
# driver (no display needed): the windowed game for S seconds of real time,
# and the headless screenshot run (software renderer, fixed 1/60 s frames).
#   bench/peak_rss.sh [path/to/pranko] [seconds] [scene]
set -eu
prog=${1:-build/default/src/app/pranko}
seconds=${2:-60}
scene=${3:-SampleHouse}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

peak() {  # label, then the game's own arguments
    label=$1
    shift
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy /usr/bin/time -f %M -o "$tmp/rss" \
        "$prog" --scene "$scene" --seconds "$seconds" --seed 1 --prefs "$tmp/prefs.json" --log-level error "$@" \
        >/dev/null
    kib=$(tail -n 1 "$tmp/rss")
    echo "peak RSS, $label, $scene, $seconds s: $((kib * 1024 / 1000000)) MB ($kib KiB)"
}

peak "window (offscreen driver)"
peak "headless screenshot (software)" --headless --screenshot "$tmp/shot.png"
