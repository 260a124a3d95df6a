#!/usr/bin/env bash
# Installs what the build needs, builds the game and runs every test: the
# normal build, then the sanitizer build (address + undefined).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh desktop test web
JOBS=${JOBS:-$(nproc)}
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOME_TESTS=ON
cmake --build build -j"$JOBS"
(cd build && ctest --output-on-failure -j"$JOBS")
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DDOME_SANITIZE=ON -DDOME_TESTS=ON
cmake --build build-asan -j"$JOBS"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j"$JOBS")
# The browser build, and its tests in headless Chromium against the native runner.
./scripts/web.sh --no-serve
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error && node --test)
