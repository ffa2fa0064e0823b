#!/usr/bin/env bash
# Builds Varneko as a Windows program on Debian and tests it under wine:
#   1. Qt 6 for Windows (MinGW-w64, DLLs), from Debian's own qt6-base source with three small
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
        qt6-base-dev qt6-base-dev-tools qt6-translations-l10n nlohmann-json3-dev googletest
        fonts-liberation python3)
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
# the dynamic OpenGL on), no Direct2D, no D-Bus, ICU, network or SQL. -O2 throughout: Qt would
# otherwise compile Core and Gui with -O3, which costs build time and buys nothing here.
qt_konfigurieren() {
  nice -n 19 cmake -S "$1" -B "$2" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64-dll.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$3" -DBUILD_SHARED_LIBS=ON \
    -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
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

# The fixes, in a copy of the source: PrintSupport's Windows print engine and the Windows platform
# plugin use the DirectWrite font engine and font database, which only a build with Direct2D has;
# the plugin's old Wintab tablet support needs wintab.h, which Debian's source does not carry.
qt_patchen() {
  local p
  for p in "$repo"/cmake/qt-windows/*.patch; do
    patch -d "$1" -p1 --forward --no-backup-if-mismatch <"$p"
  done
}

qt_bauen() {
  qt_quelle
  local schluessel
  schluessel=$(qt_schluessel)
  qt_prefix=$cache/qt-windows-$qt_version-$schluessel
  # The mark is written last: a build that stopped half-way is not taken for a finished one.
  if [ -f "$qt_prefix/varneko-fertig" ]; then
    echo "-- Qt for Windows: $qt_prefix (built before)"
    return
  fi
  # A build that was stopped goes on where it stopped, if its configuration is the same.
  local arbeit=$cache/qt-windows-bau
  if [ "$(cat "$arbeit/schluessel" 2>/dev/null)" != "$schluessel" ] \
     || [ ! -f "$arbeit/bau/build.ninja" ]; then
    rm -rf "$arbeit"
    mkdir -p "$arbeit"
    echo "-- Qt for Windows: configuring for $qt_prefix"
    cp -a "$quelle" "$arbeit/quelle"
    qt_patchen "$arbeit/quelle"
    qt_konfigurieren "$arbeit/quelle" "$arbeit/bau" "$qt_prefix"
    echo "$schluessel" >"$arbeit/schluessel"
  fi
  echo "-- Qt for Windows: building into $qt_prefix"
  local beginn=$SECONDS
  nice -n 19 cmake --build "$arbeit/bau" -j "$jobs"
  rm -rf "$qt_prefix"
  cmake --install "$arbeit/bau"
  date -u +%FT%TZ >"$qt_prefix/varneko-fertig"
  echo "-- Qt for Windows built in $(( (SECONDS - beginn) / 60 )) minutes"
  rm -rf "$arbeit"
}

qt_bauen
[ "$schritt" = qt ] && exit 0

# --- 2. Varneko for Windows --------------------------------------------------------------------

# The compiler's runtime DLLs, which Qt's DLLs and the programs share.
laufzeit=(/usr/lib/gcc/$mingw/12-posix/libstdc++-6.dll /usr/lib/gcc/$mingw/12-posix/libgcc_s_seh-1.dll
          /usr/$mingw/lib/libwinpthread-1.dll)
dll_werkzeug=$repo/cmake/mingw-w64-x86_64-dll.cmake

# GoogleTest from Debian's sources, with the same compiler and runtime; its warnings are not the
# project's.
gtest=$bau/googletest
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  nice -n 19 cmake -S /usr/src/googletest -B "$bau/googletest-bau" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$dll_werkzeug" -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
        -DCMAKE_INSTALL_PREFIX="$gtest"
  nice -n 19 cmake --build "$bau/googletest-bau" --target install -j "$jobs"
fi

# The fonts of the offscreen platform under wine: it reads one folder and knows no aliases, so
# the Liberation faces, which match Arial, Courier New and Times New Roman metrically, are copied
# there under those names (as fontconfig on Linux and wine's replacements below alias them).
schriften=$bau/schriften
mkdir -p "$schriften"
for paar in "Sans=Arial" "Mono=Courier New" "Serif=Times New Roman"; do
  for stil in Regular Bold Italic BoldItalic; do
    python3 scripts/schriftnamen.py \
      "/usr/share/fonts/truetype/liberation/Liberation${paar%%=*}-$stil.ttf" \
      "$schriften/${paar#*=}-$stil.ttf" "${paar#*=}"
  done
done

# Qt's toolchain file finds the Windows Qt and its host tools and loads the project's own
# toolchain file after it.
nice -n 19 cmake -S . -B "$bau/varneko" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$dll_werkzeug" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
      -DVARNEKO_WERROR=ON -DGTest_DIR="$gtest/lib/cmake/GTest" \
      -DVARNEKO_SCHRIFTEN="Z:$schriften"
nice -n 19 cmake --build "$bau/varneko" -j "$jobs"
[ "$schritt" = bauen ] && exit 0

# --- 3. The suites under wine ------------------------------------------------------------------

# A fresh wine prefix for every run, in the build folder, and a virtual display: Qt's programs
# need one under wine even on the offscreen platform.
# Without wine's menu builder: the installer's Start-menu entry would otherwise become a desktop
# entry of the Linux user, and the silent installer waits for it.
export WINEPREFIX=$bau/wine WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WAYLAND_DISPLAY
xvfb_pid=
raeumen() {
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap raeumen EXIT
anzeige=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$anzeige" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$anzeige" ] && break; sleep 0.2; done
export DISPLAY=:$(cat "$anzeige")
rm -f "$anzeige"

wine_neu() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  # Without Windows' fonts wine answers every family with the first face it has; named as
  # replacements, the Liberation faces stand in for the families the program asks for.
  local schluessel='HKCU\Software\Wine\Fonts\Replacements' paar
  for paar in "Arial=Liberation Sans" "Courier New=Liberation Mono" \
              "Times New Roman=Liberation Serif"; do
    wine reg add "$schluessel" /v "${paar%%=*}" /t REG_SZ /d "${paar#*=}" /f >/dev/null 2>&1
  done
  wineserver -w
}
wine_neu
# Qt's DLLs (its plugins are found beside them) and the compiler's runtime, for every program.
pfade=("$qt_prefix/bin" "$(dirname "${laufzeit[0]}")" "$(dirname "${laufzeit[2]}")")
WINEPATH=$(for p in "${pfade[@]}"; do winepath -w "$p"; done | paste -sd';')
export WINEPATH

# The simplest program with a QApplication first, the program's version, on both platforms:
# a suite that hangs is then the suite's, not Qt's start under wine.
for plattform in windows offscreen; do
  echo "-- varneko --version under wine, platform $plattform"
  QT_QPA_PLATFORM=$plattform timeout 120 wine "$bau/varneko/src/programm/varneko.exe" --version
done

fehler=0
lauf() {
  echo "-- Under wine: $1"
  shift
  ctest --test-dir "$bau/varneko" --output-on-failure -j "$jobs" "$@" || fehler=1
  # Wine keeps the locale's settings of a run in the prefix; the next run begins afresh.
  wine_neu
}
lauf "core and screens, offscreen, German" -L '^deutsch$' -LE '^fenster$'
lauf "core and screens, offscreen, English" -L '^englisch$' -LE '^fenster$'
lauf "screens on the Windows platform, German" -L '^fenster$' -L '^deutsch$'
lauf "screens on the Windows platform, English" -L '^fenster$' -L '^englisch$'
if [ "$fehler" -ne 0 ]; then
  echo "windows.sh: suites failed under wine" >&2
  exit 1
fi
[ "$schritt" = testen ] && exit 0

# --- 4. Deployment and installer ---------------------------------------------------------------

# What the installer takes: the program and what it needs beside it. The deployed program runs
# without WINEPATH, from its own folder alone.
verteilt=$bau/verteilt
rm -rf "$verteilt"
cmake --install "$bau/varneko" --prefix "$verteilt" --component varneko
unset WINEPATH
echo "-- The deployed program under wine: --version"
timeout 120 wine "$verteilt/bin/varneko.exe" --version
echo "-- The deployed program under wine: --pdf of a sample project file"
pdf=$bau/offen.pdf
rm -f "$pdf"
timeout 300 wine "$verteilt/bin/varneko.exe" --pdf "$(winepath -w "$pdf")" \
  "$(winepath -w "$repo/tests/support/dateien/offen.Dat")"
if [ "$(head -c 5 "$pdf" 2>/dev/null)" != "%PDF-" ]; then
  echo "windows.sh: the deployed program wrote no PDF" >&2
  exit 1
fi
echo "-- $pdf: $(stat -c %s "$pdf") bytes"

echo "-- The installer"
(cd "$bau/varneko" && cpack -G NSIS -B "$bau/paket")
installer=$(ls "$bau"/paket/*-win64.exe)
# Installed silently into the prefix, the program starts from the program folder.
timeout 300 wine "$installer" /S
wineserver -w
installiert=$WINEPREFIX/drive_c/Program\ Files/Varneko/bin/varneko.exe
test -f "$installiert"
timeout 120 wine "$installiert" --version
echo "-- Installer: $installer"
