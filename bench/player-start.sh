#!/usr/bin/env bash
# Player.exe's size and its start to the first painted frame under Wine,
# against a bare Win32 window (bench/BareWin32Window.cpp), alternating runs:
#   bench/player-start.sh [PAIRS]
# Builds the player in build/bench-player (a cross build of the core with
# Debian's MinGW-w64) and runs both on an X server of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build/bench-player
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DVARNADEL_CORE_ONLY=ON -DVARNADEL_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target varnadel_player >/dev/null
x86_64-w64-mingw32-g++-posix -O2 -municode -mwindows -static -s -o "$build/BareWin32Window.exe" bench/BareWin32Window.cpp
trap 'WINEPREFIX=$build/wine /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
tests/smoke/with-x-server.sh /usr/bin/python3 bench/player-start.py "$build/portable/Player.exe" \
    "$build/BareWin32Window.exe" "$root/tests/smoke/wait-for.py" "$root/scripts/wine-run.sh" "$build/wine" "" \
    --pairs "${1:-20}"
