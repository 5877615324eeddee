#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb with a window manager, started in a directory on /dev/shm: the time from start
# until its main window is mapped, and how long its splash was shown (from the map of its frame to the unmap,
# as the server reports them to a watcher of the root window), median of five runs. With --select each run
# then chooses every file with
# Shift+SELECT, times it until the number list shows its first row (polling the screen, some 50 ms a look),
# and reports the program's peak memory (VmHWM) two seconds later.
#   bench/start_time.sh PROGRAM [N] [--folders] [--accessible] [--select]
#     N files (default 100,000), or with --folders N subdirectories; --accessible turns the accessibility
#     bridge on (under its own session bus).
set -euo pipefail
program=$(realpath "$1")
shift
count=100000
folders=false
accessible=false
select=false
for argument in "$@"; do
    case "$argument" in
        --folders) folders=true ;;
        --select) select=true ;;
        --accessible) accessible=true ;;
        *) count=$argument ;;
    esac
done
# shellcheck source=scripts/display.sh
source "$(dirname "$0")/../scripts/display.sh"
read_design "$program"
work=$(mktemp -d /dev/shm/ordano-start-XXXXXX)
at_exit 'rm -rf "$work"'

mkdir "$work/dir"
if $folders; then
    (cd "$work/dir" && seq 0 $((count - 1)) | shuf | sed 's/^/folder /' | xargs -d '\n' mkdir)
else
    (cd "$work/dir" && seq 0 $((count - 1)) | shuf | sed 's/^/IMG_/; s/$/.jpg/' | xargs touch)
fi

start_display 1280x1024x24
# Every window mapped and unmapped on the screen, with the moment it was read: openbox frames each window, and
# the frames are the root's children.
stdbuf -oL xev -root -event substructure 2>/dev/null |
    while IFS= read -r line; do echo "$EPOCHREALTIME $line"; done >"$work/xev.log" &
# It prints nothing until the first event: give it a moment to connect.
sleep 0.5

# The milliseconds between the first frame mapped after line FROM of the watcher's log and its unmap.
splash_shown() {
    tail -n +"$1" "$work/xev.log" | awk '
        /MapNotify event|UnmapNotify event/ {
            kind = $2; real = $0 ~ /synthetic NO/; time = $1
            if (getline <= 0) exit
            window = $5
            if (!real) next
            if (kind == "MapNotify" && frame == "") { frame = window; mapped = time }
            else if (kind == "UnmapNotify" && window == frame) { printf "%d\n", (time - mapped) * 1000 + 0.5; exit }
        }'
}

now() { date +%s%N; }
times=()
shown=()
selects=()
for run in 1 2 3 4 5; do
    cd "$work/dir"
    from=$(($(wc -l <"$work/xev.log") + 1))
    start=$(now)
    if $accessible; then
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 setsid dbus-run-session -- "$program" 2>/dev/null &
    else
        setsid "$program" 2>/dev/null &
    fi
    pid=$!
    until xdotool search --onlyvisible --name '^Ordano [0-9]' >/dev/null 2>&1; do
        if ! kill -0 $pid 2>/dev/null; then
            echo "run $run: the program ended before its window appeared" >&2
            exit 1
        fi
        sleep 0.01
    done
    mapped=$(now)
    times+=($(((mapped - start) / 1000000)))
    splash=""
    for _ in $(seq 100); do
        splash=$(splash_shown "$from")
        [ -n "$splash" ] && break
        sleep 0.01
    done
    shown+=(${splash:-0})
    echo "run $run: main window mapped after ${times[-1]} ms; the splash was shown for ${splash:-(unknown)} ms"
    if $select; then
        sleep 1
        window=$(xdotool search --onlyvisible --name '^Ordano [0-9]' | head -1)
        # The first row of the number list, inside its frame: one colour while it is empty.
        read -r left top _ _ <<<"$(control_rect "$window" List1)"
        row="50x12+$((left + 4))+$((top + 3))"
        point_at "$window" Accept
        clicked=$(now)
        xdotool keydown shift click --delay 1 1 keyup shift
        filled=""
        for _ in $(seq 400); do
            if [ "$(import -window root -crop "$row" -format '%k' info:)" != 1 ]; then
                filled=$((($(now) - clicked) / 1000000))
                break
            fi
        done
        selects+=(${filled:-99999})
        sleep 2
        # Under dbus-run-session the program is a child of the process started here.
        program_pid=$(pgrep -n -f "^$program" || echo $pid)
        echo "run $run: Shift+SELECT shown after ${filled:-(never)} ms;" \
            "peak memory $(awk '/VmHWM/ { printf "%.1f MiB", $2 / 1024 }' /proc/$program_pid/status)"
    fi
    # The whole group: under dbus-run-session the program is not the process started here.
    kill -- -$pid
    wait $pid 2>/dev/null || true
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
what=$($folders && echo "folders" || echo "files")
echo "main window mapped after start, $count $what: median ${sorted[2]} ms (${sorted[0]}-${sorted[4]})"
sorted=($(printf '%s\n' "${shown[@]}" | sort -n))
echo "splash shown, $count $what: median ${sorted[2]} ms (${sorted[0]}-${sorted[4]}), goal 1500 +- 17 ms"
if $select; then
    sorted=($(printf '%s\n' "${selects[@]}" | sort -n))
    echo "Shift+SELECT until the number list shows, $count $what: median ${sorted[2]} ms (${sorted[0]}-${sorted[4]})"
fi
