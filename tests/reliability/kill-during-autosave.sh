#!/usr/bin/env bash
# kill -9 at random instants of autosave loops: after every kill the save
# must load as one whole generation, never older than the last one the loop
# reported as saved. CI runs a few hundred kills; the long run is
#     tests/reliability/kill-during-autosave.sh build 10000
# Usage: kill-during-autosave.sh BUILD_DIR [KILLS]
set -euo pipefail
LOOP="$1/tests/reliability/escape_autosave_loop"
KILLS="${2:-300}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

acknowledged=0 failures=0
for ((i = 1; i <= KILLS; i++)); do
    "$LOOP" "$work/save" write >"$work/out" 2>>"$work/log" &
    pid=$!
    # Anywhere from before the first save to some dozens of saves in.
    sleep "$(printf '0.%03d' $((RANDOM % 60)))"
    if ! kill -9 "$pid" 2>/dev/null; then
        echo "kill $i: the autosave loop had already ended:" >&2
        tail -n 5 "$work/log" >&2
        failures=$((failures + 1))
    fi
    wait "$pid" 2>/dev/null || true
    last=$(grep -E '^saved [0-9]+$' "$work/out" | tail -n 1 | cut -d' ' -f2 || true)
    [ -n "$last" ] && acknowledged=$last
    if ! "$LOOP" "$work/save" check "$acknowledged"; then
        failures=$((failures + 1))
    fi
done
echo "kill -9 during autosave: $KILLS kills, last generation $acknowledged, $failures failures"
[ "$failures" -eq 0 ]
