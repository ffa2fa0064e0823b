#!/usr/bin/env bash
# Builds Varneko as a Windows program on Debian and tests it under wine:
#   1. Qt 6 for Windows (MinGW-w64, DLLs), from Debian's own qt6-base source with two small
#      fixes (cmake/qt-windows/*.patch), built once into a cache folder named after the Qt
#      version and a hash of its configuration, and reused from there;
#   2. the program and every test suite against that Qt, warnings as errors;
#   3. every suite under wine on a virtual X display, in German and in English: the core's and
#      the screens' suites on Qt's offscreen platform, then the screens' suites on the real
#      Windows platform plugin;
#   4. the deployment folder, the command line of the deployed program and the installer.
# Usage: scripts/windows.sh [qt|bauen|testen|paket|alles]   (default: alles, each step needs the
# ones before it). VARNEKO_CACHE names the cache folder (default /work/cache), JOBS the number
# of compile jobs (default 2). The heavy builds run at the lowest priority.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
schritt=${1:-alles}
cache=${VARNEKO_CACHE:-/work/cache}
jobs=${JOBS:-2}
mingw=x86_64-w64-mingw32
qt_version=6.4.2
bau=$repo/build-windows-qt

# What the build needs from Debian: the cross compiler, the host Qt of the same version (its
# moc, rcc and uic build the Windows Qt, and its CMake files describe them), wine with a virtual
# display, NSIS, and dpkg-dev for unpacking the source package.
pakete=(g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth nsis dpkg-dev cmake ninja-build perl
        qt6-base-dev qt6-base-dev-tools qt6-translations-l10n nlohmann-json3-dev googletest)
fehlt=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || fehlt+=("$p")
done
if [ ${#fehlt[@]} -gt 0 ]; then
  apt-get install -y --no-install-recommends "${fehlt[@]}"
fi

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case $host_version in
  "$qt_version"+*) ;;
  *) echo "windows.sh: the host Qt is $host_version, the Windows Qt is $qt_version" >&2; exit 1 ;;
esac

# --- 1. Qt for Windows -------------------------------------------------------------------------

# Debian's source package, with Debian's patches applied. apt reads the deb-src lines from a
# sources list of its own, with its own package lists: the machine's sources, lists and later
# `apt-get update` runs stay as they are, and nothing is left in /etc. The source is verified
# as any package: the signed Release file gives the Sources index's checksum, the index the
# checksums of the .dsc and the archives, and dpkg-source checks them again on unpacking.
qt_quelle() {
  local apt=$cache/apt-quellen
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/quelle"
  local schluessel=/usr/share/keyrings/debian-archive-keyring.gpg
  cat >"$apt/sources.list" <<EOF
deb-src [signed-by=$schluessel] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$schluessel] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$schluessel] http://deb.debian.org/debian-security bookworm-security main
EOF
  apt_privat=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
              -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt")
  quelle=$apt/quelle/qt6-base-$qt_version+dfsg
  if [ ! -f "$quelle/debian/changelog" ]; then
    apt-get "${apt_privat[@]}" update
    rm -rf "$apt/quelle" && mkdir -p "$apt/quelle"
    # The version the host Qt has, so that its tools and the Windows Qt are the same release.
    (cd "$apt/quelle" && apt-get "${apt_privat[@]}" source "qt6-base=$host_version")
  fi
}

# The configuration: every module but Core, Gui, Widgets, PrintSupport and Test off; Qt's
# own copies of the image, font and regular-expression libraries (the MinGW ones Debian has
# would be DLLs to ship besides); no OpenGL (INPUT_opengl=no: FEATURE_opengl=OFF alone leaves
# the dynamic OpenGL on), no Direct2D, no D-Bus, ICU, network or SQL. -O2 throughout.
qt_konfigurieren() {
  nice -n 19 cmake -S "$1" -B "$2" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64-dll.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$3" -DBUILD_SHARED_LIBS=ON \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_optimize_full=OFF -DFEATURE_optimize_size=OFF -DFEATURE_ltcg=OFF \
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON -DFEATURE_testlib=ON \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_vulkan=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_direct2d=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_png=ON -DFEATURE_system_png=OFF \
    -DFEATURE_jpeg=ON -DFEATURE_system_jpeg=OFF -DFEATURE_freetype=ON \
    -DFEATURE_system_freetype=OFF -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_pcre2=ON -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_style_windows=ON -DFEATURE_style_windowsvista=ON -DFEATURE_style_fusion=ON
}

# The folder of the built Qt carries the version and a hash of everything that shapes it: the
# two functions above (as bash prints them, without comments), the fixes and the toolchain.
qt_schluessel() {
  { declare -f qt_konfigurieren qt_patchen
    cat cmake/qt-windows/*.patch cmake/mingw-w64-x86_64.cmake cmake/mingw-w64-x86_64-dll.cmake
    echo "$host_version"
  } | sha256sum | cut -c1-12
}

# The two fixes, in a copy of the source: PrintSupport's Windows print engine uses the DirectWrite
# font engine, which only a build with Direct2D has; the Windows platform plugin's old Wintab
# tablet support needs wintab.h, which Debian's source does not carry.
qt_patchen() {
  local p
  for p in "$repo"/cmake/qt-windows/*.patch; do
    patch -d "$1" -p1 --forward --no-backup-if-mismatch <"$p"
  done
}

qt_bauen() {
  qt_quelle
  qt_prefix=$cache/qt-windows-$qt_version-$(qt_schluessel)
  # The mark is written last: a build that stopped half-way is not taken for a finished one.
  if [ -f "$qt_prefix/varneko-fertig" ]; then
    echo "-- Qt for Windows: $qt_prefix (built before)"
    return
  fi
  local arbeit=$cache/qt-windows-bau
  rm -rf "$arbeit" "$qt_prefix"
  mkdir -p "$arbeit"
  echo "-- Qt for Windows: building into $qt_prefix"
  cp -a "$quelle" "$arbeit/quelle"
  qt_patchen "$arbeit/quelle"
  local beginn=$SECONDS
  qt_konfigurieren "$arbeit/quelle" "$arbeit/bau" "$qt_prefix"
  nice -n 19 cmake --build "$arbeit/bau" -j "$jobs"
  cmake --install "$arbeit/bau"
  date -u +%FT%TZ >"$qt_prefix/varneko-fertig"
  echo "-- Qt for Windows built in $(( (SECONDS - beginn) / 60 )) minutes"
  rm -rf "$arbeit"
}

qt_bauen
[ "$schritt" = qt ] && exit 0
