#!/usr/bin/env bash
# Builds Varneko with warnings as errors and runs every test suite, then builds everything once
# more under AddressSanitizer and UndefinedBehaviorSanitizer and runs every suite again, the
# screen tests included.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNEKO_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNEKO_GUI=ON \
      -DVARNEKO_SANITIZE=ON -DVARNEKO_WERROR=ON
cmake --build build-san -j "$jobs"
ctest --test-dir build-san --output-on-failure -j "$jobs"
