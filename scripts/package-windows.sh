#!/usr/bin/env bash
# Makes the portable zip for Windows users from a Windows build folder, into
# build/package/, and checks it: unpacked in a scratch folder, the program in
# it starts under Wine (with nothing from outside the zip) and shows its
# main window in the shipped English.
# Usage: package-windows.sh QT_FOLDER [BUILD_FOLDER]   (default: build/windows)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
qt=$1
build=$(realpath "${2:-build/windows}")
version=$(sed -n 's/^project(Varnadel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=varnadel-$version-windows-x86_64
package=$root/build/package
stage=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$stage" "$scratch"' EXIT

fail() { echo "$*"; exit 1; }

folder=$stage/$name
mkdir -p "$folder/platforms" "$folder/styles" "$folder/translations" "$folder/Project/Autorun"
cp "$build/portable/varnadel.exe" "$build/portable/varnadel-disc.exe" "$folder/"
cp -r languages "$folder/Languages"
# Qt's own texts (Yes and No, the dialogs) in the user's language.
cp "$qt"/translations/qtbase_*.qm "$folder/translations/"
# Windows users open text files with Notepad, which wants CR LF.
sed 's/$/\r/' data/windows/README.txt >"$folder/README.txt"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
# The MinGW runtime that the program and Qt were linked with.
gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
cp "$gcc_dlls"/{libstdc++-6,libgcc_s_seh-1}.dll /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$folder/"
find "$folder" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

mkdir -p "$package"
rm -f "$package/$name.zip"
(cd "$stage" && zip -q -r -X "$package/$name.zip" "$name")

# Every DLL a shipped file needs is in the zip or part of Windows.
unzip -q "$package/$name.zip" -d "$scratch"
unpacked=$scratch/$name
for file in $(find "$unpacked" -name '*.exe' -o -name '*.dll'); do
    for dll in $(x86_64-w64-mingw32-objdump -p "$file" | awk '/DLL Name/ {print $3}'); do
        [[ -e $unpacked/$dll || ${dll,,} == api-ms-* ]] || [ -e "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows/${dll,,}" ] ||
            fail "$(basename "$file") needs $dll, which the zip lacks"
    done
done

[ -d "$unpacked/Project/Autorun" ] || fail "the zip lacks the project's folder Project/Autorun"
[ -f "$unpacked/translations/qtbase_de.qm" ] || fail "the zip lacks Qt's translations"

# Its own Wine prefix with a display, and no DLL folders from outside the zip.
tests/smoke/with-x-server.sh bash -c '
    source tests/smoke/expect-window.sh
    export WINE_RUN_DISPLAY=$DISPLAY
    launcher=("$1" "$2" "")
    "${launcher[@]}"
    expect_window ./varnadel.exe "$3" "Varnadel 1\.6 \[Menu Editor\]"' \
    check "$root/scripts/wine-run.sh" "$build/wine-package" "$unpacked"
echo "made $package/$name.zip"
