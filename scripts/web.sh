#!/usr/bin/env bash
# Builds the browser version into build-web/site/ and serves it at
# http://127.0.0.1:8080/.
#   --lan        also listen on the LAN and print its address and a QR code
#   --no-serve   only build
#   --port N     serve on another port
set -euo pipefail
cd "$(dirname "$0")/.."
SERVE=1 LAN=0 PORT=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --lan) LAN=1 ;;
    --no-serve) SERVE=0 ;;
    --port) PORT="$2"; shift ;;
    *) echo "usage: scripts/web.sh [--lan] [--no-serve] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
./scripts/install-deps.sh desktop web
JOBS=${JOBS:-$(nproc)}
# Emscripten's optimiser needs Debian's acorn, which a Node.js from elsewhere does not find by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The native side: the generated pictures and sounds, the icons, and the
# headless runner (it tells the site builder the order the chapter shows them in).
# A build folder that test.sh made keeps its tests; a new one needs none.
TESTS=()
[ -f build/CMakeCache.txt ] || TESTS=(-DDOME_TESTS=OFF)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${TESTS[@]}" >/dev/null
cmake --build build -j"$JOBS" --target dome-escape dome_assets dome_webicons dome_next_pictures
# The game for the browser. -O2: -Oz made it about three times slower.
emcmake cmake -S . -B build-web/wasm -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DDOME_TESTS=OFF >/dev/null
cmake --build build-web/wasm -j"$JOBS"
mkdir -p build-web/icons build-web/art-1080
./build/tools/webicons/dome_webicons build-web/icons
# The pictures drawn again at 1.5 pixels a unit, for screens 1080 pixels wide.
./build/tools/dome_artgen --out build-web/art-1080 --scale 1.5 --stamp build-web/art-1080/.generated \
  --self build/tools/dome_artgen
node tools/web/build_site.mjs --assets build/assets --assets-1080 build-web/art-1080 --wasm build-web/wasm \
  --native build/dome-escape --icons build-web/icons --out build-web/site --cache build-web/cache

[ "$SERVE" = 1 ] || exit 0
HOST=127.0.0.1
if [ "$LAN" = 1 ]; then
  HOST=0.0.0.0
  IP=$(hostname -I | awk '{print $1}')
  echo "On a phone on the same network: http://$IP:$PORT/"
  qrencode -t ANSIUTF8 "http://$IP:$PORT/"
fi
echo "Open http://127.0.0.1:$PORT/ (Ctrl-C stops the server)"
exec node tools/web/serve.mjs build-web/site --host "$HOST" --port "$PORT"
