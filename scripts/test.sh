#!/usr/bin/env bash
# The whole check of the project, as CI runs it: install what is missing,
# build with warnings as errors, run every test, then the em++ portability
# check of the core. Each step is named; add new ones at the end with
#     step "What it checks" command args...
set -euo pipefail
source "$(dirname "$0")/common.sh"

step "Install missing packages" scripts/setup.sh
step "Configure ($BUILD_DIR, $BUILD_TYPE)" configure
step "Build" build
step "Unit and end-to-end tests" ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" --timeout 300
step "Core compiles with em++" scripts/check-wasm.sh

# The browser game in Debian's Chromium (tests/web).
browser_test() {
    (cd tests/web && npm ci --no-audit --no-fund >/dev/null &&
        ESCAPE_WEB_DIR="$BUILD_DIR/web" ESCAPE_WEB_SCREENSHOTS="$BUILD_DIR/web-test" node --test)
}
step "Browser game builds with em++" scripts/build-web.sh
step "Browser game plays in Chromium" browser_test

ESCAPE="$BUILD_DIR/frontends/cli/escape"
step "Built-in content is valid" "$ESCAPE" validate
step "Walkthrough plays to the ending" "$ESCAPE" run content/walkthrough.run
step "World map drawn (world-map.svg in the build folder)" "$ESCAPE" map --out "$BUILD_DIR/world-map.dot"
step "Contact sheets of every scene, close-up and icon (art/ in the build folder)" \
    "$ESCAPE" snapshot --contact-sheet "$BUILD_DIR/art"

# The explorer plays the real game headless from a new game over every order
# of play a player can choose (every scene, item and solution, every
# soft-lock, the hint with each outcome of its ad), on an optimised build of
# its own, with a worker for each job. The explorer's own tests on small
# packs run with the unit tests above; `--by-hint-step` is the quick search
# for authors.
explore_whole_game() {
    local release="$BUILD_DIR-release"
    cmake -S . -B "$release" -DCMAKE_BUILD_TYPE=Release -DESCAPE_WERROR=ON -DESCAPE_TESTS=OFF -DESCAPE_BENCH=OFF >/dev/null &&
        cmake --build "$release" -j "$JOBS" --target escape >/dev/null &&
        "$release/frontends/cli/escape" explore --jobs "$JOBS" --json "$BUILD_DIR/explore.json" \
            --walkthrough "$BUILD_DIR/explore-walkthrough.run"
}
step "Explorer: the whole game from a new game, every order of play" explore_whole_game

# Power cuts, I/O errors, damaged saves, fuzzing, the monkey and kill -9, on
# a clang++ build with ASan+UBSan that also runs every unit test once
# (tests/reliability; the long run is tests/reliability/run.sh --long).
step "Reliability under ASan+UBSan: unit tests, fuzzing, monkey, kill -9" tests/reliability/run.sh

echo
echo "All checks passed."
