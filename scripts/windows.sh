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
# ones before it; `paket` makes and tries the installer of the program built before). `scripts/windows.sh bildschirme`, for the test command: with the Windows Qt built
# before, the incremental build and the screens' suites on the Windows platform; without it one
# line saying how to make it, and status 0. VARNEKO_CACHE names the cache folder (default /work/cache), JOBS the number
# of compile jobs (default 2). The heavy builds run at the lowest priority.
set -Eeuo pipefail
# A step that fails says which it was, even where its command prints nothing.
trap 'echo "windows.sh: line $LINENO failed (status $?): $BASH_COMMAND" >&2' ERR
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
# The test command installs what its step needs itself (scripts/deps.sh test).
[ "$schritt" = bildschirme ] && pakete=()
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
  local schluessel
  schluessel=$(qt_schluessel)
  qt_prefix=$cache/qt-windows-$qt_version-$schluessel
  # The mark is written last: a build that stopped half-way is not taken for a finished one.
  if [ -f "$qt_prefix/varneko-fertig" ]; then
    echo "-- Qt for Windows: $qt_prefix (built before)"
    return
  fi
  if [ "$schritt" = bildschirme ]; then
    echo "-- Windows screen suites left out: no Qt for Windows in $cache;" \
         "\`bash scripts/windows.sh qt\` builds it once (about 40 minutes on two idle cores)."
    exit 0
  fi
  qt_quelle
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
# Qt's own German and English texts are a module of their own, not in qt6-base: Debian's files,
# the same on every system, go where the Windows Qt looks for them (the deployment takes them
# from Debian too).
mkdir -p "$qt_prefix/translations"
cp -n /usr/share/qt6/translations/qt_de.qm /usr/share/qt6/translations/qtbase_de.qm \
      /usr/share/qt6/translations/qt_en.qm /usr/share/qt6/translations/qtbase_en.qm \
      "$qt_prefix/translations/" 2>/dev/null || true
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
# toolchain file after it. Installing (and so the installer) takes what is built and builds
# nothing itself: `paket` does not wait for the suites. With ccache on the machine, a build after
# a change compiles only what the change touched, even in a fresh build folder.
werfer=()
if command -v ccache >/dev/null; then
  werfer=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # Paths inside the clone count relative to it: another clone of the same sources (the test
  # command's) finds what this one compiled.
  export CCACHE_BASEDIR=$repo CCACHE_NOHASHDIR=true
fi
nice -n 19 cmake -S . -B "$bau/varneko" -G Ninja "${werfer[@]}" \
      -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$dll_werkzeug" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
      -DVARNEKO_WERROR=ON -DGTest_DIR="$gtest/lib/cmake/GTest" \
      -DVARNEKO_SCHRIFTEN="Z:$schriften" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
[ "$schritt" = paket ] || nice -n 19 cmake --build "$bau/varneko" -j "$jobs"
[ "$schritt" = bauen ] && exit 0

# --- 3. The suites under wine ------------------------------------------------------------------

# Wine names Unix files in the charset of the locale it runs in; without the locale on the machine
# (Debian installs none by default) a name with an umlaut cannot be made. The suites' two locales
# are compiled into the build folder and found there (LOCPATH), the machine's left as they are.
export LOCPATH=$bau/locales
mkdir -p "$LOCPATH"
for gebiet in de_DE en_US; do
  [ -d "$LOCPATH/$gebiet.UTF-8" ] || localedef -i "$gebiet" -f UTF-8 "$LOCPATH/$gebiet.UTF-8"
done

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

# A prefix made by wineboot is kept in the build folder as the pattern, for the version of wine
# that made it and the settings below; every fresh prefix is a copy of it, which takes a second
# where wineboot takes half a minute.
wine_neu() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  if [ -f "$vorlage/varneko-fertig" ]; then
    cp -a "$vorlage" "$WINEPREFIX"
    return
  fi
  wineboot --init >/dev/null 2>&1
  # Without Windows' fonts wine answers every family with the first face it has; named as
  # replacements, the Liberation faces stand in for the families the program asks for.
  local schluessel='HKCU\Software\Wine\Fonts\Replacements' paar
  for paar in "Arial=Liberation Sans" "Courier New=Liberation Mono" \
              "Times New Roman=Liberation Serif"; do
    wine reg add "$schluessel" /v "${paar%%=*}" /t REG_SZ /d "${paar#*=}" /f >/dev/null 2>&1
  done
  # Wine's own desktop as large as the display, as on Windows: wine then manages the windows
  # itself. Without it every window that is hidden or closed waits up to two seconds for a window
  # manager to withdraw it (wine's wait_for_withdrawn_state), about 2.5 s per test function.
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1280x1024 /f \
    >/dev/null 2>&1
  wineserver -w
  rm -rf "$vorlage"
  cp -a "$WINEPREFIX" "$vorlage"
  touch "$vorlage/varneko-fertig"
}
vorlage=$bau/wine-vorlage-$(wine --version | tr -c 'A-Za-z0-9.\n' -)-$(declare -f wine_neu | sha256sum | cut -c1-8)
wine_neu
# Qt's DLLs (its plugins are found beside them) and the compiler's runtime, for every program.
pfade=("$qt_prefix/bin" "$(dirname "${laufzeit[0]}")" "$(dirname "${laufzeit[2]}")")
WINEPATH=$(for p in "${pfade[@]}"; do winepath -w "$p"; done | paste -sd';')
export WINEPATH

# The simplest program with a QApplication first, the program's version, on both platforms:
# a suite that hangs is then the suite's, not Qt's start under wine.
for plattform in windows offscreen; do
  echo "-- varneko --version under wine, platform $plattform"
  WINEQT_QPA_PLATFORM=$plattform timeout 120 wine "$bau/varneko/src/programm/varneko.exe" --version
done

fehler=0
lauf() {
  echo "-- Under wine: $1"
  shift
  find "$bau/varneko/tests" -maxdepth 2 -name 'test_*.txt' -delete
  if ! ctest --test-dir "$bau/varneko" --output-on-failure -j "$jobs" "$@"; then
    fehler=1
    # What the failed suites reported (under wine their output does not reach ctest).
    local name bericht
    while IFS=: read -r _ name; do
      bericht=$(find "$bau/varneko/tests" -maxdepth 2 -name "$name.txt" | head -1)
      [ -n "$bericht" ] || continue
      echo "-- $name:"
      # A suite stopped at the time limit has no failure: its last lines show where it stood.
      grep -aE -A3 '^(FAIL!|QFATAL)' "$bericht" | head -40 || tail -n 6 "$bericht"
    done <"$bau/varneko/Testing/Temporary/LastTestsFailed.log"
  fi
  # Wine keeps the locale's settings of a run in the prefix; the next run begins afresh.
  wine_neu
}
if [ "$schritt" = paket ]; then
  :
elif [ "$schritt" = bildschirme ]; then
  lauf "screens on the Windows platform, German" -L '^fenster$' -L '^deutsch$'
else
  lauf "core and screens, offscreen, German" -L '^deutsch$' -LE '^fenster$'
  lauf "core and screens, offscreen, English" -L '^englisch$' -LE '^fenster$'
  lauf "screens on the Windows platform, German" -L '^fenster$' -L '^deutsch$'
  lauf "screens on the Windows platform, English" -L '^fenster$' -L '^englisch$'
fi
if [ "$fehler" -ne 0 ]; then
  echo "windows.sh: suites failed under wine" >&2
  exit 1
fi
[ "$schritt" = testen ] || [ "$schritt" = bildschirme ] && exit 0

# --- 4. Deployment and installer ---------------------------------------------------------------

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bau/varneko/CMakeCache.txt")
# What the installer takes: the program and what it needs beside it.
verteilt=$bau/Varneko-$version
rm -rf "$verteilt"
cmake --install "$bau/varneko" --prefix "$verteilt" --component varneko
echo "-- The installer"
rm -rf "$bau/paket"
(cd "$bau/varneko" && cpack -G NSIS -B "$bau/paket")
installer=$bau/paket/Varneko-$version-Setup.exe
test -f "$installer"

# The reference for the PDF's text: the Linux program's PDF of the same files, from the read-me's
# build folder when there is one (brought up to date), else from the program alone built beside
# the Windows one.
linux=$repo/build
if [ ! -f "$linux/build.ninja" ]; then
  linux=$bau/linux
  nice -n 19 cmake -S . -B "$linux" -G Ninja "${werfer[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVARNEKO_WERROR=ON >/dev/null
fi
nice -n 19 cmake --build "$linux" --target varneko -j "$jobs"

# From here on the programs find nothing but what is installed: no WINEPATH, a fresh prefix, and
# the registry before the installation kept for the comparison after the uninstallation.
unset WINEPATH
wine_neu
registry() {
  wine regedit /E "$(winepath -w "$1")" >/dev/null 2>&1
  wineserver -w
  iconv -f UTF-16LE -t UTF-8 "$1" | tr -d '\r' | grep -ai varneko | sort || true
}
prueforte=$bau/pruefung
rm -rf "$prueforte" && mkdir -p "$prueforte"
registry "$prueforte/vorher.reg" >"$prueforte/vorher.txt"
schlecht() { echo "windows.sh: $*" >&2; exit 1; }

echo "-- Installing silently: $installer /S"
timeout 300 wine "$installer" /S
wineserver -w
programme=$WINEPREFIX/drive_c/Program\ Files/Varneko
installiert=$programme/bin/varneko.exe
test -f "$installiert" || schlecht "the installer put no varneko.exe into C:\\Program Files\\Varneko"
startmenue=$(find "$WINEPREFIX/drive_c" -ipath '*start menu*' -iname 'varneko*.lnk')
[ -n "$startmenue" ] || schlecht "the installer made no Start-menu entry"
echo "-- Start menu: ${startmenue#"$WINEPREFIX/"}"
typ=$(wine reg query 'HKCR\.varneko' /ve 2>/dev/null | tr -d '\r' | grep -o 'Varneko\.Projekt' || true)
[ "$typ" = Varneko.Projekt ] || schlecht ".varneko is not associated with the program"
befehl=$(wine reg query 'HKCR\Varneko.Projekt\shell\open\command' /ve 2>&1 | tr -d '\r' || true)
grep -qF '"C:\Program Files\Varneko\bin\varneko.exe" "%1"' <<<"$befehl" \
  || schlecht "the .varneko type opens with something else: $befehl"

ausgabe=$(timeout 120 wine "$installiert" --version 2>&1 | tr -d '\r' || true)
[ "$ausgabe" = "Varneko $version" ] || schlecht "the installed program answers --version with '$ausgabe'"
echo "-- installed varneko.exe --version: $ausgabe"
for datei in offen.Dat geschlossen_membran.TXT geschlossen_geschrieben.varneko; do
  quelle_datei=$repo/tests/support/dateien/$datei
  LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen \
    "$linux/src/programm/varneko" --pdf "$prueforte/$datei-linux.pdf" "$quelle_datei"
  LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 timeout 300 wine "$installiert" \
    --pdf "$(winepath -w "$prueforte/$datei-windows.pdf")" "$(winepath -w "$quelle_datei")"
  # The words of every line in their order; the spaces between them follow the glyphs' positions,
  # which GDI's and FreeType's metrics of the same faces place a fraction of a point apart.
  for seite in linux windows; do
    pdftotext -layout "$prueforte/$datei-$seite.pdf" - | sed 's/  */ /g; s/^ //; s/ $//' \
      >"$prueforte/$datei-$seite.txt"
  done
  diff -u "$prueforte/$datei-linux.txt" "$prueforte/$datei-windows.txt" \
    || schlecht "the PDF of $datei holds another text under wine than on Linux"
  echo "-- --pdf $datei: the same text as the Linux program's ($(wc -l <"$prueforte/$datei-windows.txt") lines)"
done

echo "-- Uninstalling silently"
timeout 300 wine "$programme/Uninstall.exe" /S
wineserver -w
[ ! -e "$programme" ] || schlecht "left after uninstalling: $(find "$programme" | head -5)"
rest=$(find "$WINEPREFIX/drive_c" -iname '*varneko*' | head -5)
[ -z "$rest" ] || schlecht "left after uninstalling: $rest"
registry "$prueforte/nachher.reg" >"$prueforte/nachher.txt"
diff -u "$prueforte/vorher.txt" "$prueforte/nachher.txt" \
  || schlecht "registry entries left after uninstalling (above)"
echo "-- Uninstalled: no file, Start-menu entry or registry entry left"

mkdir -p "$repo/dist"
cp "$installer" "$repo/dist/"
rm -f "$repo/dist/Varneko-$version-windows.zip"
(cd "$bau" && cmake -E tar cf "$repo/dist/Varneko-$version-windows.zip" --format=zip \
   "Varneko-$version")
echo "-- dist/Varneko-$version-Setup.exe and dist/Varneko-$version-windows.zip"
