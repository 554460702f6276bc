#!/usr/bin/env bash
# Downloads and unpacks the source of one Debian package into FOLDER, from
# the archives of this Debian release that the machine's apt already uses:
#   fetch-debian-source.sh PACKAGE[=VERSION] FOLDER
# Nothing on the machine changes: the deb-src entries sit in a temporary
# source list, with temporary package lists, for this one download and go
# with it.
set -euo pipefail
package=$1
folder=$2
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# apt downloads as its own user, who must reach the lists.
chmod 755 "$scratch"
mkdir -p "$scratch/parts" "$scratch/lists/partial"

# Every enabled deb entry of the release (its suites "bookworm",
# "bookworm-updates", "bookworm-security" and so on), made a deb-src entry
# with the same archive, components and keys; other repositories stay out.
for sources in /etc/apt/sources.list.d/*.sources; do
    [ -e "$sources" ] || continue
    awk -v codename="$codename" '
        BEGIN { RS = ""; FS = "\n" }
        {
            deb = 0; enabled = 1; suites = ""; kept = ""
            for (i = 1; i <= NF; i++) {
                line = $i
                if (line ~ /^#/) continue
                if (tolower(line) ~ /^types:/) {
                    n = split(substr(line, 7), types, /[ \t]+/)
                    for (t = 1; t <= n; t++) if (types[t] == "deb") deb = 1
                    continue
                }
                if (tolower(line) ~ /^enabled:[ \t]*no/) enabled = 0
                if (tolower(line) ~ /^suites:/) {
                    n = split(substr(line, 8), names, /[ \t]+/)
                    for (s = 1; s <= n; s++)
                        if (names[s] == codename || index(names[s], codename "-") == 1) suites = suites " " names[s]
                    continue
                }
                kept = kept line "\n"
            }
            if (deb && enabled && suites != "") printf "Types: deb-src\nSuites:%s\n%s\n", suites, kept
        }' "$sources" >>"$scratch/parts/release.sources"
done
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$list" ] || continue
    # deb [options] URI SUITE COMPONENTS...
    awk -v codename="$codename" '
        $1 == "deb" {
            suite = $3; if ($2 ~ /^\[/) { for (i = 2; i <= NF && $i !~ /\]$/; i++); suite = $(i + 2) }
            if (suite == codename || index(suite, codename "-") == 1) { $1 = "deb-src"; print }
        }' "$list" >>"$scratch/sources.list"
done
touch "$scratch/sources.list"
if ! grep -q . "$scratch/sources.list" "$scratch/parts/release.sources" 2>/dev/null; then
    echo "fetch-debian-source.sh: apt on this machine has no archive of Debian $codename to take the source from" >&2
    exit 1
fi

apt=(-o Dir::Etc::sourcelist="$scratch/sources.list" -o Dir::Etc::sourceparts="$scratch/parts"
     -o Dir::State::Lists="$scratch/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
apt-get "${apt[@]}" update -q >&2
mkdir -p "$folder"
(cd "$folder" && apt-get "${apt[@]}" source -q "$package" >&2)
