#!/bin/sh
# check_build_depends.sh SOURCE: debian/control's Build-Depends name only packages that packages.txt lists above
# Developing, and all of its libraries, pictures, sounds and fonts, so that the package builds, and its tests run,
# wherever scripts/package does.
set -eu
cd "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk '/^Build-Depends:/ { on = 1; next } /^[^ ]/ { on = 0 } on { sub(/^ /, ""); sub(/[ ,].*/, ""); print }' \
    debian/control | grep -v '^debhelper-compat$' | sort >"$work/build-depends"
awk '/^# Developing/ { exit } !/^(#|$)/' packages.txt | sort >"$work/listed"
awk '/^# / { on = /^# (Libraries|Pictures, sounds and fonts)$/; next } on && NF' packages.txt | sort >"$work/needed"

unlisted=$(comm -23 "$work/build-depends" "$work/listed")
missing=$(comm -13 "$work/build-depends" "$work/needed")
test -s "$work/build-depends"
test -z "$unlisted" || { echo "Build-Depends that packages.txt does not list above Developing: $unlisted"; exit 1; }
test -z "$missing" || { echo "Build-Depends lack: $missing"; exit 1; }
