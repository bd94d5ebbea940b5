# Sourced by the desktop benchmarks; not run. use_display FOLDER keeps the
# display in $DISPLAY or, without one, starts a private Xvfb (its pid in
# XVFB, for the caller's cleanup to kill) and points DISPLAY at it. The
# server runs with -noreset: one that resets when its last client leaves,
# as Xvfb does by default, makes the next client wait some 20 ms, which no
# desktop session does.
XVFB=""
use_display() {
    [ -z "${DISPLAY:-}" ] || return 0
    command -v Xvfb >/dev/null || { echo "no DISPLAY and no Xvfb (package xvfb)" >&2; exit 1; }
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 800x1400x24 3>"$1/display" 2>/dev/null &
    XVFB=$!
    for _ in $(seq 50); do [ -s "$1/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$1/display")"
}
