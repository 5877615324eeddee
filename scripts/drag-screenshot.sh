#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb with a window manager, chooses every file of a sample directory and drags
# two of them to a new place in the target list with the mouse, saving a screenshot of the window while the drag
# is under way (drag.png) and, to look at, one after the drop (drag-dropped.png, in the sample directory's
# parent, which is removed unless KEEP is set):
#   scripts/drag-screenshot.sh build/ci/app/ordano docs
set -euo pipefail
program=$(realpath "$1")
out=$(realpath "${2:-docs}")
display=:93
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

mkdir -p "$work/Holiday 2026"
for name in beach.jpg "dinner at eight.jpg" IMG_0007.jpg IMG_0012.jpg IMG_0100.jpg sunset.png; do
    : >"$work/Holiday 2026/$name"
done

Xvfb $display -screen 0 1024x768x24 -nolisten tcp &
sleep 1
DISPLAY=$display openbox --sm-disable --startup "touch $work/wm.ready" &
for _ in $(seq 50); do [ -f "$work/wm.ready" ] && break; sleep 0.1; done

cd "$work/Holiday 2026"
DISPLAY=$display "$program" &
export DISPLAY=$display
window=$(xdotool search --sync --onlyvisible --name '^Ordano [0-9]' | head -1)
sleep 0.5
# Choose every file (Shift+SELECT).
xdotool mousemove --window "$window" 300 265 keydown shift click --delay 1 1 keyup shift
sleep 0.3
# Select the second and third target entries, then drag them between the fifth and the sixth, in small steps.
x=520
row() { echo $((90 + $1 * 14 + 7)); }
xdotool mousemove --window "$window" $x "$(row 1)" click --delay 1 1
xdotool mousemove --window "$window" $x "$(row 2)" keydown shift click --delay 1 1 keyup shift
# Long enough apart that the press is no double-click, which would unselect them.
sleep 0.8
xdotool mousemove --window "$window" $x "$(row 2)" mousedown 1
y=$(row 2)
for _ in $(seq 12); do
    y=$((y + 3))
    xdotool mousemove --window "$window" $x $y
    sleep 0.05
done
sleep 0.5
import -window root "$work/drag.png"
convert "$work/drag.png" -trim +repage "$out/drag.png"
xdotool mouseup 1
sleep 0.5
import -window root "$work/drag-dropped.png"
[ -z "${KEEP:-}" ] || echo "after the drop: $work/drag-dropped.png"
