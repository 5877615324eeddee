#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started on files as a file manager starts it, under X11: its main window comes up with the class
# that the desktop entry names, so that the desktop can match the window to the entry:
#   window-class.sh PROGRAM DESKTOP-ENTRY
set -euo pipefail
program=$1
entry=$2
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
