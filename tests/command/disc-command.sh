#!/usr/bin/env bash
# Runs varnadel-disc on a planted project: check reports what is planted and
# exits 1, then 0 once it is fixed; image makes an image xorriso reads back with
# the label, fails past the file-size limit leaving the old one, refuses one
# inside the disc folder, and wrong use exits 2. A build without images (the
# Windows one) says so and exits 1.
# Usage: disc-command.sh VARNADEL_DISC LANGUAGES_FOLDER images|no-images [LAUNCHER...]
# A launcher (e.g. Wine) is the command that VARNADEL_DISC is started with.
set -euo pipefail
command=$1
images=$3
launcher=("${@:4}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$2" "$work/Languages"
mkdir -p "$work/Project/Autorun" "$work/Project/Tools" "$work/out"
printf 'MZ' >"$work/Project/Tools/Run.exe"
printf 'MZ' >"$work/Project/Player.exe"
# The project: MenuItem 1 "Programmes" in use, entry 1 names a missing file, every other entry the programme.
{
    printf 'Programmes\r\n'
    for n in 2 3 4 5 6 7 8 9 10; do printf 'Menu item %s\r\n' "$n"; done
    for n in $(seq 11 40); do printf '\r\n'; done
    printf '\\Tools\\Gone.exe\r\n'
    for n in $(seq 2 10); do printf '\\TOOLS\\run.exe\r\n'; done
    for n in $(seq 51 320); do printf '\r\n'; done
} >"$work/Project/Autorun/Autorun.auf"
printf '[autorun]\r\nopen=Missing.exe\r\nlabel=Mein Men\xfc\r\n' >"$work/Project/autorun.inf"

fail() { echo "FAIL: $*"; exit 1; }
# A Windows program ends its lines with CR LF.
run() {
    set +e
    ${launcher[@]+"${launcher[@]}"} "$@" >"$work/stdout" 2>"$work/stderr"
    status=$?
    set -e
    sed -i 's/\r$//' "$work/stdout" "$work/stderr"
}

cd "$work"
run "$command" check
[ "$status" = 1 ] || fail "check with findings exited $status"
grep -qxF 'The player program is not on the disc: Missing.exe' stdout || fail "player not reported: $(cat stdout)"
grep -qxF 'Programmes, Entry 1: This programme is not on the disc: \Tools\Gone.exe' stdout || fail "entry not reported: $(cat stdout)"
[ "$(wc -l <stdout)" = 2 ] || fail "more findings than planted: $(cat stdout)"

# The folder given is checked, whatever the current directory holds.
cd /
run "$command" check "$work"
[ "$status" = 1 ] || fail "check from another folder exited $status"
grep -qxF 'Programmes, Entry 1: This programme is not on the disc: \Tools\Gone.exe' "$work/stdout" || fail "project of the folder given not read: $(cat "$work/stdout")"
cd "$work"

sed -i 's/Gone/Run/' Project/Autorun/Autorun.auf
sed -i 's/Missing/Player/' Project/autorun.inf
run "$command" check "$work"
[ "$status" = 0 ] || fail "check of a ready disc exited $status: $(cat stdout)"
grep -qxF 'No problems found: the disc is ready.' stdout || fail "no all-clear: $(cat stdout)"

# A temporary file that a save cut short left is named as such.
printf 'Prog' >Project/Autorun/.Autorun.auf.k3j4h5g6
run "$command" check
[ "$status" = 1 ] || fail "check with a temporary file left exited $status"
grep -qxF 'This file was left by a save that was cut short; delete it before the image is made: \Autorun\.Autorun.auf.k3j4h5g6' stdout ||
    fail "temporary file not named: $(cat stdout)"
rm Project/Autorun/.Autorun.auf.k3j4h5g6

if [ "$images" = no-images ]; then
    run "$command" image -o out/disc.iso
    [ "$status" = 1 ] || fail "image in a build without images exited $status"
    grep -qxF 'varnadel-disc: this build makes no images' stderr || fail "no clear message: $(cat stderr)"
    [ ! -e out/disc.iso ] || fail "an image was written"
else
    run "$command" image -o out/disc.iso
    [ "$status" = 0 ] || fail "image exited $status: $(cat stderr)"
    xorriso -indev out/disc.iso -pvd_info 2>/dev/null | grep -qx 'Volume Id    : MEIN_MEN_' || fail "label of autorun.inf not used"
    [ "$(osirrox -indev out/disc.iso -extract /Tools/Run.exe "$work/Run.exe" 2>/dev/null; cat "$work/Run.exe")" = MZ ] || fail "programme not on the image"
    [ ! -s stderr ] || fail "image wrote to a standard error that is no terminal: $(cat stderr)"
    # On a terminal it shows how far it is.
    script -qec "'$command' image -o out/shown.iso" /dev/null >terminal 2>&1 || fail "image on a terminal: $(cat terminal)"
    grep -q '100 %' terminal || fail "no progress on a terminal: $(cat terminal)"
    run "$command" image . -o out/label.iso --label Other
    [ "$status" = 0 ] || fail "image with --label exited $status"
    xorriso -indev out/label.iso -pvd_info 2>/dev/null | grep -qx 'Volume Id    : OTHER' || fail "--label not used"

    # Past the file-size limit the image fails and says why; the old image stays, no temporary file is left.
    cp out/disc.iso out/before.iso
    run bash -c 'ulimit -f 1; exec "$@"' limited "$command" image -o out/disc.iso
    [ "$status" = 1 ] || fail "image past the file-size limit exited $status: $(cat stderr)"
    grep -q 'File too large' stderr || fail "no reason past the file-size limit: $(cat stderr)"
    cmp -s out/disc.iso out/before.iso || fail "the old image was changed past the file-size limit"
    [ -z "$(find out -name '.disc.iso.*')" ] || fail "a temporary file was left: $(ls -A out)"
    rm out/before.iso

    run "$command" image -o Project/disc.iso
    [ "$status" = 1 ] || fail "image inside the disc folder exited $status"
    grep -q 'inside the disc folder' stderr || fail "no clear message: $(cat stderr)"
    [ ! -e Project/disc.iso ] || fail "an image was left inside the disc folder"
fi

# The exit status of every kind of use: a status, the arguments (. is the
# planted project, mended by now; -dash/ one without autorun.inf; empty/ one without a project).
mkdir -p empty/Project -- -dash/Project/Autorun
cp Project/Autorun/Autorun.auf -- -dash/Project/Autorun/
exits=(
    "2|" "2|image" "2|check -o x.iso" "2|check --label=L" "2|check a b" "2|burn" "2|check --force" "2|image -o"
    "0|--help" "0|-h" "0|--version" "0|check" "0|check ." "1|check -- -dash" "1|check empty" "1|check missing-folder"
)
if [ "$images" = images ]; then
    exits+=("0|image -o out/a.iso --label=Label" "0|image -o out/b.iso --label Label -- ." "1|image empty -o out/c.iso")
fi
for case in "${exits[@]}"; do
    # shellcheck disable=SC2086
    run "$command" ${case#*|}
    [ "$status" = "${case%%|*}" ] || fail "'${case#*|}' exited $status, not ${case%%|*}: $(cat stderr)"
done
[ ! -e out/c.iso ] || fail "an image of a folder without a project"
run "$command" --help
grep -q 'varnadel-disc check' stdout || fail "--help: $(cat stdout)"
run "$command" --version
grep -qx 'varnadel-disc [0-9.]*' stdout || fail "--version: $(cat stdout)"
run "$command" check empty
grep -qxF 'The project file has not been saved in the disc folder: \Autorun\Autorun.auf' stdout || fail "no project, no finding: $(cat stdout)"
if [ "$images" = images ]; then
    run "$command" image empty -o out/c.iso
    grep -qF 'Autorun.auf cannot be read; save the project in Varnadel first' stderr || fail "no project, no message: $(cat stderr)"
fi
# Output that cannot be written is a failure, not a success.
if [ -w /dev/full ]; then
    for lost in "--help" "check"; do
        # shellcheck disable=SC2086
        set +e; ${launcher[@]+"${launcher[@]}"} "$command" $lost >/dev/full 2>"$work/stderr"; status=$?; set -e
        [ "$status" != 0 ] || fail "'$lost >/dev/full' exited 0"
        grep -q 'cannot be written' stderr || fail "'$lost >/dev/full' said: $(cat stderr)"
    done
fi

# Redirected, the texts are the system's bytes: on Windows the ANSI code page's
# (1252 under Wine's C.UTF-8), which a script reads, elsewhere the locale's.
sed -i 's/Player/Missing/' Project/autorun.inf
if [ ${#launcher[@]} -gt 0 ]; then
    printf '%s' "Z:${work//\//\\}\\Languages\\German.lng" >Settings.auf
    encoding=CP1252
else
    printf '%s' "$work/Languages/German.lng" >Settings.auf
    encoding=UTF-8
fi
run "$command" check
expected=$(printf 'Das Men\xfcprogramm ist nicht auf der CD: Missing.exe' | iconv -f CP1252 -t "$encoding")
grep -qxF "$expected" stdout || fail "not in the system's bytes: $(od -c stdout | head -5)"
# Windows: the current folder's name is one the code page cannot write.
if [ ${#launcher[@]} -gt 0 ]; then
    mkdir "$work/Łódź-Ж"
    (cd "$work/Łódź-Ж" && run "$command" check
     [ "$status" = 1 ] || fail "check in a folder the code page cannot write exited $status"
     named=$(printf '\\?\xf3d?-?" has characters that the system'"'"'s code page cannot write')
     grep -qF "$named" "$work/stderr" || fail "no clear message: $(cat "$work/stderr")")
fi
echo "varnadel-disc behaves"
