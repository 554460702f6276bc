# The one list of the Debian packages that every job of this project needs;
# each script installs the lists of its own job.
BUILD_PACKAGES=(g++ cmake make pkg-config qt6-base-dev libgl-dev libisofs-dev)
RUN_PACKAGES=(qt6-qpa-plugins fonts-dejavu-core qt6-translations-l10n)
TEST_PACKAGES=(libgtest-dev xvfb xauth xdotool python3-xlib xorriso libsm-dev g++-mingw-w64-x86-64-posix wine64 fonts-wine)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
PACKAGE_PACKAGES=(build-essential debhelper dpkg-dev file desktop-file-utils appstream lintian binutils g++-mingw-w64-x86-64-posix)
# A fresh Debian 12 root for scripts/test-fresh-root.sh.
FRESH_ROOT_PACKAGES=(mmdebstrap)
# The Windows build: Qt for Windows made from Debian's qtbase source with this
# machine's Qt tools and Qt's translations, MinGW-w64, GoogleTest's source,
# Wine and its fonts to run the tests and the program, an X server to show it,
# zip for the portable package, icoutils for the programs' icon and the check
# of their resources.
WINDOWS_PACKAGES=(cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools qt6-translations-l10n g++-mingw-w64-x86-64-posix googletest wine64 fonts-wine xvfb xauth xdotool python3-xlib zip unzip icoutils)
# The benchmarks: the disc check's baseline is find (findutils, always there),
# the image's genisoimage; the player's start is measured on its cross build
# (with its icon) under Wine.
BENCH_PACKAGES=(time valgrind xvfb python3 python3-xlib ninja-build g++-mingw-w64-x86-64-posix wine64 fonts-wine icoutils genisoimage)
ICON_PACKAGES=(librsvg2-bin)
