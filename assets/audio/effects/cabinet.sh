# The cabinet's motors, lights and announcements.

burst 0 -3 0.08 900
synth 0 -5 0.55 sawtooth 98/262 lowpass 1200 tremolo 28 40 fade t 0.02 0.55 0.1
ping 0.5 0 0.3 180/90
metal 0.5 -8 0.5 784
effect raise -7

synth 0 -8 0.9 sawtooth 65/523 lowpass 1800 fade t 0.02 0.9 0.4
notes 0 -3 $vibraphone "C2 E2 G2 c2 e2 g2 [egc']10"
notes 0.75 0 $brass "[CGce]10"
jingle power_on -5

air 0 -3 0.35 700 0.12 0.2
air 0.1 0 0.4 1800 0.17 0.2
air 0.22 -4 0.5 4500 0.12 0.35
notes 0.15 -4 $harp "G/ c/ d/ e/ g/ a/ c'4"
jingle swoosh -7

# One note for each of the 21 steps of a pin strip's roulette.
for lap in 0 1; do
    for step in $(seq 0 20); do
        tenths=$((lap * 21 + step))
        set -- 523 659 784 1047
        shift $((step % 4))
        synth $((tenths / 10)).$((tenths % 10)) 0 0.2 triangle "$1" fade l 0 0.2 0.2 fade t 0.002
    done
done
loop roulette -12 2.1

notes 0 0 $vibraphone "[ceg] [egc']7"
notes 0.06 -5 $glockenspiel "c'6"
jingle roulette_stop -6

synth 0 0 0.5 triangle 131/523 tremolo 22 70 fade t 0.005 0.5 0.3
notes 0.2 -1 $marimba "c2 G2 e2 c2 [gc']4"
jingle bouncer_toast -5

notes 0 0 $brass "[CG]2 [EA]2 [Gce]7"
notes 0 -3 $timpani "C,2 G,,2 C,4" fade t 0 1 0.6
jingle walls_toast -5
