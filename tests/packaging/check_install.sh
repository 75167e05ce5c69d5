#!/bin/sh
# check_install.sh BUILD BINDIR DATADIR PREFIX: installs the game twice, to another prefix and into a staging folder,
# and starts each copy from a folder of its own, as a player or a package would.
set -eu
build=$1 bindir=$2 datadir=$3 prefix=$4
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage/moved" >/dev/null
DESTDIR=$stage/staged cmake --install "$build" >/dev/null

for tree in "$stage/moved" "$stage/staged$prefix"; do
    echo "$tree"
    for licence in fonts/licences/lato fonts/licences/league-spartan audio/licences/fluid-soundfont-gm; do
        test -s "$tree/$datadir/brinkfall/$licence.txt"
    done
    mkdir "$tree.elsewhere"
    cd "$tree.elsewhere"
    version=$("$tree/$bindir/brinkfall" --version)
    test "$version" = "brinkfall 1.0.0"
    # The manual names every option that the help lists, as groff spells it.
    manual=$(find "$tree" -name brinkfall.6)
    test -s "$manual"
    for option in $("$tree/$bindir/brinkfall" --help | grep -o -- '--[a-z-]*' | sort -u); do
        grep -qF -- "$(echo "$option" | sed 's/-/\\-/g')" "$manual" ||
            { echo "brinkfall.6 does not name $option" >&2; exit 1; }
    done
    # SIGTERM ends the game as a closed window does, after a save: reaching it means the assets were found.
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 5 \
        "$tree/$bindir/brinkfall" --data-dir "$tree.elsewhere/save"
    test -s save/save.db
done
