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
# shellcheck source=scripts/display.sh
source "$(dirname "$0")/display.sh"
read_design "$program"
work=$(mktemp -d)
at_exit '[ -n "${KEEP:-}" ] || rm -rf "$work"'

mkdir -p "$work/Holiday 2026"
for name in beach.jpg "dinner at eight.jpg" IMG_0007.jpg IMG_0012.jpg IMG_0100.jpg sunset.png; do
    : >"$work/Holiday 2026/$name"
done
start_display 1024x768x24

cd "$work/Holiday 2026"
"$program" &
window=$(await_window '^Ordano [0-9]')
sleep 0.5
# Choose every file (Shift+SELECT).
click_control "$window" Accept shift
sleep 0.3
# Select the second and third target entries, then drag them between the fifth and the sixth, in small steps.
read -r left top _ _ <<<"$(control_rect "$window" RenFiles)"
x=$((left + 56))          # on the names, short of the shortest one's end
row_height=14             # a line of the list in its font
row() { echo $((top + 2 + $1 * row_height + row_height / 2)); }  # inside the list's 2-pixel frame
xdotool mousemove $x "$(row 1)" click --delay 1 1
xdotool mousemove $x "$(row 2)" keydown shift click --delay 1 1 keyup shift
# Long enough apart that the press is no double-click, which would unselect them.
sleep 0.8
xdotool mousemove $x "$(row 2)" mousedown 1
y=$(row 2)
for _ in $(seq 12); do
    y=$((y + 3))
    xdotool mousemove $x $y
    sleep 0.05
done
sleep 0.5
import -window root "$work/drag.png"
convert "$work/drag.png" -trim +repage "$out/drag.png"
xdotool mouseup 1
sleep 0.5
import -window root "$work/drag-dropped.png"
[ -z "${KEEP:-}" ] || echo "after the drop: $work/drag-dropped.png"
