#!/bin/sh
# check_features.sh GAME ALLOWED [--update]: fails when a feature folder of GAME includes one that ALLOWED does not list
# for it. The list may only shrink; --update writes today's pairs into it.
export LC_ALL=C
cd "$1" || exit 1
pairs=$(grep -roE '#include "game/[a-z_0-9]+/' . | sed -E 's|^\./([a-z_0-9]+)/.*#include "game/([a-z_0-9]+)/|\1 \2|' |
    awk '$1 != $2' | sort -u)
if [ "$3" = --update ]; then
    printf '%s\n' "$pairs" >"$2"
fi
added=$(printf '%s\n' "$pairs" | sort | comm -23 - "$2")
gone=$(printf '%s\n' "$pairs" | sort | comm -13 - "$2")

printf '%s\n' "$pairs" | awk '
    { pair[$1 " " $2] = 1; out[$1]++; in_[$2]++; n++ }
    END {
        for (p in pair) { split(p, f, " "); if (f[1] < f[2] && (f[2] " " f[1]) in pair) both++ }
        printf "src/game: %d includes between folders, %d pairs both ways; machine includes %d and is included by %d, hud includes %d, state %d\n",
            n, both, out["machine"], in_["machine"], out["hud"], out["state"]
    }'
if [ -n "$gone" ]; then
    echo "note: these pairs are gone; take them out of $2:"
    printf '%s\n' "$gone" | sed 's|^|    |'
fi
if [ -n "$added" ]; then
    echo "error: a feature includes a folder that it did not before (folder, then what it includes):" >&2
    printf '%s\n' "$added" | sed 's|^|    |' >&2
    echo "Hand it what it needs instead: an announcement, a small header of the lower folder, or a hook." >&2
    exit 1
fi
