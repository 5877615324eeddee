#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on the real X11 platform under Xvfb with the openbox window manager, which frames,
# places and activates windows the way a desktop does:  under-window-manager.sh PROGRAM [ARGS...]
set -euo pipefail
work=$(mktemp -d)
cleanup() {
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

exec {fd}>"$work/display"
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -1 "$work/display")

openbox --sm-disable --startup "touch $work/wm.ready" >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do [ -f "$work/wm.ready" ] && break; sleep 0.05; done
[ -f "$work/wm.ready" ] || { echo "openbox did not start:"; cat "$work/openbox.log"; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
