#!/usr/bin/env bash
# Makes the portable zip for Windows users from a Windows build folder, into
# build/package/, and checks it: the programs carry their icon, version
# information and manifest, the licences of everything in it are there, and
# unpacked in a scratch folder, the program in it starts under Wine (with
# nothing from outside the zip) and shows its main window in the shipped
# English.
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
cp "$build/portable/varnadel.exe" "$build/portable/varnadel-disc.exe" "$build/portable/Player.exe" "$folder/"
cp -r languages "$folder/Languages"
# Qt's own texts (Yes and No, the dialogs) in the user's language.
cp "$qt"/translations/qtbase_*.qm "$folder/translations/"
# Windows users open text files with Notepad, which wants CR LF.
text() { sed 's/$/\r/' "$1" >"$2"; }
text data/windows/README.txt "$folder/README.txt"
# The guide that F1 opens beside the program, with the pages it links to and its pictures.
mkdir -p "$folder/docs"
cp docs/using.md docs/disc.md docs/language-files.md docs/*.png "$folder/docs/"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
# The MinGW runtime that the program and Qt were linked with.
gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
runtime=("$gcc_dlls"/{libstdc++-6,libgcc_s_seh-1}.dll /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
cp "${runtime[@]}" "$folder/"

# The licences: Varnadel's; Qt's LGPL with the GPL it builds on, who holds
# which part of Qt, and where its source is; the MinGW runtime's, from the
# Debian packages that ship its DLLs.
mkdir -p "$folder/licenses"
text LICENSE "$folder/LICENSE.txt"
text /usr/share/common-licenses/LGPL-3 "$folder/licenses/Qt-LGPL-3.txt"
text /usr/share/common-licenses/GPL-3 "$folder/licenses/Qt-GPL-3.txt"
text /usr/share/doc/libqt6core6/copyright "$folder/licenses/Qt-copyright.txt"
qt_version=$(dpkg-query -W -f '${source:Version}' qt6-base-dev)
sed "s/@QT_VERSION@/${qt_version%%+*}/g; s/@QT_DEBIAN_VERSION@/$qt_version/g" data/windows/Qt-source.txt.in >"$stage/Qt-source.txt"
text "$stage/Qt-source.txt" "$folder/licenses/Qt-source.txt"
for dll in "${runtime[@]}"; do
    owner=$(dpkg-query --search "$(realpath "$dll")" | cut -d: -f1)
    text "/usr/share/doc/$owner/copyright" "$folder/licenses/MinGW-$owner.txt"
done
find "$folder" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

mkdir -p "$package"
rm -f "$package/$name.zip"
(cd "$stage" && zip -q -r -X "$package/$name.zip" "$name")

# Every DLL a shipped file needs is in the zip or part of Windows.
unzip -q "$package/$name.zip" -d "$scratch"
unpacked=$scratch/$name
[ -e "$unpacked/docs/using.md" ] || fail "the zip lacks the guide that F1 opens"
for file in $(find "$unpacked" -name '*.exe' -o -name '*.dll'); do
    for dll in $(x86_64-w64-mingw32-objdump -p "$file" | awk '/DLL Name/ {print $3}'); do
        [[ -e $unpacked/$dll || ${dll,,} == api-ms-* ]] || [ -e "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows/${dll,,}" ] ||
            fail "$(basename "$file") needs $dll, which the zip lacks"
    done
done

# Each program looks like a Windows program: an icon (types 3 and 14), version
# information (16) and a manifest (24) that asks for no compatibility guesses.
for exe in varnadel.exe varnadel-disc.exe; do
    headers=$(x86_64-w64-mingw32-objdump -p "$unpacked/$exe")
    grep -q 'The .rsrc Resource Directory section' <<<"$headers" || fail "$exe has no resource directory"
    resources=$(wrestool --list "$unpacked/$exe")
    for type in 3 14 16 24; do
        grep -q -- "--type=$type " <<<"$resources" || fail "$exe lacks the resources of type $type"
    done
    strings=$(wrestool --extract --raw --type=16 "$unpacked/$exe" | tr -d '\0')
    for field in "ProductNameVarnadel" "ProductVersion$version" "OriginalFilename$exe"; do
        [[ $strings == *"$field"* ]] || fail "the version information of $exe lacks $field"
    done
    manifest=$(wrestool --extract --raw --type=24 "$unpacked/$exe")
    for wanted in PerMonitorV2 Microsoft.Windows.Common-Controls \
                  1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
        [[ $manifest == *"$wanted"* ]] || fail "the manifest of $exe lacks $wanted"
    done
done

for licence in LICENSE.txt licenses/Qt-LGPL-3.txt licenses/Qt-GPL-3.txt licenses/Qt-source.txt \
               licenses/MinGW-gcc-mingw-w64-x86-64-posix-runtime.txt licenses/MinGW-mingw-w64-x86-64-dev.txt; do
    [ -s "$unpacked/$licence" ] || fail "the zip lacks $licence"
done
grep -q 'GCC Runtime Library Exception' "$unpacked/licenses/MinGW-gcc-mingw-w64-x86-64-posix-runtime.txt" ||
    fail "the MinGW runtime's licence lacks the GCC Runtime Library Exception"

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
