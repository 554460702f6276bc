#!/usr/bin/env bash
# Checks the installed launcher with fresh home folders, as a new user meets
# it: the desktop entry's command makes and seeds ~/Varnadel and starts the
# program there in English, and the first Save of the Menu editor succeeds;
# the first start under a German or Ukrainian locale is in that language,
# through the Settings.auf it writes, and a Settings.auf there is kept;
# the launcher keeps a language file the user changed, lets an unchanged one
# follow a newer shipped one, passes --version on to the program, starts it
# in the working folder with Qt's own options as without, and stops
# with a clear message, on its error output and, when that is no terminal, in
# an error box, when the working folder cannot be made.
# Usage: launcher.sh PREFIX   (PREFIX holds bin/, libexec/ and share/; run inside with-x-server.sh)
set -euo pipefail
source "$(dirname "$0")/../smoke/expect-window.sh"
prefix=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset XDG_STATE_HOME LC_ALL LC_MESSAGES LANGUAGE

fail() { echo "$*"; exit 1; }
# Fails unless the user's file $1 holds what $2 holds.
same() { cmp -s "$1" "$2" || fail "$1 does not hold $3"; }
# Fails unless the file $1 holds exactly the bytes printf makes of $2.
holds() { cmp -s "$1" <(printf "$2") || fail "$1 holds '$(od -c "$1")', not '$2'"; }

# A copy of the installed tree, so that a package update can be played out.
tree=$scratch/tree
mkdir -p "$tree/share"
cp -r "$prefix/bin" "$tree/bin"
cp -r "$prefix/libexec" "$tree/libexec"
cp -r "$prefix/share/varnadel" "$tree/share/varnadel"
shipped=$tree/share/varnadel/Languages
sed 's/^Menu Editor/Second Editor/' "$shipped/English.lng" >"$shipped/Second.lng"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/share/applications/org.varnadel.Varnadel.desktop")
start=$tree/bin/$command

[ "$(env -u DISPLAY "$start" --version)" = "varnadel 1.6" ] || fail "the launcher does not pass --version on"

# The first start from the desktop menu under a French locale, and the first Save.
export HOME=$scratch/home
mkdir "$HOME"
(cd / && LANG=fr_FR.UTF-8 exec "$start" </dev/null) &
pid=$!
menu=$(wait_window "$pid" 'Varnadel 1\.6 \[Menu Editor\]') || fail "the Menu editor did not appear"
xdotool windowfocus --sync "$menu"
xdotool key --clearmodifiers alt+s
saved=$(wait_window "$pid" 'VL 1\.6') || fail "the Save showed no box"
project=$HOME/Varnadel/Project/Autorun
[ "$(grep -c $'\r$' "$project/Autorun.auf")" = 320 ] || fail "the first Save wrote no whole Autorun.auf"
[ "$(grep -c $'\r$' "$project/Settings.auf")" = 5 ] || fail "the first Save wrote no whole Settings.auf"
"$smoke/close-window.py" "$saved"
"$smoke/close-window.py" "$menu"
wait_end "$pid" || fail "the program ended with exit code $?"
mine=$HOME/Varnadel/Languages
same "$mine/English.lng" "$shipped/English.lng" "the shipped file"
same "$mine/Second.lng" "$shipped/Second.lng" "the shipped file"
[ "$(ls -A "$HOME/Varnadel")" = $'Languages\nProject\nSettings.auf' ] || fail "unexpected files in ~/Varnadel: $(ls -A "$HOME/Varnadel")"
holds "$HOME/Varnadel/Settings.auf" 'Languages/English.lng\r\n'

# The user edits English.lng; then an update changes both shipped files.
sed -i 's/^Menu Editor/My Editor/' "$mine/English.lng"
cp "$mine/English.lng" "$scratch/edited.lng"
sed -i 's/^Menu item/Shipped item/' "$shipped/English.lng" "$shipped/Second.lng"
# Under a German locale now: the Settings.auf of the first start is kept.
(launcher=(env LC_ALL=de_DE.UTF-8); expect_window "$start" / 'Varnadel 1\.6 \[My Editor\]')
same "$mine/English.lng" "$scratch/edited.lng" "the user's change"
same "$mine/Second.lng" "$shipped/Second.lng" "the updated shipped file"
holds "$HOME/Varnadel/Settings.auf" 'Languages/English.lng\r\n'

# Qt's own options keep the working folder: started from / the program still works in ~/Varnadel.
printf '#!/bin/sh\nexec "%s" -style Fusion -reverse\n' "$start" >"$scratch/with-qt-options"
chmod +x "$scratch/with-qt-options"
expect_window "$scratch/with-qt-options" / 'Varnadel 1\.6 \[My Editor\]'

# First starts under a German and a Ukrainian locale: LC_MESSAGES names the
# interface language before LANG, and LC_ALL before both.
export HOME=$scratch/german
mkdir "$HOME"
(launcher=(env LC_MESSAGES=de_DE.UTF-8 LANG=fr_FR.UTF-8); expect_window "$start" / 'Varnadel 1\.6 \[Menüeditor\]')
holds "$HOME/Varnadel/Settings.auf" 'Languages/German.lng\r\n'
export HOME=$scratch/ukrainian
mkdir "$HOME"
(launcher=(env LC_ALL=uk_UA.UTF-8 LC_MESSAGES=de_DE.UTF-8); expect_window "$start" / 'Varnadel 1\.6 \[Редактор меню\]')
holds "$HOME/Varnadel/Settings.auf" 'Languages/Ukrainian.lng\r\n'

# A file where the working folder belongs, started where no terminal shows
# the error output: the message goes there and into an error box.
export HOME=$scratch/blocked
mkdir "$HOME"
echo "not a folder" >"$HOME/Varnadel"
"$start" </dev/null 2>"$scratch/error" &
pid=$!
box=$(wait_window "$pid" 'VL 1\.6') || fail "no error box; the launcher said: $(cat "$scratch/error")"
"$smoke/close-window.py" "$box"
if wait_end "$pid"; then
    fail "the launcher started although ~/Varnadel is a file"
fi
message=$(cat "$scratch/error")
[[ $message == *"cannot make the working folder $HOME/Varnadel"* ]] || fail "unclear message: $message"
[ "$(cat "$HOME/Varnadel")" = "not a folder" ] || fail "the launcher changed the file in its way"
# From a terminal the message shows there, and no box waits for a click.
status=0
message=$(timeout 60 script --quiet --return --command "$start" /dev/null </dev/null) || status=$?
[ "$status" -eq 1 ] || fail "from a terminal the launcher ended with exit code $status: $message"
[[ $message == *"cannot make the working folder $HOME/Varnadel"* ]] || fail "unclear message on the terminal: $message"
echo "launcher checks passed"
