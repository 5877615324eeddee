#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks at 100,000 and 1,000,000 files on /dev/shm and prints their table: medians of five
# rounds with the fastest and slowest in brackets, the goal for a million last on each line, and the
# ratios of the batch (with its undo record) and of the undo to a bare renameat2 loop, each round of those in
# a fresh process. Before it, the two shapes: ten files chosen in a directory of a million, and a directory of
# 100,000 subdirectories. After it, ordering 10,000 and 100,000 photos by the date they were taken, and
# 10,000 on an exFAT volume through FUSE; then the batch and the undo on ext4 and on exFAT through FUSE
# against the bare loop of their rungs (bench/rename_volumes.sh). The window's figures come from one round per
# process, alternated with their floors; Shift+SELECT is also timed in a real window under Xvfb, and the
# splash in the real program.
#   bench/run_table.sh [BENCH_DIR]   (default build/ci/bench)
set -euo pipefail
bench=$(realpath "${1:-build/ci/bench}")
export TMPDIR=/dev/shm
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for n in 100000 1000000; do
    echo "ui_bench $n ..." >&2
    "$bench/ui_bench" "$n" >"$out/ui.$n" 2>/dev/null
    echo "ui_bench --memory $n ..." >&2
    "$bench/ui_bench" --memory "$n" >"$out/memory.$n" 2>/dev/null
    echo "rename_bench $n ..." >&2
    "$bench/rename_bench" "$n" >"$out/rename.$n" 2>/dev/null
done
echo "rename_bench --batch 10 1000000 ..." >&2
"$bench/rename_bench" --batch 10 1000000 >"$out/few" 2>/dev/null
echo "ui_bench --folders 100000 ..." >&2
"$bench/ui_bench" --folders 100000 >"$out/folders" 2>/dev/null
for n in 100000 1000000; do
    echo "window_select.sh $n ..." >&2
    "$(dirname "$0")/window_select.sh" "$bench" "$n" >"$out/window.$n" 2>/dev/null || true
done
echo "start_time.sh ..." >&2
"$(dirname "$0")/start_time.sh" "$bench/../app/ordano" 1000 >"$out/start" 2>/dev/null || true
echo "dates_bench 10000 100000 ..." >&2
"$bench/dates_bench" 10000 100000 >"$out/dates" 2>/dev/null
echo "dates_bench --exfat 10000 ..." >&2
"$bench/dates_bench" --exfat 10000 >"$out/dates.exfat" 2>/dev/null || true

source "$(dirname "$0")/figures.sh"
row() {
    printf '| %-40s | %-26s | %-26s | %-12s |\n' "$1" "$2" "$3" "$4"
}

echo
echo "Shapes"
row "10 files chosen in a 1M directory, batch" "" "$(figure "$out/few" "batch renamer with its pre-check")" "<= 10 ms"
row "open a directory of 100k folders" "$(figure "$out/folders" "open 100000 folders")" "" "<= 500 ms"
echo
echo "Table (tmpfs, medians of 5, offscreen window)"
row "Measured" "100k" "1M" "Goal for 1M"
row "list the directory" "$(figure "$out/ui.100000" "list the directory")" "$(figure "$out/ui.1000000" "list the directory")" "<= 1000 ms"
row "  listing / bare readdir, by round" "$(figure "$out/ui.100000" "listing / bare readdir")" "$(figure "$out/ui.1000000" "listing / bare readdir")" "<= 1.3"
row "  bare readdir copying each name" "$(figure "$out/ui.100000" "bare readdir copying each name")" "$(figure "$out/ui.1000000" "bare readdir copying each name")" ""
row "Shift+SELECT with the preview" "$(figure "$out/ui.100000" "Shift+SELECT with preview")" "$(figure "$out/ui.1000000" "Shift+SELECT with preview")" "<= 20 ms"
row "  in a real window, until painted" "$(figure "$out/window.100000" "Shift+SELECT until painted")" "$(figure "$out/window.1000000" "Shift+SELECT until painted")" "<= 20 ms"
row "splash shown (real program, Xvfb)" "$(figure "$out/start" "splash shown, 1000 files: median")" "" "1500 +- 17 ms"
row "  appending as many row numbers" "$(figure "$out/ui.100000" "appending as many row numbers")" "$(figure "$out/ui.1000000" "appending as many row numbers")" ""
row "Shift+UNSELECT" "$(figure "$out/ui.100000" "Shift+UNSELECT")" "$(figure "$out/ui.1000000" "Shift+UNSELECT")" "<= 300 ms"
row "Ctrl+Z of Shift+UNSELECT" "$(figure "$out/ui.100000" "Ctrl+Z of Shift+UNSELECT")" "$(figure "$out/ui.1000000" "Ctrl+Z of Shift+UNSELECT")" "<= 300 ms"
row "Ctrl+Y of it" "$(figure "$out/ui.100000" "Ctrl+Y of it")" "$(figure "$out/ui.1000000" "Ctrl+Y of it")" "<= 300 ms"
row "preview after one edit of the increment" "$(figure "$out/ui.100000" "preview after one edit")" "$(figure "$out/ui.1000000" "preview after one edit")" "<= 5 ms"
row "peak RSS" "$(figure "$out/ui.100000" "peak memory (max RSS)")" "$(figure "$out/ui.1000000" "peak memory (max RSS)")" "<= 250 MB"
row "peak memory, one round in its own process" "$(figure "$out/memory.100000" "peak memory of one round")" "$(figure "$out/memory.1000000" "peak memory of one round")" ""
row "  above the window shown, a file" "$(figure "$out/memory.100000" "peak above the window shown")" "$(figure "$out/memory.1000000" "peak above the window shown")" "<= 64 B"
row "  heap kept by Shift+SELECT, a file" "$(figure "$out/memory.100000" "heap kept by Shift+SELECT")" "$(figure "$out/memory.1000000" "heap kept by Shift+SELECT")" ""
row "pre-check alone, share of the bare loop" "$(figure "$out/rename.100000" "pre-check, share of the bare loop")" "$(figure "$out/rename.1000000" "pre-check, share of the bare loop")" "<= 5 %"
row "batch incl. undo record, ratio to bare loop" "$(figure "$out/rename.100000" "ratio batch / bare loop")" "$(figure "$out/rename.1000000" "ratio batch / bare loop")" "<= 1.10"
row "undo, ratio to the bare loop back" "$(figure "$out/rename.100000" "ratio undo / bare loop back")" "$(figure "$out/rename.1000000" "ratio undo / bare loop back")" "<= 1.15"
echo
echo "Order by date taken (medians of 5, offscreen window)"
row "Measured" "10k" "100k" "Goal"
row "tmpfs: read and ordered" "$(figure "$out/dates" "date taken 10000, read and ordered")" "$(figure "$out/dates" "date taken 100000, read and ordered")" "<= 1 s, 8 s"
row "tmpfs: Ctrl+1 until the list shows it" "$(figure "$out/dates" "date taken 10000, Ctrl+1 in the window")" "$(figure "$out/dates" "date taken 100000, Ctrl+1 in the window")" "<= 1 s, 8 s"
row "by name (Ctrl+3, on the window's thread)" "$(figure "$out/dates" "name 10000, Ctrl+3 in the window")" "$(figure "$out/dates" "name 100000, Ctrl+3 in the window")" ""
row "tmpfs: cancel until the threads end" "$(figure "$out/dates" "date taken 10000, cancel until stopped")" "$(figure "$out/dates" "date taken 100000, cancel until stopped")" "<= 100 ms"
if grep -q '^needs a mount:' "$out/dates.exfat"; then
    row "exFAT through FUSE" "$(cut -c16- "$out/dates.exfat")" "" ""
else
    row "exFAT through FUSE: read and ordered" "$(figure "$out/dates.exfat" "date taken 10000, read and ordered")" "" ""
    row "exFAT through FUSE: Ctrl+1" "$(figure "$out/dates.exfat" "date taken 10000, Ctrl+1 in the window")" "" ""
    row "exFAT through FUSE: cancel until the end" "$(figure "$out/dates.exfat" "date taken 10000, cancel until stopped")" "" "<= 100 ms"
fi

# The batch and the undo on ext4 and on exFAT through FUSE, each against the bare loop of its rung.
"$(dirname "$0")/rename_volumes.sh" "$bench"
echo
echo "Both shares across a 2 ms link (bench/share_run.sh; medians of SHARE_ROUNDS, default 1 here)"
SHARE_ROUNDS=${SHARE_ROUNDS:-1} "$(dirname "$0")/share_run.sh" "$bench" 2
