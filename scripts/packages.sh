# The Debian packages that building, running, testing and packaging need.
BUILD_PACKAGES=(g++ cmake make pkg-config qt6-base-dev libgl-dev)
RUN_PACKAGES=(qt6-qpa-plugins fonts-dejavu-core)
TEST_PACKAGES=(libgtest-dev xvfb xauth xdotool python3-xlib)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
PACKAGE_PACKAGES=(dpkg-dev file desktop-file-utils appstream)
# The Windows build: Qt for Windows made from Debian's qtbase source with this
# machine's Qt tools, MinGW-w64, GoogleTest's source, Wine and its fonts to
# run the tests and the program, zip for the portable package.
WINDOWS_PACKAGES=(cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix googletest wine64 fonts-wine xvfb xauth xdotool zip unzip)
