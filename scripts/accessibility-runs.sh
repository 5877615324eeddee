#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program with the accessibility bridge on, under Xvfb with a window manager and a session bus
# with the accessibility bus activated, in a directory of N files on /dev/shm, RUNS times: each run waits for
# the main window, chooses every file with Shift+SELECT, unselects them again, waits a few seconds and checks
# that the program is still there. Best with a sanitizer build; its reports go to the run's log.
#   scripts/accessibility-runs.sh PROGRAM [N] [RUNS]
set -uo pipefail
program=$(realpath "$1")
count=${2:-100000}
runs=${3:-12}
display=:95
work=$(mktemp -d /dev/shm/ordano-a11y-XXXXXX)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

mkdir "$work/dir"
(cd "$work/dir" && seq 0 $((count - 1)) | shuf | sed 's/^/IMG_/; s/$/.jpg/' | xargs touch)
Xvfb $display -screen 0 1280x1024x24 -nolisten tcp &
for _ in $(seq 100); do xdpyinfo -display $display >/dev/null 2>&1 && break; sleep 0.05; done
DISPLAY=$display openbox --sm-disable --startup "touch $work/wm.ready" &
for _ in $(seq 100); do [ -f "$work/wm.ready" ] && break; sleep 0.05; done
export DISPLAY=$display

cat >"$work/run.sh" <<'INNER'
dbus-update-activation-environment DISPLAY
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
cd "$1"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ASAN_OPTIONS=detect_leaks=0 "$2" &
pid=$!
for _ in $(seq 3000); do
    window=$(xdotool search --onlyvisible --name '^Ordano [0-9]' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.01
done
if [ -z "$window" ]; then
    wait $pid; echo "gone before its window appeared: exit $?"; exit 1
fi
sleep 1.5
# Shift+SELECT, then Shift+UNSELECT, with the mouse as a person would.
xdotool mousemove --window "$window" 300 265 keydown shift click --delay 1 1 keyup shift
sleep 3
xdotool mousemove --window "$window" 300 290 keydown shift click --delay 1 1 keyup shift
sleep 3
if kill -0 $pid 2>/dev/null; then
    echo "still running"
    kill $pid; wait $pid 2>/dev/null
    exit 0
fi
wait $pid; echo "gone: exit $?"; exit 1
INNER
failures=0
for run in $(seq "$runs"); do
    if dbus-run-session -- bash "$work/run.sh" "$work/dir" "$program" >"$work/log.$run" 2>&1; then
        echo "run $run: $(tail -1 "$work/log.$run")"
    else
        failures=$((failures + 1))
        echo "run $run: $(tail -1 "$work/log.$run")"
        cp "$work/log.$run" "/tmp/ordano-a11y-failure.$run.log"
        echo "  log kept in /tmp/ordano-a11y-failure.$run.log"
    fi
done
echo "$count files, $runs runs with the accessibility bridge on: $failures ended early"
