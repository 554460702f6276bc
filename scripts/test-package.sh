#!/usr/bin/env bash
# Builds the Debian package from the source package in debian/ with
# dpkg-buildpackage, in a copy of the tree below BUILD_FOLDER so that the
# source tree stays clean, has lintian check the package and its debug symbols
# (any error or warning fails), unpacks the package into a scratch root and
# checks what a user gets: dependencies this system can satisfy, a valid
# desktop entry and metainfo whose command and icon are in the package, the
# licence, programs without a RUNPATH, an installed program that starts, a
# varnadel-disc that checks and makes an image without Qt Gui, and a launcher that seeds a
# fresh working folder where the first Save succeeds. The packages are left
# in BUILD_FOLDER/package/.
# Usage: test-package.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
mkdir -p "${1:-build}"
build=$(realpath "${1:-build}")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() { echo "$*"; exit 1; }

# debian/changelog holds the package's version; its upstream part is the program's.
version=$(dpkg-parsechangelog --show-field Version)
project_version=$(sed -n 's/^project(Varnadel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ "${version%-*}" = "$project_version" ] ||
    fail "debian/changelog gives version $version, CMakeLists.txt $project_version"

# dpkg-buildpackage writes into debian/ and puts its results beside the tree.
work=$build/debian-package
source_copy=$work/varnadel-${version%-*}
rm -rf "$work" "$build/package"
mkdir -p "$source_copy" "$build/package"
tar -c --exclude=./.git --exclude=./build --exclude="./build-*" --exclude="./${build#"$PWD"/}" . | tar -x -C "$source_copy"
(cd "$source_copy" &&
    DEB_BUILD_OPTIONS="parallel=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" dpkg-buildpackage -us -uc -b)
arch=$(dpkg-architecture --query DEB_HOST_ARCH)
changes=$work/varnadel_${version}_$arch.changes
[ -f "$changes" ] || fail "dpkg-buildpackage made no $changes"
for made in $(sed -n '/^Files:/,/^[^ ]/s/^ .* \([^ ]*\)$/\1/p' "$changes"); do
    mv "$work/$made" "$build/package/"
done
mv "$changes" "$build/package/"
changes=$build/package/$(basename "$changes")
deb=$build/package/varnadel_${version}_$arch.deb
dbgsym=$build/package/varnadel-dbgsym_${version}_$arch.deb
[ -f "$deb" ] || fail "dpkg-buildpackage made no $(basename "$deb")"
[ -f "$dbgsym" ] || fail "dpkg-buildpackage made no debug symbols package $(basename "$dbgsym")"
rm -rf "$work"

status=0
report=$(lintian --fail-on error,warning --display-info "$changes" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"

depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins libisofs6; do
    [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
for wanted in libqt6svg6 qt6-translations-l10n icon-theme; do
    [[ $recommends == *"$wanted"* ]] || fail "the package does not recommend $wanted: $recommends"
done
apt-get install --simulate "$deb" >/dev/null

dpkg-deb --extract "$deb" "$root"
# The debug symbols are those of the package's programs.
symbols=$(dpkg-deb --contents "$dbgsym")
for program in usr/bin/varnadel-disc usr/libexec/varnadel/varnadel usr/libexec/varnadel/error-box; do
    id=$(readelf --notes "$root/$program" | sed -n 's/.*Build ID: \([0-9a-f]*\)/\1/p')
    [ -n "$id" ] || fail "$program carries no build ID"
    grep -q "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" <<<"$symbols" ||
        fail "the debug symbols package lacks those of $program"
done

usr=$root/usr
desktop=$usr/share/applications/org.varnadel.Varnadel.desktop
desktop-file-validate "$desktop"
appstreamcli validate-tree --no-net "$root"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$usr/bin/$command" ] || fail "the desktop entry runs $command, which the package lacks"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for picture in scalable/apps/$icon.svg 48x48/apps/$icon.png; do
    [ -f "$usr/share/icons/hicolor/$picture" ] || fail "the package lacks the icon $picture"
done
for doc in copyright changelog.Debian.gz; do
    [ -f "$usr/share/doc/varnadel/$doc" ] || fail "the package lacks /usr/share/doc/varnadel/$doc"
done
grep -q '^License: GPL-3+$' "$usr/share/doc/varnadel/copyright" || fail "the copyright file names no GPL-3+"
for page in varnadel varnadel-disc; do
    [ -f "$usr/share/man/man1/$page.1.gz" ] || fail "the package lacks the manual page $page.1.gz"
done

for program in "$usr"/bin/* "$usr"/libexec/varnadel/*; do
    file --brief "$program" | grep -q ELF || continue
    if readelf --dynamic "$program" | grep -qE 'RUNPATH|RPATH'; then
        fail "$program carries a library search path"
    fi
done

# The image loads libisofs only when it is made: the package's command makes one.
tests/command/disc-command.sh "$usr/bin/varnadel-disc" "$usr/share/varnadel/Languages" images
tests/command/needs-no-gui.sh "$usr/bin/varnadel-disc"

export QT_QPA_PLATFORM=xcb
tests/smoke/with-x-server.sh tests/smoke/smoke.sh "$usr/libexec/varnadel/varnadel" "$usr/share/varnadel/Languages"
tests/smoke/with-x-server.sh tests/install/launcher.sh "$usr"
echo "package checks passed: $deb"
