#!/usr/bin/env bash
# The desktop window's start with SDL's x11 and dummy video drivers: from the
# launch of escape-desktop to its first frame on the screen, to its first
# whole picture (the splash with its art), and to the end of the process
# (--screenshot --after 0 quits after the first picture), each as the median
# and the worst of RUNS starts (default 20), next to an empty process start.
# Budgets for the first frame: 80 ms (x11), 30 ms (dummy).
#
# Given several build folders (say, one of main and one of a change), each
# run starts them one after the other, so a machine whose speed drifts
# during the call weighs on them alike.
#
# The x11 runs use the display in $DISPLAY; without one, a private Xvfb
# (private-display.sh).
#   bench/desktop-start.sh [BUILD ...]      (default: build-release)
set -euo pipefail
[ $# -gt 0 ] || set -- build-release
RUNS="${RUNS:-20}"
for build in "$@"; do
    [ -x "$build/frontends/desktop/escape-desktop" ] || {
        echo "no $build/frontends/desktop/escape-desktop: build escape-desktop first" >&2
        exit 1
    }
done
WORK="$(mktemp -d)"
source "$(dirname "$0")/private-display.sh"
cleanup() {
    if [ -n "$XVFB" ]; then kill "$XVFB" 2>/dev/null || true; fi
    rm -rf "$WORK"
}
trap cleanup EXIT
use_display "$WORK"
EMPTY="$(type -P true)"

# Milliseconds from $1 to $2 (seconds, as $EPOCHREALTIME and --start-times give them).
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'; }
# When the start reported `first $1`.
shown() { awk -v what="$1" '$1 == "first" && $2 == what { print $3 }' "$WORK/times"; }
# "median M  worst W ms" of the numbers in file $1.
spread() { sort -n "$1" | awk '{ v[NR] = $1 } END { printf "median %6.1f  worst %6.1f ms", (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2, v[NR] }'; }

for driver in x11 dummy; do
    rm -f "$WORK"/*.ms
    for _ in $(seq "$RUNS"); do
        for i in $(seq $#); do
            build="${!i}"
            start=$EPOCHREALTIME
            if ! SDL_VIDEODRIVER=$driver "$build/frontends/desktop/escape-desktop" --no-save --start-times \
                --screenshot "$WORK/first.bmp" --after 0 >"$WORK/times" 2>"$WORK/errors"; then
                echo "$build with $driver failed:" >&2
                cat "$WORK/errors" >&2
                exit 1
            fi
            end=$EPOCHREALTIME
            ms "$start" "$(shown frame)" >>"$WORK/$i-frame.ms"
            ms "$start" "$(shown picture)" >>"$WORK/$i-picture.ms"
            ms "$start" "$end" >>"$WORK/$i-process.ms"
        done
        start=$EPOCHREALTIME
        "$EMPTY"
        ms "$start" "$EPOCHREALTIME" >>"$WORK/empty.ms"
    done
    echo "== SDL_VIDEODRIVER=$driver, $RUNS starts (empty process: $(spread "$WORK/empty.ms"))"
    for i in $(seq $#); do
        echo "${!i}"
        echo "  first frame    $(spread "$WORK/$i-frame.ms")"
        echo "  first picture  $(spread "$WORK/$i-picture.ms")"
        echo "  whole process  $(spread "$WORK/$i-process.ms")"
    done
done
