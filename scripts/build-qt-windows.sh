#!/usr/bin/env bash
# Makes Qt for Windows from Debian's own qtbase source, cross-built with
# MinGW-w64 against this machine's Qt tools, and prints the folder it is in.
# The result is cached outside the build tree and reused while the Qt version
# and the options below stay the same, so a machine builds it once:
#   qt=$(scripts/build-qt-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" >&2

root=$PWD
toolchain=$root/cmake/mingw-w64-x86_64.cmake
# The same Qt as the native build, so its moc, rcc and uic fit.
version=$(dpkg-query -W -f '${source:Version}' qt6-base-dev)
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    # Only what the program and its tests use.
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_testlib=ON
    # The program's pictures are PNG, which Qt reads without a plugin.
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    # Debian's source leaves out the wintab header the tablet support wants.
    -DFEATURE_tabletevent=OFF
    # The Windows platform plugin of 6.4 does not compile without OpenGL;
    # dynamic OpenGL needs no GL library at build time.
    -DFEATURE_opengl=ON
)
hash=$( { echo "$version"; printf '%s\n' "${options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
cache=${VARNADEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/varnadel}
prefix=$cache/qt-windows-${version%%+*}-$hash

mkdir -p "$cache"
exec 9>"$prefix.lock"
# Two builds at once would make the same Qt twice; the second waits and reuses it.
flock 9
# Qt's own translations are the same files on every system: Debian's, which
# the native program uses too. They sit where Qt for Windows looks for them.
add_translations() {
    mkdir -p "$prefix/translations"
    cp /usr/share/qt6/translations/qtbase_*.qm "$prefix/translations/"
}
if [ -e "$prefix/.complete" ]; then
    [ -d "$prefix/translations" ] || add_translations
    echo "$prefix"
    exit 0
fi

work=$prefix.work
rm -rf "$work" "$prefix"
# The source and build folders (some 2 GB) go whether the build succeeds or not.
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"
scripts/fetch-debian-source.sh "qt6-base=$version" "$work"
source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')

echo "Building Qt $version for Windows in $work (a one-off of some minutes)" >&2
cmake -S "$source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" >&2
cmake --build "$work/build" --parallel "$(nproc)" >&2
cmake --install "$work/build" >&2
add_translations
touch "$prefix/.complete"
echo "$prefix"
