#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop for the real program: Xvfb on a display no one else uses, with the openbox window manager, which
# frames, places and activates windows the way a desktop does; and the main window's controls to click, from
# its design table. Scripts source this file:
#   start_display [SCREEN]          Xvfb with SCREEN (1280x1024x24 unless told) and openbox; exports DISPLAY
#   read_design PROGRAM             the design table of the build that made PROGRAM
#   await_window PATTERN            the id of the first visible window titled like PATTERN, once it shows
#   point_at WINDOW CONTROL         the pointer to the centre of a main-window control (WINDOW: the main window)
#   click_control WINDOW CONTROL [KEY]   a click there, with KEY (shift, ctrl) held if given
#   control_rect WINDOW CONTROL     the control's rectangle on the screen: left top width height
#   at_exit COMMAND                 run COMMAND at exit, once the script's programs have ended
# At exit everything the script started in the background ends, and the display with it.
# Run as a command, it runs one program there:  scripts/display.sh PROGRAM [ARGS...]

display_work=$(mktemp -d)
display_at_exit=()

at_exit() {
    display_at_exit+=("$1")
}

end_display() {
    # Nothing here may stop the rest, whatever the script's options.
    local job programs=()
    for job in $(jobs -p); do
        [ "$job" = "${display_server:-}" ] || [ "$job" = "${display_wm:-}" ] || programs+=("$job")
    done
    # The script's programs first, then the window manager and the server they are clients of.
    if [ ${#programs[@]} -gt 0 ]; then
        kill "${programs[@]}" 2>/dev/null || true
        wait "${programs[@]}" 2>/dev/null || true
    fi
    for job in ${display_wm:-} ${display_server:-}; do
        kill "$job" 2>/dev/null || true
        wait "$job" 2>/dev/null || true
    done
    local command
    for command in "${display_at_exit[@]}"; do
        eval "$command" || true
    done
    rm -rf "$display_work"
}
trap end_display EXIT

start_display() {
    local attempt
    # A server that another one starting at the same moment pushes off its display is started anew.
    for attempt in 1 2 3; do
        start_display_once "${1:-1280x1024x24}" && return 0
        [ $attempt -lt 3 ] && echo "the display did not start; trying again" >&2
    done
    exit 1
}

start_display_once() {
    local screen=$1 number=""
    rm -f "$display_work/displayfd"
    mkfifo "$display_work/displayfd"
    # Xvfb picks a free display and writes its number once it takes connections.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$display_work/displayfd" >"$display_work/xvfb.log" 2>&1 &
    display_server=$!
    read -r -t 30 number <"$display_work/displayfd" || true
    if [ -z "$number" ]; then
        echo "Xvfb did not start:" >&2
        cat "$display_work/xvfb.log" >&2
        stop_display_server
        return 1
    fi
    export DISPLAY=:$number
    export QT_QPA_PLATFORM=xcb
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        mkdir -p -m 700 "$display_work/runtime"
        export XDG_RUNTIME_DIR=$display_work/runtime
    fi
    openbox --sm-disable >"$display_work/openbox.log" 2>&1 &
    display_wm=$!
    local deadline=$((SECONDS + 30))
    # openbox manages the screen once it names itself on the root window.
    while [ $SECONDS -lt $deadline ] && kill -0 $display_wm 2>/dev/null; do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    echo "openbox did not start:" >&2
    cat "$display_work/openbox.log" >&2
    cat "$display_work/xvfb.log" >&2
    stop_display_server
    return 1
}

stop_display_server() {
    local job
    for job in ${display_wm:-} ${display_server:-}; do
        kill "$job" 2>/dev/null || true
        wait "$job" 2>/dev/null || true
    done
    display_wm=""
    display_server=""
}

await_window() {
    local window deadline=$((SECONDS + 30))
    while [ $SECONDS -lt $deadline ]; do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        [ -n "$window" ] && echo "$window" && return 0
        sleep 0.05
    done
    echo "no window titled like '$1' showed within 30 s" >&2
    return 1
}

declare -A display_design=()

read_design() {
    local tool name left top width height
    tool=$(dirname "$(realpath "$1")")/../resources/ordano_design_table
    if [ ! -x "$tool" ]; then
        echo "$tool is missing: $1 must be a program of a build of this project, with the design table built" >&2
        exit 1
    fi
    while read -r name left top width height; do
        display_design[$name]="$left $top $width $height"
    done < <("$tool")
    [ -n "${display_design[Accept]:-}" ] || { echo "$tool printed no design table" >&2; exit 1; }
}

control_rect() {
    local left top width height window x y
    [ -n "${display_design[$2]:-}" ] || { echo "no control $2 in the design table" >&2; return 1; }
    read -r left top width height <<<"${display_design[$2]}"
    # The window's interior on the screen: the design's origin.
    window=$(xwininfo -id "$1") || return 1
    x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$window")
    y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$window")
    echo "$((x + left)) $((y + top)) $width $height"
}

point_at() {
    local rect left top width height
    rect=$(control_rect "$1" "$2") || return 1
    read -r left top width height <<<"$rect"
    xdotool mousemove $((left + width / 2)) $((top + height / 2))
}

click_control() {
    point_at "$1" "$2" || return 1
    if [ -n "${3:-}" ]; then
        xdotool keydown "$3" click --delay 1 1 keyup "$3"
    else
        xdotool click --delay 1 1
    fi
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    start_display 1280x1024x24
    "$@"
fi
