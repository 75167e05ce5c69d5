#!/bin/sh
# render_effects.sh RECIPES.sh SOUND_FONT OUTPUT_FOLDER
# A recipe stacks layers and ends with `effect` or `loop`, which mixes them into an Ogg Vorbis file. Every layer begins
# with AT, its start in seconds, and DB, its peak against the loudest layer. Pitches are in hertz, or a sweep such as
# 200/800.
set -eu
export LC_ALL=C
sound_font=$2
output=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/made"
layers=0

# General MIDI programs.
celesta=8 glockenspiel=9 vibraphone=11 marimba=12 xylophone=13 pizzicato=45 harp=46 timpani=47 strings=48
muted_trumpet=59 brass=61 square_lead=80 steel_drum=114

# -R also makes the Ogg stream's serial number the same in every build.
sox() {
    command sox -R -V1 "$@"
}

# layer AT DB INPUT [SOX_EFFECT...]
layer() {
    local at="$1" db="$2" input="$3"
    shift 3
    layers=$((layers + 1))
    sox -r 44100 "$input" -c 1 -b 32 "$work/layer_$layers.wav" "$@" remix - norm $((db - 12)) pad "$at"
}

# synth AT DB SECONDS WAVE PITCH [SOX_EFFECT...]
synth() {
    local at="$1" db="$2" seconds="$3" wave="$4" pitch="$5"
    shift 5
    layer "$at" "$db" -n synth "$seconds" "$wave" "$pitch" gain -12 "$@"
}

# ping AT DB SECONDS PITCH: a struck sine that dies away.
ping() {
    synth "$1" "$2" "$3" sine "$4" fade l 0 "$3" "$3" fade t 0.001
}

# burst AT DB SECONDS CENTRE: a knock of noise that dies away.
burst() {
    layer "$1" "$2" -n synth "$3" whitenoise gain -12 bandpass "$4" 1.2q fade l 0 "$3" "$3"
}

# air AT DB SECONDS CENTRE RISE FALL: noise that swells and ebbs.
air() {
    layer "$1" "$2" -n synth "$3" pinknoise gain -12 bandpass "$4" 1.5q fade t "$5" "$3" "$6"
}

# metal AT DB SECONDS PITCH: a struck disc, whose overtones are not harmonic.
metal() {
    ping "$1" "$2" "$3" "$4"
    ping "$1" $(($2 - 4)) "$3" $(($4 * 173 / 100))
    ping "$1" $(($2 - 7)) 0.2 $(($4 * 233 / 100))
    ping "$1" $(($2 - 13)) 0.1 $(($4 * 391 / 100))
    burst "$1" $(($2 - 5)) 0.03 5000
}

# notes AT DB PROGRAM ABC [SOX_EFFECT...]: a phrase in C major, sixteen unit notes to the second.
notes() {
    local at="$1" db="$2"
    printf 'X:1\nM:none\nL:1/32\nQ:1/4=120\nK:C\n%%%%MIDI program %s\n%%%%MIDI beat 105 105 105 1\n%s\n' "$3" "$4" \
        >"$work/phrase.abc"
    shift 4
    if abc2midi "$work/phrase.abc" -o "$work/phrase.mid" | grep '^Error' >&2; then
        exit 1
    fi
    fluidsynth -niq -R0 -C0 -r 44100 -O float -o synth.dynamic-sample-loading=1 -F "$work/phrase.wav" \
        "$sound_font" "$work/phrase.mid"
    layer "$at" "$db" "$work/phrase.wav" silence 1 1s 0.05% "$@"
}

# sample AT DB NAME [SOX_EFFECT...]: an effect made earlier in the same file.
sample() {
    local at="$1" db="$2" name="$3"
    shift 3
    layer "$at" "$db" "$work/made/$name.wav" "$@"
}

# mix NAME PEAK [SOX_EFFECT...]
mix() {
    local name="$1" peak="$2" combine=
    shift 2
    [ $layers -eq 1 ] || combine=-m
    sox $combine "$work"/layer_*.wav -b 16 "$work/made/$name.wav" "$@" norm "$peak"
    sox "$work/made/$name.wav" -C 4 "$output/$name.ogg"
    rm "$work"/layer_*.wav
    layers=0
}

# effect NAME PEAK [SOX_EFFECT...]: cuts the silence at both ends. PEAK, in dB, is how loud it is in the game.
effect() {
    mix "$@" highpass 30 norm -1 silence 1 1s 0.3% reverse silence 1 1s 0.3% fade t 0.01 reverse
}

# jingle NAME PEAK: an effect in a small bright room.
jingle() {
    effect "$1" "$2" pad 0 1 reverb 35 40 60 0 8 -4
}

# loop NAME PEAK SECONDS: the second stretch of that length, by when filters and tails have settled.
loop() {
    mix "$1" "$2" pad 0 "$3" trim "$3" "$3"
}

. "$1"
