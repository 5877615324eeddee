#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshot script end to end on the real program: it takes every picture of the README, each the size
# of the README's (the window with its frame), whatever it shows.
#   tests/scripts/screenshot-sizes.sh PROGRAM
set -euo pipefail
root=$(realpath "$(dirname "$0")/../..")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$root/scripts/screenshot.sh" "$1" "$out"
failures=0
for picture in splash.png main-window.png extension-dialog.png about-window.png main-window-de.png; do
    expected=$(identify -format '%wx%h' "$root/docs/$picture")
    if [ ! -f "$out/$picture" ]; then
        echo "$picture: not taken"
        failures=$((failures + 1))
        continue
    fi
    taken=$(identify -format '%wx%h' "$out/$picture")
    if [ "$taken" = "$expected" ]; then
        echo "$picture: $taken"
    else
        echo "$picture: $taken, the README's is $expected"
        failures=$((failures + 1))
    fi
done
[ $failures = 0 ]
