#!/usr/bin/env bash
# The desktop window's start, timed as whole processes next to its limit, an
# empty process start, in the same call: escape-desktop draws its first
# frame, saves it and quits (--screenshot --after 0), with SDL's x11 driver
# on the display in $DISPLAY (Xvfb will do) and with its dummy driver.
# Budgets for the first presented frame: 80 ms (x11), 30 ms (dummy).
# Needs farm-bench, which runs the two commands in turn and pairs them.
#   bench/desktop-start.sh [build-release]
set -euo pipefail
BUILD="${1:-build-release}"
DESKTOP="$BUILD/frontends/desktop/escape-desktop"
[ -x "$DESKTOP" ] || { echo "no $DESKTOP: build escape-desktop first" >&2; exit 1; }
command -v farm-bench >/dev/null || { echo "farm-bench is not installed" >&2; exit 1; }
SHOT="$(mktemp -d)"
trap 'rm -rf "$SHOT"' EXIT
for driver in x11 dummy; do
    echo "== SDL_VIDEODRIVER=$driver"
    SDL_VIDEODRIVER=$driver farm-bench -n 20 --vs true -- \
        "$DESKTOP" --no-save --screenshot "$SHOT/first.bmp" --after 0 | grep -E "wall|exit"
done
