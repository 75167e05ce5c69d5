#!/bin/sh
# check_deb.sh DEB...: unpacks the packages into a folder of their own and starts the game from there.
set -eu
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
for deb in "$@"; do
    dpkg-deb -x "$deb" "$root"
done
# Debian's font packages are this machine's, as they would be where the packages are installed.
ln -s /usr/share/fonts "$root/usr/share/fonts"
sh "$(dirname "$0")/check_game.sh" "$root"
