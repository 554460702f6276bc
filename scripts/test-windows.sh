#!/usr/bin/env bash
# Builds the Qt-free core and its test programs for Windows with MinGW-w64 in
# build/windows, and runs every test program there under Wine, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${WINDOWS_PACKAGES[@]}"

root=$PWD
build=$root/build/windows
prefix=$build/wine
cmake -S . -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVARNADEL_CORE_ONLY=ON \
    -DVARNADEL_GTEST_SOURCE=/usr/src/googletest \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh;$prefix"
# Ends this prefix's Wine server rather than leaving it to linger.
trap 'WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
ctest --test-dir "$build" --output-on-failure --timeout 300 </dev/null
