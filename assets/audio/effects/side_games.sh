# The wheels, the claw and the gift box.

notes 0 0 $brass "[EG]2 z [EG] [FA]2 [GB]2 z2 [Ac]2 [Bd]2 [ceg]10"
notes 0 -4 $timpani "C,4 G,,4 z2 G,,2 G,,2 C,6"
notes 0.875 -6 $xylophone "c e g c'4"
jingle side_game_intro -4

ping 0 0 0.07 1400/900
burst 0 -2 0.03 2800
effect wheel_tick -14

air 0 -2 0.2 900 0.05 0.12
air 0.06 0 0.3 2600 0.08 0.2
effect wheel_swipe -8

# pegs DB SECONDS FROM TO: ticks whose rate, in ticks a second, changes evenly.
pegs() {
    for at in $(awk -v end="$2" -v from="$3" -v to="$4" \
        'BEGIN { for (t = 0; t < end - 0.001; t += 1 / (from + (to - from) * t / end)) print t }'); do
        sample "$at" "$1" wheel_tick
    done
}

pegs 0 2 6 16
synth 0 -10 2 triangle 131/262 fade t 0.3 2 0.05
effect wheel_start -12

pegs 0 1 16 16
synth 0 -10 1 triangle 262
loop wheel_loop -13 0.5

# The quickest wheel stops after 5.2 s. Each row runs down to a note of its own, which the prize's jingle resolves.
pegs 0 5 16 1
synth 0 -10 3 triangle 262/131 fade t 0 3 2.8
effect wheel_slowing -12
row=0
for ending in "A8 B10 d8" "c8 A10 G8" "G8 A10 B8" "e8 c10 d8" "d8 e10 f8" "A8 d10 g8" "f8 d10 B8" "c8 e10 g8"; do
    sample 0 0 wheel_slowing
    notes 0 -1 $marimba "c2 e2 g2 e2 c2 e2 g3 e3 c3 e4 g4 e5 c5 G6 z6 $ending"
    effect wheel_landing_$row -9
    row=$((row + 1))
done
rm "$output/wheel_slowing.ogg"

burst 0 0 0.05 1500
ping 0 -1 0.14 320/160
burst 0.05 -8 0.03 2600
effect claw_button -8

synth 0 -3 0.3 sawtooth 220/440 lowpass 1800 tremolo 45 60 fade t 0.01 0.3 0.06
air 0 -8 0.3 5000 0.01 0.25
metal 0.27 0 0.25 990
effect claw_open -10

metal 0 -3 0.15 1250
synth 0.03 0 0.35 sine 1047/392 fade t 0.01 0.35 0.25
effect claw_release -10

# Whole numbers of cycles, so that the ends meet.
synth 0 0 2 sawtooth 98 lowpass 900 tremolo 14 35
synth 0 -9 2 triangle 392 tremolo 28 60
synth 0 -20 2 sine 1176
loop claw_motor -17 1

ping 0 0 0.2 220/1500
burst 0 -4 0.08 1800
notes 0.03 -5 $glockenspiel "g c'3"
effect gift_pop -6

air 0 -5 0.3 3200 0.03 0.22
notes 0 -6 $timpani "G,, G,, G,, G,, G,, G,, G,, G,, G,, G,, G,, G,, G,, G,, G,, G,, C,6"
notes 0 0 $harp "G, B, D F G B d f G B d f g b d' f' [c'e']8"
jingle gift_open -5
