#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Wayland, as Debian's GNOME starts it: on weston, whose X11 backend runs inside Xvfb so
# that xdotool's pointer and keys reach the program through the compositor. It starts in a directory of three
# files; the prefix and the starting number are typed into their boxes, Shift+SELECT takes every file, RENAME
# opens the extension dialog, an extension is typed there and Return proceeds; the files must then carry their
# new names. The About window opens, prints the contact lines on Return and closes on Escape, and QUIT ends the
# program without an error.
# The compositor places the windows, so the main window is found on the screen by its yellow SELECT button
# and the About window by its teal panel.
#   wayland.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../../scripts/display.sh"
start_display 1400x1100x24
read_design "$program"

runtime=$(mktemp -d)
work=$(mktemp -d)
at_exit "rm -rf '$runtime' '$work'"
export XDG_RUNTIME_DIR=$runtime
# No panel: nothing a stray click could start, and the desktop's whole area for the windows.
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-color=0xff404040\n' >"$work/weston.ini"
weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --socket=ordano-test --width=1300 \
    --height=1000 >"$work/weston.log" 2>&1 &
weston=$!
for _ in $(seq 300); do
    [ -S "$runtime/ordano-test" ] && break
    kill -0 $weston 2>/dev/null || { cat "$work/weston.log"; echo "weston ended before it took clients"; exit 1; }
    sleep 0.1
done
[ -S "$runtime/ordano-test" ] || { cat "$work/weston.log"; echo "weston took no clients within 30 s"; exit 1; }
# weston's output: the X window it names in its log.
output=$(sed -n 's/.*x11 output [0-9]*x[0-9]*, window id \([0-9]*\)$/\1/p' "$work/weston.log" | head -1)
[ -n "$output" ] || { cat "$work/weston.log"; echo "weston names no X window of its output"; exit 1; }

mkdir "$work/photos"
for name in c.jpg a.jpg b.jpg; do
    echo "$name" >"$work/photos/$name"
done
(cd "$work/photos" && exec env -u DISPLAY WAYLAND_DISPLAY=ordano-test QT_QPA_PLATFORM=wayland "$program") \
    >"$work/ordano.log" 2>&1 &
pid=$!

# weston's output on the X screen: left top.
output_origin() {
    xwininfo -id "$output" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                                  END { print x, y }'
}
# The bounding box of the pixels of one colour in weston's output, on the X screen: width height left top.
shot=$work/shot.png
find_colour() {
    local x y geometry
    import -window "$output" "$shot" 2>/dev/null || return 1
    geometry=$(convert "$shot" -fill black +opaque "$1" -trim -format '%w %h %X %Y' info: 2>/dev/null) || return 1
    read -r x y < <(output_origin)
    # A trim that finds nothing leaves one pixel.
    awk -v x="$x" -v y="$y" '$1 > 1 { printf "%d %d %d %d\n", $1, $2, x + $3, y + $4; ok = 1 } END { exit !ok }' \
        <<<"$geometry"
}
# A print of what the screen shows in a rectangle given as find_colour gives it.
panel_print() {
    local x y
    read -r x y < <(output_origin)
    import -window "$output" "$shot" 2>/dev/null &&
        convert "$shot" -crop "$1x$2+$(($3 - x))+$(($4 - y))" -format '%#' info:
}
await_colour() {  # colour, what it shows
    local deadline=$((SECONDS + 30))
    while [ $SECONDS -lt $deadline ]; do
        find_colour "$1" && return 0
        kill -0 $pid 2>/dev/null || { cat "$work/ordano.log"; echo "the program ended"; exit 1; }
        sleep 0.2
    done
    echo "no $2 on the screen within 30 s" >&2
    cp "$shot" /tmp/ordano-wayland-failed.png 2>/dev/null && echo "the screen: /tmp/ordano-wayland-failed.png" >&2
    exit 1
}

# SELECT's face, and from it the main window's interior, where the design table places the controls.
read -r width height left top < <(await_colour 'srgb(255,255,0)' 'main window (its yellow SELECT button)')
read -r aLeft aTop aWidth aHeight <<<"${display_design[Accept]}"
originX=$((left + width / 2 - aLeft - aWidth / 2))
originY=$((top + height / 2 - aTop - aHeight / 2))
echo "main window: weston shows its interior at $originX,$originY"
click() {  # control, then a key to hold
    local cLeft cTop cWidth cHeight
    read -r cLeft cTop cWidth cHeight <<<"${display_design[$1]}"
    # weston's X11 backend takes the pointer's place from where it enters the output and follows it by its
    # moves from there: so it leaves the output first, and enters it where the click goes.
    xdotool mousemove 0 0
    sleep 0.05
    xdotool mousemove $((originX + cLeft + cWidth / 2)) $((originY + cTop + cHeight / 2))
    sleep 0.1
    if [ -n "${2:-}" ]; then
        xdotool keydown "$2" click --delay 1 1 keyup "$2"
    else
        xdotool click --delay 1 1
    fi
    sleep 0.3
}
type_into() {  # control, text
    click "$1"
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
}

type_into FinalPreffix TRIP
type_into StNumber 0010
click Accept shift
click Renomear
# The extension dialog has the focus, its box the text; Return proceeds.
sleep 1
xdotool key ctrl+a
xdotool type --delay 20 txt
xdotool key Return
expected="TRIP0010.txt TRIP0011.txt TRIP0012.txt"
for _ in $(seq 100); do
    names=$(cd "$work/photos" && echo *)
    [ "$names" = "$expected" ] && break
    sleep 0.1
done
if [ "$names" != "$expected" ]; then
    import -window root /tmp/ordano-wayland-failed.png 2>/dev/null || true
    echo "the directory holds $names, not $expected (the screen: /tmp/ordano-wayland-failed.png)"
    cat "$work/ordano.log"
    exit 1
fi
for pair in TRIP0010.txt:a.jpg TRIP0011.txt:b.jpg TRIP0012.txt:c.jpg; do
    [ "$(cat "$work/photos/${pair%%:*}")" = "${pair#*:}" ] || { echo "${pair%%:*} is not ${pair#*:}"; exit 1; }
done
echo "renamed: $expected"

click About
read -r width height left top < <(await_colour 'srgb(0,128,128)' 'About window (its teal panel)')
echo "About window: weston shows its panel at $left,$top"
# Its keys reach it: Return presses CONTACTING ME, which prints the contact lines in the panel, and Escape
# closes it.
before=$(panel_print "$width" "$height" "$left" "$top")
sleep 0.5
xdotool key Return
for _ in $(seq 100); do
    [ "$(panel_print "$width" "$height" "$left" "$top")" != "$before" ] && break
    sleep 0.1
done
if [ "$(panel_print "$width" "$height" "$left" "$top")" = "$before" ]; then
    import -window root /tmp/ordano-wayland-failed.png 2>/dev/null || true
    echo "Return printed nothing in the About window (the screen: /tmp/ordano-wayland-failed.png)"
    exit 1
fi
xdotool key Escape
for _ in $(seq 100); do
    find_colour 'srgb(0,128,128)' >/dev/null || break
    sleep 0.1
done
if find_colour 'srgb(0,128,128)' >/dev/null; then
    import -window root /tmp/ordano-wayland-failed.png 2>/dev/null || true
    echo "the About window did not close on Escape (the screen: /tmp/ordano-wayland-failed.png)"
    exit 1
fi
echo "About window: Return printed the contact lines, Escape closed it"

click Cancelar
for _ in $(seq 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
kill -0 $pid 2>/dev/null && { echo "QUIT did not end the program"; exit 1; }
status=0
wait $pid || status=$?
[ $status = 0 ] || { cat "$work/ordano.log"; echo "the program ended with status $status"; exit 1; }
echo "QUIT ended the program"
# What Qt said under Wayland, for the log.
sed 's/^/program: /' "$work/ordano.log"
