#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program with the accessibility bridge on, inside a session bus (dbus-run-session) on a display
# (scripts/display.sh): the accessibility bus is activated first, as a screen reader's desktop does.
#   dbus-run-session -- scripts/display.sh tests/windows/with-accessibility-bus.sh PROGRAM [ARGS...]
set -euo pipefail
dbus-update-activation-environment DISPLAY
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$@"
