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
display_helper=$(realpath "$(dirname "$0")/display.sh")
# shellcheck source=scripts/display.sh
source "$display_helper"
read_design "$program"
work=$(mktemp -d /dev/shm/ordano-a11y-XXXXXX)
at_exit 'rm -rf "$work"'

mkdir "$work/dir"
(cd "$work/dir" && seq 0 $((count - 1)) | shuf | sed 's/^/IMG_/; s/$/.jpg/' | xargs touch)
start_display 1280x1024x24

cat >"$work/run.sh" <<'INNER'
source "$3"
read_design "$2"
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
click_control "$window" Accept shift
sleep 3
click_control "$window" Desmarcar shift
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
    if dbus-run-session -- bash "$work/run.sh" "$work/dir" "$program" "$display_helper" >"$work/log.$run" 2>&1; then
        echo "run $run: $(tail -1 "$work/log.$run")"
    else
        failures=$((failures + 1))
        echo "run $run: $(tail -1 "$work/log.$run")"
        cp "$work/log.$run" "/tmp/ordano-a11y-failure.$run.log"
        echo "  log kept in /tmp/ordano-a11y-failure.$run.log"
    fi
done
echo "$count files, $runs runs with the accessibility bridge on: $failures ended early"
