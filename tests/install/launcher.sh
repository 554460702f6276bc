#!/usr/bin/env bash
# Checks the installed launcher with fresh home folders: it makes and seeds
# ~/Varnadel and starts the program there in English, keeps a language file
# the user changed, lets an unchanged one follow a newer shipped one, and
# stops with a clear message when the working folder cannot be made.
# Usage: launcher.sh PREFIX   (PREFIX holds bin/ and share/; run inside xvfb-run)
set -euo pipefail
source "$(dirname "$0")/../smoke/expect-window.sh"
prefix=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset XDG_STATE_HOME

fail() { echo "$*"; exit 1; }
# Fails unless the user's file $1 holds what $2 holds.
same() { cmp -s "$1" "$2" || fail "$1 does not hold $3"; }

# A copy of the installed tree, so that a package update can be played out.
tree=$scratch/tree
mkdir -p "$tree/share"
cp -r "$prefix/bin" "$tree/bin"
cp -r "$prefix/share/varnadel" "$tree/share/varnadel"
shipped=$tree/share/varnadel/Languages
sed 's/^Menu Editor/Second Editor/' "$shipped/English.lng" >"$shipped/Second.lng"

export HOME=$scratch/home
mkdir "$HOME"
expect_window "$tree/bin/varnadel-launcher" / 'Varnadel 1\.6 \[Menu Editor\]'
mine=$HOME/Varnadel/Languages
same "$mine/English.lng" "$shipped/English.lng" "the shipped file"
same "$mine/Second.lng" "$shipped/Second.lng" "the shipped file"
[ "$(ls -A "$HOME/Varnadel")" = Languages ] || fail "unexpected files in ~/Varnadel: $(ls -A "$HOME/Varnadel")"

# The user edits English.lng; then an update changes both shipped files.
sed -i 's/^Menu Editor/My Editor/' "$mine/English.lng"
cp "$mine/English.lng" "$scratch/edited.lng"
sed -i 's/^Menu item/Shipped item/' "$shipped/English.lng" "$shipped/Second.lng"
expect_window "$tree/bin/varnadel-launcher" / 'Varnadel 1\.6 \[My Editor\]'
same "$mine/English.lng" "$scratch/edited.lng" "the user's change"
same "$mine/Second.lng" "$shipped/Second.lng" "the updated shipped file"

# A file where the working folder belongs.
export HOME=$scratch/blocked
mkdir "$HOME"
echo "not a folder" >"$HOME/Varnadel"
if message=$("$tree/bin/varnadel-launcher" 2>&1 </dev/null); then
    fail "the launcher started although ~/Varnadel is a file"
fi
[[ $message == *"cannot make the working folder $HOME/Varnadel"* ]] || fail "unclear message: $message"
[ "$(cat "$HOME/Varnadel")" = "not a folder" ] || fail "the launcher changed the file in its way"
echo "launcher checks passed"
