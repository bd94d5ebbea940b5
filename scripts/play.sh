#!/usr/bin/env bash
# Plays the game in this terminal (the text front end, `escape play`),
# building it first when needed. Arguments go to `escape play`.
#     scripts/play.sh --desktop [ARGS]   the game in a window (escape-desktop) instead
set -euo pipefail
source "$(dirname "$0")/common.sh"

target=escape
if [ "${1:-}" = "--desktop" ]; then
    shift
    target=escape-desktop
fi

# The build's progress on one line: "[ 42%]" (make) or "[12/200]" (ninja).
progress() {
    local line shown=""
    while IFS= read -r line; do
        if [[ "$line" =~ ^\[\ *([0-9]+%)\] || "$line" =~ ^\[([0-9]+/[0-9]+)\] ]]; then
            shown="${BASH_REMATCH[1]}"
            printf '\r  building: %s ' "$shown"
        fi
    done
    [ -n "$shown" ] && printf '\n'
    return 0
}

echo "Checking the packages the game needs..."
scripts/setup.sh
mkdir -p "$BUILD_DIR"
log="$BUILD_DIR/play-build.log"
echo "Building $target in $BUILD_DIR (the first build takes a few minutes; the full output goes to $log)..."
if ! { configure && build --target "$target"; } 2>&1 | tee "$log" | progress; then
    tail -n 40 "$log" >&2
    echo "Building the game failed; the full output is in $log" >&2
    exit 1
fi
echo "Starting the game."
cd "$CALLER_DIR"
if [ "$target" = escape-desktop ]; then
    exec "$BUILD_DIR/frontends/desktop/escape-desktop" "$@"
fi
exec "$BUILD_DIR/frontends/cli/escape" play "$@"
