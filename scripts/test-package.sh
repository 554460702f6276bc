#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, has lintian check
# it (any error or warning fails), unpacks it into a scratch root and checks
# what a user gets: dependencies this system can satisfy, a valid desktop entry
# and metainfo whose command and icon are in the package, programs without a
# RUNPATH, an installed program that starts, a varnadel-disc that checks and
# makes an image without Qt Gui, and a launcher that seeds a fresh working
# folder where the first Save succeeds. The package is left in BUILD_FOLDER/package/.
# Usage: test-package.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build=$(realpath "${1:-build}")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() { echo "$*"; exit 1; }

rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$build/package")
deb=$(echo "$build"/package/varnadel_*.deb)
[ -f "$deb" ] || fail "cpack made no package"
status=0
report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || status=$?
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
