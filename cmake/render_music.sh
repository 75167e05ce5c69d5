#!/bin/sh
# render_music.sh SCORE.abc SOUND_FONT OUTPUT.wav
# The score states its length in a line "% loop: 64 beats". What rings on after that is mixed into the start, so the
# loop has no seam.
set -eu
export LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

beats=$(sed -n 's/^% loop: \([0-9]*\) beats$/\1/p' "$1")
tempo=$(sed -n 's|^Q:1/4=||p' "$1")
length=$((${beats:?$1 states no loop length} * 60 * 44100 / tempo))s
peak=-16 # dB; low enough that a single Counter landing is heard over it

if abc2midi "$1" -o "$work/score.mid" | grep -E '^(Error|Warning)' >&2; then
    exit 1
fi
fluidsynth -niq -R0 -C0 -g 0.3 -r 44100 -O float -F "$work/dry.wav" "$2" "$work/score.mid"
sox -R -V1 "$work/dry.wav" "$work/wet.wav" highpass 40 pad 0 2 reverb 35 50 70 100 12 -3
sox -R -V1 "$work/wet.wav" "$work/tail.wav" trim "$length"
sox -R -V1 -m "$work/wet.wav" "$work/tail.wav" -b 16 -e signed "$3" trim 0 "$length" norm $peak
