#!/usr/bin/env bash
# Builds the browser game with Debian's em++ into $BUILD_DIR/web (build/web
# by default): the page, its scripts, the WebAssembly core with the content
# built in (but the art), the art as SVG files under art/, the manifest of
# files (files.json), the web app manifest and the service worker of the
# offline copy.
# Serve that folder over http(s) or from localhost and open index.html.
set -euo pipefail
source "$(dirname "$0")/common.sh"

WEB_BUILD="$BUILD_DIR/web-build"
OUT="$BUILD_DIR/web"
mkdir -p "$WEB_BUILD/include"
# em++ must not see /usr/include as a whole (its own libc++ would clash with
# the host's), so only nlohmann's headers are linked into the build tree.
ln -sfn /usr/include/nlohmann "$WEB_BUILD/include/nlohmann"
export NODE_PATH=/usr/share/nodejs

emcmake cmake -S frontends/web -B "$WEB_BUILD" -DCMAKE_BUILD_TYPE=Release \
    -DESCAPE_WEB_INCLUDE="$WEB_BUILD/include" >"$WEB_BUILD/configure.log" || { cat "$WEB_BUILD/configure.log" >&2; exit 1; }
cmake --build "$WEB_BUILD" -j "$JOBS"

rm -rf "$OUT"
mkdir -p "$OUT"
cp frontends/web/index.html frontends/web/game.js frontends/web/art.js frontends/web/mirror.js \
    frontends/web/privacy.html frontends/web/manifest.webmanifest frontends/web/icon.svg frontends/web/icon-192.png \
    frontends/web/icon-512.png "$WEB_BUILD/escape.js" "$WEB_BUILD/escape.wasm" "$OUT/"
# The art as files beside the code, its plan, and the manifest of every file.
node frontends/web/pack.mjs content "$OUT"
# A new build gets a new offline cache; an unchanged one keeps it.
version=$(sha256sum "$OUT/files.json" | cut -c1-16)
sed "s/@BUILD@/$version/" frontends/web/sw.js >"$OUT/sw.js"
echo "The browser game is in $OUT"
