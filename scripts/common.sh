# Shared settings and helpers of the project scripts; sourced, not run.
#   ESCAPE_BUILD_DIR   build folder, relative to the repository root (default: build)
#   ESCAPE_BUILD_TYPE  CMake build type (default: Debug)
#   ESCAPE_JOBS        parallel jobs (default: nproc)

# The scripts work from the repository root; CALLER_DIR is where they were
# started, for arguments that name files.
CALLER_DIR="$PWD"
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
BUILD_DIR="${ESCAPE_BUILD_DIR:-build}"
case "$BUILD_DIR" in
    /*) ;;
    *) BUILD_DIR="$ROOT/$BUILD_DIR" ;;
esac
BUILD_TYPE="${ESCAPE_BUILD_TYPE:-Debug}"
JOBS="${ESCAPE_JOBS:-$(nproc)}"

configure() {
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DESCAPE_WERROR=ON
}

build() {
    cmake --build "$BUILD_DIR" -j "$JOBS" "$@"
}

STEP_NUMBER=0
# step "Title" command args...: runs one clearly named step and stops the
# script with the step's name when it fails.
step() {
    local title="$1"
    shift
    STEP_NUMBER=$((STEP_NUMBER + 1))
    local started=$SECONDS
    echo
    echo "==> [$STEP_NUMBER] $title"
    if "$@"; then
        echo "==> [$STEP_NUMBER] $title: ok ($((SECONDS - started)) s)"
    else
        local status=$?
        echo "==> [$STEP_NUMBER] $title: FAILED (exit $status)" >&2
        exit "$status"
    fi
}
