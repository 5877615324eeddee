#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb with the openbox window manager on a sample directory and saves a
# screenshot of each window, with its frame: the splash, the main window, the extension dialog and the
# About window; then the main window once more in German.
#   scripts/screenshot.sh build/release/app/ordano docs        (SCREENSHOT_DISPLAY=:97 by default)
set -euo pipefail
program=$(realpath "$1")
out=$(realpath "${2:-docs}")
display=${SCREENSHOT_DISPLAY:-:97}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

mkdir -p "$work/Holiday 2026"
for name in beach.jpg "dinner at eight.jpg" IMG_0007.jpg IMG_0012.jpg IMG_0100.jpg sunset.png notes.txt; do
    : >"$work/Holiday 2026/$name"
done

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
sleep 1
export DISPLAY=$display
openbox --sm-disable --startup "touch $work/wm.ready" &
for _ in $(seq 50); do [ -f "$work/wm.ready" ] && break; sleep 0.1; done

# Saves the window with the frame the window manager put around it.
shot() {
    local window=$1 file=$2 frame
    frame=$(xwininfo -tree -id "$window" | awk '/Parent window id/ {print $4}')
    [ -n "$frame" ] && xwininfo -id "$frame" | grep -q 'Map State: IsViewable' || frame=$window
    local x y w h
    x=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$frame" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$frame" | awk '/Width:/ {print $2}')
    h=$(xwininfo -id "$frame" | awk '/Height:/ {print $2}')
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out/$file"
}

cd "$work/Holiday 2026"
"$program" &
splash=$(xdotool search --sync --onlyvisible --name '^Ordano$' | head -1)
sleep 0.3
shot "$splash" splash.png
window=$(xdotool search --sync --onlyvisible --name '^Ordano [0-9]' | head -1)
sleep 0.5
# Choose every file (Shift+SELECT), then point at the prefix box so the hint line explains it.
xdotool mousemove --window "$window" 300 265 keydown shift click --delay 1 1 keyup shift
sleep 0.3
xdotool mousemove --window "$window" 300 145
sleep 0.3
shot "$window" main-window.png
xdotool mousemove --window "$window" 300 325 click --delay 1 1
dialog=$(xdotool search --sync --onlyvisible --name '^EXTENSION FILE NAME$' | head -1)
sleep 0.5
shot "$dialog" extension-dialog.png
xdotool key Escape
sleep 0.3
xdotool mousemove --window "$window" 300 435 click --delay 1 1
about=$(xdotool search --sync --onlyvisible --name '^About Ordano$' | head -1)
sleep 0.3
xdotool mousemove --window "$about" 40 435 click --delay 1 1
sleep 0.5
shot "$about" about-window.png
kill %3
wait %3 2>/dev/null || true

LANGUAGE=de LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$program" &
window=$(xdotool search --sync --onlyvisible --name '^Ordano [0-9]' | head -1)
sleep 0.5
xdotool mousemove --window "$window" 300 265 keydown shift click --delay 1 1 keyup shift
sleep 0.3
xdotool mousemove --window "$window" 300 145
sleep 0.3
shot "$window" main-window-de.png
