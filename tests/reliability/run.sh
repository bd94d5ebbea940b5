#!/usr/bin/env bash
# The reliability suite: builds the project with clang++, AddressSanitizer
# and UndefinedBehaviorSanitizer into "<build folder>-asan", then
#   1. runs the whole unit-test suite there (with this folder's power-cut,
#      I/O-error and damaged-file tests);
#   2. replays each fuzz target's seed corpus (fuzz/corpus/) and fuzzes it;
#   3. lets the monkey play the real content over several seeds, killing and
#      continuing every few hundred events;
#   4. kills the autosave loop with kill -9 at random instants.
# CI runs the short form; the long run is
#     tests/reliability/run.sh --long
# (each fuzz target for an hour, 8 x 100,000 monkey events, 10,000 kills).
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"

LONG=0
[ "${1:-}" = "--long" ] && LONG=1
if [ "$LONG" -eq 1 ]; then
    FUZZ_SECONDS=3600 MONKEY_SEEDS=8 MONKEY_EVENTS=100000 KILLS=10000
else
    FUZZ_SECONDS=20 MONKEY_SEEDS=3 MONKEY_EVENTS=37000 KILLS=300
fi
ASAN="$BUILD_DIR-asan"
HERE=tests/reliability
TOOLS="$ASAN/tests/reliability"

echo "building with clang++ and ASan+UBSan in $ASAN"
CXX=clang++ cmake -S . -B "$ASAN" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESCAPE_WERROR=ON -DESCAPE_SANITIZE=ON \
    -DESCAPE_FUZZ=ON -DESCAPE_BENCH=OFF -DESCAPE_DESKTOP=OFF >/dev/null
cmake --build "$ASAN" -j "$JOBS" >/dev/null

echo "unit tests under ASan+UBSan"
ctest --test-dir "$ASAN" --output-on-failure -j "$JOBS" --timeout 300 | grep -E '^[0-9]+% tests passed' 
# The figures of this folder's tests.
"$ASAN/tests/escape_tests" --gtest_filter='Reliability*' | grep '^\[reliability\]'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fuzz() {
    local target=$1
    mkdir -p "$work/$target"
    # The seeds once each, then new inputs into a scratch folder (the seeds stay as they are).
    "$TOOLS/fuzz_$target" -runs=0 "$HERE/fuzz/corpus/$target" >"$work/$target.replay.log" 2>&1 ||
        { cat "$work/$target.replay.log" >&2; return 1; }
    "$TOOLS/fuzz_$target" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/$target-" "$work/$target" "$HERE/fuzz/corpus/$target" >"$work/$target.log" 2>&1 ||
        { tail -n 40 "$work/$target.log" >&2; return 1; }
    echo "fuzz $target: $(ls "$HERE/fuzz/corpus/$target" | wc -l) seeds replayed, $(grep -oE 'Done [0-9]+ runs' "$work/$target.log"), 0 crashes"
}

monkey() {
    "$TOOLS/escape_monkey" --seeds 1 --first-seed "$1" --events "$MONKEY_EVENTS" >"$work/monkey-$1.log" 2>&1 ||
        { cat "$work/monkey-$1.log" >&2; return 1; }
    cat "$work/monkey-$1.log"
}

# At most three at a time: the fuzz targets, then the monkey's seeds.
pids=()
for target in saved_game template script; do
    fuzz "$target" &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
pids=()
for ((seed = 1; seed <= MONKEY_SEEDS; seed++)); do
    monkey "$seed" &
    pids+=($!)
    if [ ${#pids[@]} -eq 3 ]; then
        for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
        pids=()
    fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ]

"$HERE/kill-during-autosave.sh" "$ASAN" "$KILLS"
