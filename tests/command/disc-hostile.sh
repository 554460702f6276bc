#!/usr/bin/env bash
# varnadel-disc on hostile disc folders, one planted at a time on a ready
# disc: check names the file and exits 1; image (where the build makes images)
# refuses the disc, exits 1 naming the file, and leaves the old image as it was.
# Usage: disc-hostile.sh VARNADEL_DISC LANGUAGES_FOLDER images|no-images [LAUNCHER...]
set -euo pipefail
command=$1
images=$3
launcher=("${@:4}")
work=$(mktemp -d)
trap 'chmod -R u+rwX "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*"; exit 1; }

# A ready disc: a project whose MenuItem 1 starts the player, and autorun.inf.
ready() {
    rm -rf "$work/base"
    mkdir -p "$work/base/Project/Autorun" "$work/base/out"
    cp -r "$languages" "$work/base/Languages"
    printf 'MZ' >"$work/base/Project/Player.exe"
    {
        printf 'Programmes\r\n'
        for n in 2 3 4 5 6 7 8 9 10; do printf 'Menu item %s\r\n' "$n"; done
        for n in $(seq 11 40); do printf '\r\n'; done
        for n in $(seq 1 10); do printf '\\Player.exe\r\n'; done
        for n in $(seq 51 320); do printf '\r\n'; done
    } >"$work/base/Project/Autorun/Autorun.auf"
    printf '[autorun]\r\nopen=Player.exe\r\n' >"$work/base/Project/autorun.inf"
    printf 'old image' >"$work/base/out/disc.iso"
    chmod -R a+rX "$work/base"
    chmod a+w "$work/base/out"
}
languages=$2

# A case: its name, how it plants the problem in base/Project, the line check
# prints, whether the image refuses it, and the user who runs the command.
run() {
    local user=$1
    shift
    set +e
    if [ "$user" = root ]; then
        ${launcher[@]+"${launcher[@]}"} "$@" >"$work/stdout" 2>"$work/stderr"
    else
        setpriv --reuid=nobody --regid=nogroup --clear-groups ${launcher[@]+"${launcher[@]}"} "$@" >"$work/stdout" 2>"$work/stderr"
    fi
    status=$?
    set -e
    sed -i 's/\r$//' "$work/stdout" "$work/stderr"
}

ready
run root "$command" check "$work/base"
[ "$status" = 0 ] || fail "the ready disc is not ready: $(cat "$work/stdout")"

while IFS='|' read -r name plant finding refused user; do
    ready
    (cd "$work/base/Project" && eval "$plant")
    run "$user" "$command" check "$work/base"
    [ "$status" = 1 ] || fail "$name: check exited $status: $(cat "$work/stdout")"
    grep -qxF "$finding" "$work/stdout" || fail "$name: not named: $(cat "$work/stdout")"
    if [ "$images" = images ] && [ "$refused" = refused ]; then
        run "$user" "$command" image "$work/base" -o "$work/base/out/disc.iso"
        [ "$status" = 1 ] || fail "$name: image exited $status: $(cat "$work/stderr")"
        grep -q "cannot be made" "$work/stderr" || fail "$name: no reason: $(cat "$work/stderr")"
        [ "$(cat "$work/base/out/disc.iso")" = 'old image' ] || fail "$name: the old image was replaced"
        [ "$(ls -A "$work/base/out")" = disc.iso ] || fail "$name: a file was left: $(ls -A "$work/base/out")"
    fi
done <<'CASES'
fifo|mkfifo pipe|This is no file or folder (a FIFO, a device or a socket); a disc cannot hold it: \pipe|refused|root
unreadable|printf secret >secret.txt; chmod 600 secret.txt|This file cannot be read: \secret.txt|refused|nobody
unreadable folder|mkdir private; chmod 700 private|This file cannot be read: \private|refused|nobody
case collision|printf a >Case.txt; printf b >case.txt|This name differs from another in its folder only in letter case, which Windows does not tell apart: \case.txt|refused|root
temporary file|printf Prog >Autorun/.Autorun.auf.k3j4h5g6|This file was left by a save that was cut short; delete it before the image is made: \Autorun\.Autorun.auf.k3j4h5g6|refused|root
too deep|mkdir -p 1/2/3/4/5/6/7/8; printf x >1/2/3/4/5/6/7/8/deep.txt|This folder lies deeper than 8 levels: \1\2\3\4\5\6\7\8|refused|root
no project file|rm Autorun/Autorun.auf|The project file has not been saved in the disc folder: \Autorun\Autorun.auf|kept|root
CASES
echo "varnadel-disc refuses hostile disc folders"
