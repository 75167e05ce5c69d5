# Buttons, rewards and fanfares. A win rises and a refusal falls.

ping 0 0 0.14 784/1175
burst 0 -10 0.02 3000
effect click -10

ping 0 0 0.16 350/1900
effect pop -11

notes 0 0 $marimba "[EA]2 [DF]4"
notes 0 -7 $square_lead "A,2 F,3" lowpass 1400
effect refusal -8

notes 0 0 $glockenspiel "g2 [c'e']8"
notes 0 -4 $celesta "e2 [gc']8"
jingle chime -6

notes 0 0 $brass "[EG]2 [FA]2 [Gce]9"
notes 0.125 -3 $glockenspiel "c e g c' e' g'6"
jingle reward -4

notes 0 0 $brass "G2 c2 e2 [ce]4 [df]2 [df]2 [dg]2 [egc']14"
notes 0 -5 $strings "[C,G,E]10 [G,DB]6 [C,G,Ec]14"
notes 0 -5 $timpani "C,10 G,,2 G,,2 G,,2 C,8"
notes 1 -5 $glockenspiel "c e g c' e' g'8"
jingle level_up -3

notes 0 -2 $harp "C E G c e g F A c f a c' G B d g b d'"
notes 0 0 $brass "[EGc]6 [FAc]6 [GBd]6 [Gce]14"
notes 1.125 -4 $glockenspiel "c'2 g2 e'2 g'8"
jingle charm_set_complete -3

notes 0 -3 $strings "[F,CA]8 [G,DB]8 [CGe]14"
notes 0 0 $celesta "A2 c2 f2 a2 B2 d2 g2 b2 [egc']12"
notes 1 -3 $brass "[Gce]12"
jingle charm_rank_up -4

notes 0 -2 $harp "C D E G A c d e g a c'6"
notes 0.6 0 $celesta "[gc']3 [ad']3 [c'e']8"
jingle charm_unlock -5

notes 0 0 $brass "[EG]3 [EG] [FA]2 [Gc]4 [Ac]2 [Bd]2 [Bf]2 [ceg]16"
notes 0 -4 $timpani "C,6 C,4 G,,2 G,,2 G,,2 C,8"
notes 1 -5 $xylophone "g c' g c' g c' e'4"
jingle challenge_complete -3

notes 0 0 $vibraphone "[ce]2 [eg]2 [gc']9"
notes 0.25 -5 $glockenspiel "c' e' g'6"
jingle right_answer -4

notes 0 0 $muted_trumpet "E4 _E4 D10"
notes 0 -4 $pizzicato "C,4 B,,4 _B,,8"
jingle wrong_answer -7

# A padlock springs.
metal 0 -2 0.12 1250
ping 0.08 -2 0.15 400/200
metal 0.08 0 0.25 1660
notes 0.18 0 $celesta "c e g [c'e']8"
jingle booster_unlock_short -5

for at in 0 0.11 0.2 0.34 0.43; do
    metal $at -8 0.12 1100
done
sample 0.6 0 booster_unlock_short
notes 0.95 -3 $brass "[Gce]10"
effect booster_unlock -4

# The level-up window's cells climb the scale.
cell=0
for note in c d e f g a b "c'" "d'"; do
    ping 0 -7 0.12 350/1400
    notes 0.02 0 $celesta "${note}4"
    jingle reward_cell_$cell -7
    cell=$((cell + 1))
done

air 0 0 0.16 2600 0.05 0.1
burst 0.13 -2 0.06 1700
notes 0.1 -3 $harp "c/ e/ g/ c'3"
effect card_flip -8

notes 0 0 $celesta "g c' d' [e'g']8"
notes 0 -4 $strings "[Gce]12"
jingle card_reveal -5
