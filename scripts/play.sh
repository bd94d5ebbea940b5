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

scripts/setup.sh
mkdir -p "$BUILD_DIR"
log="$BUILD_DIR/play-build.log"
if ! { configure && build --target "$target"; } >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "Building the game failed; the full output is in $log" >&2
    exit 1
fi
cd "$CALLER_DIR"
if [ "$target" = escape-desktop ]; then
    exec "$BUILD_DIR/frontends/desktop/escape-desktop" "$@"
fi
exec "$BUILD_DIR/frontends/cli/escape" play "$@"
