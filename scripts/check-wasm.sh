#!/usr/bin/env bash
# The portability check of the core: compiles every .cpp under engine/ and
# game/ with Debian's em++ (C++20, warnings as errors, exceptions off) into a
# scratch folder of the build tree. Code under a folder named native/ is for
# native builds only and is skipped.
set -euo pipefail
source "$(dirname "$0")/common.sh"

SCRATCH="$BUILD_DIR/wasm-check"
rm -rf "$SCRATCH/obj" "$SCRATCH/log"
mkdir -p "$SCRATCH/include" "$SCRATCH/obj" "$SCRATCH/log"
# em++ must not see /usr/include as a whole (its own libc++ would clash with
# the host's), so only nlohmann's headers are linked into the build tree.
ln -sfn /usr/include/nlohmann "$SCRATCH/include/nlohmann"
export NODE_PATH=/usr/share/nodejs

compile_one() {
    local source="$1" name
    name="${source//\//_}"
    if ! em++ -std=c++20 -Wall -Wextra -Werror -fno-exceptions -I. -I"$SCRATCH/include" \
            -c "$source" -o "$SCRATCH/obj/${name%.cpp}.o" >"$SCRATCH/log/$name.log" 2>&1; then
        echo "$source" >"$SCRATCH/log/$name.failed"
    fi
}
export -f compile_one
export SCRATCH

count=$(find engine game -name '*.cpp' -not -path '*/native/*' | wc -l)
echo "em++ $(em++ --version 2>/dev/null | head -n 1 | grep -o '[0-9]*\.[0-9]*\.[0-9]*' || true): compiling $count files with $JOBS jobs"
find engine game -name '*.cpp' -not -path '*/native/*' -print0 | sort -z |
    xargs -0 -n 1 -P "$JOBS" bash -c 'compile_one "$0"'

shopt -s nullglob
failed=("$SCRATCH"/log/*.failed)
if [ ${#failed[@]} -gt 0 ]; then
    for marker in "${failed[@]}"; do
        echo
        echo "--- em++ failed: $(cat "$marker")"
        head -n 40 "${marker%.failed}.log"
    done
    echo
    echo "${#failed[@]} of $count files do not compile with em++." >&2
    exit 1
fi
echo "All $count files compile with em++."
