#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh desktop
# The tests' own packages are ./scripts/test.sh's business.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOME_TESTS=OFF
cmake --build build -j"${JOBS:-$(nproc)}"
exec ./build/dome-escape "$@"
