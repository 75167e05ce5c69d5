#!/bin/sh
# check_game.sh ROOT: starts the game installed under ROOT (/ once the packages are installed) as a new player would,
# twice, without a display or a sound card, and checks that the first start's save is kept for the second. Its fonts
# must be links into Debian's font packages, not copies.
set -eu
root=${1%/}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

fonts=$root/usr/share/games/brinkfall/fonts
test -z "$(find "$fonts" ! -type l ! -path "$fonts")"
for font in "$fonts"/*; do
    link=$(readlink "$font")
    case $link in
    /*) ;;
    *) link=/$(realpath -m -s --relative-to="${root:-/}" "$(dirname "$font")/$link") ;;
    esac
    case $link in
    /usr/share/fonts/*) test -s "$font" ;;
    *) echo "$font is not a link to Debian's fonts" && exit 1 ;;
    esac
done

game=$root/usr/games/brinkfall
test "$("$game" --version)" = "brinkfall 1.0.0"
# SIGTERM ends the game as a closed window does, after a save.
for start in 1 2; do
    HOME=$home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 8 "$game"
    starts=$(sqlite3 "$home/.local/share/brinkfall/save.db" "select value from prefs where key = 'QV_VL_SessionCount'")
    test "$starts" = "$start" || { echo "start $start: the save counts $starts starts" && exit 1; }
done
echo "$game starts, saves and finds its save again"
