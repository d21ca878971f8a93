#!/usr/bin/env bash
# install_test.sh BUILD: installs the game under a scratch prefix, as a player without root would, and checks that the
# desktop's menu would find the game and its icon there with nothing added to PATH.
set -euo pipefail
build=$1

fail() {
    echo "$*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A space and a dollar, which the entry's command line must quote.
prefix="$scratch/my \$games"
cmake --install "$build" --prefix "$prefix" >/dev/null

entry="$prefix/share/applications/whiskerdash.desktop"
[[ -f $entry ]] || fail "no desktop entry at $entry"
[[ -f "$prefix/share/icons/hicolor/256x256/apps/whiskerdash.png" ]] || fail "no icon"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail "the entry is not valid"; fi

command=$(sed -n 's/^Exec=//p' "$entry")
# Undo the file's escaping of backslashes, then the command line's quotes and escapes.
command=${command//\\\\/\\}
[[ $command == \"*\" ]] || fail "the command is not quoted: $command"
command=${command:1:-1}
program=$(sed -E 's/\\(["`$\\])/\1/g' <<<"$command")
[[ $program == "$prefix/bin/whiskerdash" ]] || fail "the entry starts '$program', not the installed game"
[[ -x $program ]] || fail "$program is not an executable"
# Without a display it can only say so, which shows that the installed copy runs on its own.
message=$(env -i PATH=/usr/bin:/bin ASAN_OPTIONS=detect_leaks=0 "$program" 2>&1 </dev/null) && fail "it ran without a display"
[[ $message == "whiskerdash: no display"* ]] || fail "the installed game does not run: $message"
