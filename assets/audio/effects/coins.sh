# Coins and other pieces. They are heard all the time, so they are short and soft.

# clink VARIANT PITCH BOUNCE SETTLE: a Counter lands, and hops twice.
clink() {
    metal 0 0 0.42 "$2"
    ping 0 -7 0.09 $(($2 / 6))
    metal "$3" -7 0.3 $(($2 * 102 / 100))
    ping "$4" -14 0.25 $(($2 * 173 / 100))
    effect "coin_clink_$1" -11
}
clink 0 2210 0.062 0.105
clink 1 2640 0.048 0.083
clink 2 2390 0.081 0.137
clink 3 2960 0.055 0.094
clink 4 2080 0.073 0.121
clink 5 2790 0.090 0.149
clink 6 2490 0.039 0.070
clink 7 3130 0.067 0.110
clink 8 1960 0.052 0.098
clink 9 2870 0.034 0.077
clink 10 2310 0.098 0.158

variant=0
for at in 0 0.05 0.13 0.17 0.22 0.3 0.34 0.41 0.45 0.53 0.6 0.69 0.8 0.94; do
    sample $at $((-variant / 2)) coin_clink_$((variant * 4 % 11))
    variant=$((variant + 1))
done
notes 0 -4 $harp "c' a g e d c A G4"
jingle coin_shower -6

burst 0 -3 0.05 1800
ping 0 0 0.2 620/260
metal 0.035 -8 0.22 3136
effect coin_drop -10

ping 0 0 0.12 330/220
burst 0 -4 0.05 1400
effect plate_touch -21

ping 0 -3 0.25 1568
ping 0.06 0 0.8 2093
ping 0.06 -10 0.5 4186
sample 0 -5 coin_clink_2
effect coin_won -8

notes 0 0 $glockenspiel "g c' e' g'4"
notes 0 -4 $vibraphone "[ce]3 [gc']5"
jingle tip_won -5

notes 0 0 $steel_drum "G c e g2 e [gc']6"
notes 0.375 -6 $glockenspiel "c' e' g'4"
jingle prize_won -4

notes 0 0 $marimba "G2 E2 C4"
synth 0 -10 0.45 triangle 392/131 fade t 0.01 0.45 0.3
effect prize_lost -8

synth 0 -4 0.4 sine 1046/262 fade t 0.01 0.4 0.2
notes 0 0 $marimba "[C,G,C]4"
effect heavy_drop -7

notes 0 0 $celesta "g' e' c' g c'4"
jingle charm_drop -7

ping 0 0 0.25 300/150
burst 0 -6 0.07 1200
ping 0.01 -9 0.5 1319
ping 0.11 -9 0.15 330/200
effect charm_land -7

ping 0 0 0.7 150/45
metal 0 -4 1.1 523
metal 0.14 -12 0.7 530
burst 0 -5 0.2 500
effect giant_counter_land -3

for at in 0 0.14 0.28 0.43; do
    ping $at 0 0.35 130/55
    burst $at -7 0.15 600
done
sample 0.03 -5 coin_shower trim 0 0.8 highpass 1800 fade t 0 0.8 0.4
effect shake -4

# A pin answers each knock a step higher up the chord.
metal 0 0 0.14 1760
effect pin_tap -19

# knock NAME PEAK PITCH SECONDS
knock() {
    ping 0 0 "$4" "$3"
    ping 0 -10 0.15 $(($3 * 4))
    burst 0 -10 0.02 4000
    effect "$1" "$2"
}
knock pin_first_knock -15 784 0.4
knock pin_second_knock -14 1047 0.45
knock lit_pin_knock -16 1568 0.4

ping 0 0 0.7 1319
ping 0.05 -3 0.8 1568
ping 0.1 -6 0.9 2093
effect pin_lit -12

ping 0 0 0.2 700/2400
effect coin_fly_launch -19

metal 0 0 0.3 2093
ping 0 -3 0.2 1047
effect coin_fly_arrive -13

notes 0 -2 $brass "[EG]2 [EG] [Gc]7"
sample 0 0 coin_shower
effect cascade_toast -5

# The piggy bank: a hammer, shards, and what was inside.
ping 0 0 0.3 220/70
burst 0 0 0.45 2600
for shard in 0.02:3300 0.07:4150 0.13:2750 0.21:3720 0.3:4480; do
    metal ${shard%:*} -9 0.12 ${shard#*:}
done
sample 0.12 -4 coin_shower
effect piggy_bank_smash -3

notes 0 0 $pizzicato "C2 G2 E2 c2 G2 e2 c2 g4"
notes 0 -5 $xylophone "z8 G2 e2 c2 g4"
jingle piggy_bank_break -5

burst 0 -3 0.04 2500
notes 0 0 $glockenspiel "g c'4"
sample 0.06 -4 coin_clink_4
effect sale_click -7
