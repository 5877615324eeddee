#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb with the openbox window manager on a sample directory and saves a
# screenshot of each window, with its frame: the splash, the main window, the target list's context menu,
# the extension dialog and the About window.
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

# The window's rectangle on the screen with the frame the window manager put around it: x y width height.
framed() {
    local window=$1 frame
    # The window manager's frame is the parent; a menu has none but the root.
    frame=$(xwininfo -tree -id "$window" | awk '/Root window id/ {root = $4} /Parent window id/ {if ($4 != root) print $4}')
    [ -n "$frame" ] && xwininfo -id "$frame" | grep -q 'Map State: IsViewable' || frame=$window
    xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# Saves the window with its frame; with a second window (a menu), the rectangle that holds both.
shot() {
    local file=${*: -1} x y w h x2 y2 w2 h2
    read -r x y w h < <(framed "$1")
    if [ $# -eq 3 ]; then
        read -r x2 y2 w2 h2 < <(framed "$2")
        w=$(( (x + w > x2 + w2 ? x + w : x2 + w2) - (x < x2 ? x : x2) ))
        h=$(( (y + h > y2 + h2 ? y + h : y2 + h2) - (y < y2 ? y : y2) ))
        x=$((x < x2 ? x : x2))
        y=$((y < y2 ? y : y2))
    fi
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
# The target list's context menu from the right button on an entry, pointing at its first item, which the
# hint line explains.
xdotool mousemove --window "$window" 520 165 click --delay 1 3
sleep 0.4
menu=$(for candidate in $(xdotool search --onlyvisible --classname ordano); do
    if xwininfo -id "$candidate" | grep -q 'Override Redirect State: yes'; then echo "$candidate"; fi
done | head -1)
read -r mx my _ _ < <(framed "$menu")
xdotool mousemove $((mx + 60)) $((my + 12))
sleep 0.5
shot "$window" "$menu" order-menu.png
xdotool key Escape
sleep 0.3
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
