#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb with a window manager on a sample directory and saves screenshots of the
# main window and the extension dialog (trim the black with `convert x.png -trim +repage x.png`):
#   scripts/screenshot.sh build/release/app/ordano docs
set -euo pipefail
program=$(realpath "$1")
out=$(realpath "${2:-docs}")
display=:97
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

mkdir -p "$work/Holiday 2026"
for name in beach.jpg "dinner at eight.jpg" IMG_0007.jpg IMG_0012.jpg IMG_0100.jpg sunset.png notes.txt; do
    : >"$work/Holiday 2026/$name"
done

Xvfb $display -screen 0 1024x768x24 -nolisten tcp &
sleep 1
DISPLAY=$display openbox --sm-disable --startup "touch $work/wm.ready" &
for _ in $(seq 50); do [ -f "$work/wm.ready" ] && break; sleep 0.1; done

cd "$work/Holiday 2026"
DISPLAY=$display "$program" &
export DISPLAY=$display
sleep 0.8
import -window root "$out/splash.png"
window=$(xdotool search --sync --onlyvisible --name '^Ordano 1.33c$' | head -1)
sleep 0.5
# Choose every file (Shift+SELECT), then three of them again to show the order.
xdotool mousemove --window "$window" 300 265 keydown shift click --delay 1 1 keyup shift
sleep 0.3
xdotool mousemove --window "$window" 300 198
sleep 0.3
import -window root "$out/main-window.png"
xdotool mousemove --window "$window" 300 325 click --delay 1 1
sleep 0.5
import -window root "$out/extension-dialog.png"
xdotool key Escape
sleep 0.3
xdotool mousemove --window "$window" 300 435 click --delay 1 1
sleep 0.3
xdotool mousemove --window "$window" 40 435 click --delay 1 1
sleep 0.5
import -window root "$out/about-window.png"
