#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started on files as a file manager starts it, under X11: its main window comes up with the class
# that the desktop entry names, so that the desktop can match the window to the entry, and with the icon in every
# size of the icon theme, so that the desktop need not scale one:
#   window-class.sh PROGRAM DESKTOP-ENTRY ICON-THEME-DIRECTORY
set -euo pipefail
program=$1
entry=$2
theme=$3
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$class" ] || { echo "$entry names no StartupWMClass"; exit 1; }
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
touch "$work/b.jpg" "$work/a.jpg"
"$program" "$work/b.jpg" "$work/a.jpg" &
pid=$!
window=
for _ in $(seq 200); do
    window=$(xwininfo -root -tree | grep -E '"Ordano [0-9][^"]*": \(' || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before its main window showed"; exit 1; }
    sleep 0.05
done
[ -n "$window" ] || { echo "no main window within 10 seconds"; exit 1; }
echo "main window: $window"
grep -qF "\"$class\")" <<<"$window" || { echo "its class is not StartupWMClass=$class of $entry"; exit 1; }

# _NET_WM_ICON holds width, height and the pixels of each size in turn.
sizes=$(xprop -len 100000000 -notype -id "$(awk '{ print $1 }' <<<"$window")" -f _NET_WM_ICON 32c _NET_WM_ICON |
    sed 's/^[^=]*= //' | tr ',' '\n' |
    awk '{ v[n++] = $1 } END { for (i = 0; i < n; i += 2 + v[i] * v[i + 1]) print v[i] "x" v[i + 1] }' | sort)
themeSizes=$(find "$theme" -path '*/apps/ordano.png' | sed 's|.*/\([0-9]*x[0-9]*\)/apps/.*|\1|' | sort)
[ -n "$themeSizes" ] || { echo "no icon sizes in $theme"; exit 1; }
if [ "$sizes" != "$themeSizes" ]; then
    echo "the window's icon has the sizes" $sizes "and the theme" $themeSizes
    exit 1
fi
echo "window icon: every size of the theme," $sizes
