#!/usr/bin/env bash
# Redraws the pictures of the windows in docs/ under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build --parallel "$(nproc)" --target varnadel_screenshot
QT_QPA_PLATFORM=xcb tests/smoke/with-x-server.sh build/tests/varnadel_screenshot docs
