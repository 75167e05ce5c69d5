#!/bin/sh
# render_picture.sh SOURCE.svg OUTPUT.png [HUE]
# A drawing with colour variants is made in blue; HUE swaps blue's three tones for its own.
set -eu
case ${3:-blue} in
    blue) light=8CE4FF base=2FA8FF dark=1659C9 ;;
    green) light=A5F55C base=45CC3A dark=1C8A2E ;;
    pink) light=FFB5E0 base=FF62B8 dark=B82580 ;;
    purple) light=C9A3FF base=9257FF dark=5326B8 ;;
    gold) light=FFF09A base=FFC629 dark=C9750C ;;
    coral) light=FFA392 base=FF5A64 dark=B52245 ;;
    teal) light=A5FFF0 base=2EF2DC dark=0B808F ;;
    silver) light=FFFFFF base=CBD6EA dark=7482AB ;;
    *) echo "$1: unknown hue '$3'" >&2 && exit 1 ;;
esac
sed "s/#8CE4FF/#$light/g; s/#2FA8FF/#$base/g; s/#1659C9/#$dark/g" "$1" | rsvg-convert --output "$2"
