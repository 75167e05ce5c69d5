#!/bin/sh
# render_music.sh SCORE.abc SOUND_FONT OUTPUT.ogg
# The score states its length in a line "% loop: 64 beats". What rings on after that is mixed into the start, so the
# loop has no seam. The Vorbis stream keeps the exact length, so the player loops it without a gap.
set -eu
export LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

beats=$(sed -n 's/^% loop: \([0-9]*\) beats$/\1/p' "$1")
tempo=$(sed -n 's|^Q:1/4=||p' "$1")
length=$((${beats:?$1 states no loop length} * 60 * 44100 / tempo))s
loudness=-34 # dB RMS; low enough that a single Counter landing is heard over it
ceiling=-14  # dB peak

if abc2midi "$1" -o "$work/score.mid" | grep -E '^(Error|Warning)' >&2; then
    exit 1
fi
fluidsynth -niq -R0 -C0 -g 0.3 -r 44100 -O float -o synth.dynamic-sample-loading=1 -F "$work/dry.wav" "$2" \
    "$work/score.mid"
sox -R -V1 "$work/dry.wav" "$work/wet.wav" highpass 40 pad 0 2 reverb 35 50 70 100 12 -3
sox -R -V1 "$work/wet.wav" "$work/tail.wav" trim "$length"
sox -R -V1 -m "$work/wet.wav" "$work/tail.wav" "$work/loop.wav" trim 0 "$length"
# Each tune is brought to one loudness, so that no screen's music is louder than another's.
gain=$(sox "$work/loop.wav" -n stats 2>&1 | awk -v loudness=$loudness -v ceiling=$ceiling '
    $1 $2 == "RMSlev" { rms = loudness - $4 }
    $1 $2 == "Pklev" { peak = ceiling - $4 }
    END { print rms < peak ? rms : peak }')
# -R also makes the Ogg stream's serial number the same in every build.
sox -R -V1 "$work/loop.wav" -C 4 "$3" gain "$gain"
