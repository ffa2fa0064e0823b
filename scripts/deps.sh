#!/usr/bin/env bash
# Installs the Debian packages the build, the program, the tests and the benchmarks need, if any
# is missing.
set -euo pipefail

pakete=(g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev fonts-liberation
        xvfb xauth clang clang-format libclang-rt-14-dev desktop-file-utils appstream dpkg-dev
        qt6-translations-l10n libbenchmark-dev time poppler-utils)

fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

als_root=()
[ "$(id -u)" -ne 0 ] && als_root=(sudo)
"${als_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y "${fehlend[@]}"
