#!/usr/bin/env bash
# Builds the whole program and every test program for Windows in
# build/windows, with Qt for Windows made once per machine, runs every test
# program under Wine, headless, and the program itself on Xvfb; then makes
# and checks the portable zip (build/package/).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${WINDOWS_PACKAGES[@]}"

root=$PWD
qt=$(scripts/build-qt-windows.sh)
build=$root/build/windows
prefix=$build/wine
# Qt's DLLs and the MinGW runtime's, for the programs run under Wine.
gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
dlls=$qt/bin:$gcc_dlls:/usr/x86_64-w64-mingw32/lib
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DVARNADEL_GTEST_SOURCE=/usr/src/googletest \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh;$prefix;$dlls"
# Ends the Wine servers of this build's prefixes rather than leaving them to linger.
trap 'for p in "$build"/wine*/; do WINEPREFIX=$p /usr/lib/wine/wineserver -k 2>/dev/null || true; done' EXIT
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# Side by side: most of a test's time is Wine starting the program.
ctest --test-dir "$build" --output-on-failure --timeout 300 --parallel "$(nproc)" </dev/null
scripts/package-windows.sh "$qt" "$build"
