#!/bin/sh
# check_deb.sh DEB...: unpacks the packages into a folder of their own and starts the game from there. Its fonts must be
# links into Debian's font packages, not copies.
set -eu
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
for deb in "$@"; do
    dpkg-deb -x "$deb" "$root"
done

fonts=$root/usr/share/games/brinkfall/fonts
test -z "$(find "$fonts" ! -type l ! -path "$fonts")"
for font in "$fonts"/*; do
    case $(realpath -m --relative-to="$root" "$font") in
    usr/share/fonts/*) ;;
    *) echo "$font is not a link to Debian's fonts" && exit 1 ;;
    esac
done
# Debian's font packages are this machine's, as they would be where the packages are installed.
ln -s /usr/share/fonts "$root/usr/share/fonts"

cd "$root"
test "$(usr/games/brinkfall --version)" = "brinkfall 1.0.0"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 5 usr/games/brinkfall --data-dir save
test -s save/save.db
echo "$* start from $root"
