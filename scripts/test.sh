#!/usr/bin/env bash
# Checks the formatting, builds Varneko with warnings as errors and runs every test suite, then
# runs the core tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)

# Every source file as the repository's .clang-format lays it out.
for ordner in src tests fuzz bench; do
  if [ -d "$ordner" ]; then find "$ordner" \( -name '*.cpp' -o -name '*.h' \) -print0; fi
done | xargs -0 clang-format --dry-run -Werror

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNEKO_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNEKO_GUI=OFF \
      -DVARNEKO_SANITIZE=ON -DVARNEKO_WERROR=ON
cmake --build build-san -j "$jobs"
ctest --test-dir build-san --output-on-failure -j "$jobs"
