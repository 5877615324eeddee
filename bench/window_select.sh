#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shift+SELECT of every file until both lists are painted, in the real main window under Xvfb and openbox
# (ui_bench --window, each round a window just started in a process of its own), for N files on /dev/shm
# (default 100,000).
#   bench/window_select.sh [BENCH_DIR] [N]   (default build/ci/bench)
set -euo pipefail
bench=$(realpath "${1:-build/ci/bench}")
count=${2:-100000}
# shellcheck source=scripts/display.sh
source "$(dirname "$0")/../scripts/display.sh"
export TMPDIR=/dev/shm
start_display 1280x1024x24
QT_QPA_PLATFORM=xcb "$bench/ui_bench" --window "$count" 2>/dev/null
