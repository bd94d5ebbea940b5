#!/usr/bin/env bash
# What a still desktop window costs: escape-desktop is started on the title
# and on the main game scene (--no-save), left SETTLE seconds (default 8) to
# settle, then its threads' wake-ups (context switches, from /proc) and CPU
# time are counted over COUNT seconds (default 5). Goal: no wake-ups at
# all while nothing moves and no timed event is due. Linux only.
#
# The display is the one in $DISPLAY, or a private Xvfb
# (private-display.sh).
#   bench/desktop-idle.sh [BUILD]      (default: build-release)
set -euo pipefail
BUILD="${1:-build-release}"
SETTLE="${SETTLE:-8}"
COUNT="${COUNT:-5}"
GAME="$BUILD/frontends/desktop/escape-desktop"
[ -x "$GAME" ] || { echo "no $GAME: build escape-desktop first" >&2; exit 1; }
WORK="$(mktemp -d)"
source "$(dirname "$0")/private-display.sh"
GAME_PID=""
cleanup() {
    if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null || true; fi
    if [ -n "$XVFB" ]; then kill "$XVFB" 2>/dev/null || true; fi
    rm -rf "$WORK"
}
trap cleanup EXIT
use_display "$WORK"

# "thread-id name switches" for each thread of process $1, and "cpu cpu ticks".
snapshot() {
    for task in /proc/"$1"/task/*; do
        awk -v id="${task##*/}" -v name="$(cat "$task/comm")" \
            '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print id, name, n }' "$task/status"
    done
    awk '{ print "cpu", "cpu", $14 + $15 }' /proc/"$1"/stat
}

for scene in title main; do
    args=(--no-save)
    [ "$scene" = title ] || args+=(--scene "$scene")
    "$GAME" "${args[@]}" >"$WORK/out" 2>&1 &
    GAME_PID=$!
    sleep "$SETTLE"
    kill -0 "$GAME_PID" 2>/dev/null || { echo "escape-desktop ended early:" >&2; cat "$WORK/out" >&2; exit 1; }
    snapshot "$GAME_PID" >"$WORK/before"
    sleep "$COUNT"
    snapshot "$GAME_PID" >"$WORK/after"
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
    ticks=$(getconf CLK_TCK)
    echo "== $scene, still for $COUNT s after $SETTLE s"
    # A thread started meanwhile counts from 0; one that ended meanwhile is not seen.
    awk -v s="$COUNT" -v hz="$ticks" '
        FNR == NR { before[$1] = $3; next }
        $1 == "cpu" { cpu = ($3 - before["cpu"]) / hz / s * 100; next }
        { n = $3 - before[$1]; total += n; printf "  %-16s %5.1f wake-ups/s\n", $2, n / s }
        END { printf "  all threads      %5.1f wake-ups/s, CPU %.1f%% of a core\n", total / s, cpu }
    ' "$WORK/before" "$WORK/after"
done
