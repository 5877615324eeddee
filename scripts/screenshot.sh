#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb with the openbox window manager on a sample directory and saves a
# screenshot of each window, with its frame: the splash, the main window, the extension dialog and the
# About window; then the main window once more in German.
#   scripts/screenshot.sh build/release/app/ordano docs
set -euo pipefail
program=$(realpath "$1")
out=$(realpath "${2:-docs}")
# shellcheck source=scripts/display.sh
source "$(dirname "$0")/display.sh"
read_design "$program"
work=$(mktemp -d)
at_exit 'rm -rf "$work"'

mkdir -p "$work/Holiday 2026"
for name in beach.jpg "dinner at eight.jpg" IMG_0007.jpg IMG_0012.jpg IMG_0100.jpg sunset.png notes.txt; do
    : >"$work/Holiday 2026/$name"
done
start_display 1024x768x24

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

# The main window once it shows: every file chosen (Shift+SELECT), the pointer on the prefix box so the hint
# line explains it. Prints the window's id.
main_window() {
    local window
    window=$(await_window '^Ordano [0-9]')
    sleep 0.5
    click_control "$window" Accept shift
    sleep 0.3
    point_at "$window" FinalPreffix
    sleep 0.3
    shot "$window" "$1"
    echo "$window"
}

cd "$work/Holiday 2026"
"$program" &
english=$!
splash=$(await_window '^Ordano$')
sleep 0.3
shot "$splash" splash.png
window=$(main_window main-window.png)
click_control "$window" Renomear
dialog=$(await_window '^EXTENSION FILE NAME$')
sleep 0.5
shot "$dialog" extension-dialog.png
xdotool key Escape
sleep 0.3
click_control "$window" About
about=$(await_window '^About Ordano$')
sleep 0.3
# Its default button, which has the focus, prints the contact lines.
xdotool key Return
sleep 0.5
shot "$about" about-window.png
kill "$english"
wait "$english" 2>/dev/null || true

LANGUAGE=de LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$program" &
main_window main-window-de.png >/dev/null
