#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The batch with its undo record, and the undo, against the bare loop of each volume's rung, on the volumes a
# user's files live on besides tmpfs: ext4 from a loop image at 100,000 and 1,000,000 files, and exFAT through
# FUSE at 10,000 and 20,000 (exfat-fuse walks the whole directory for each name: a rename costs it time in
# proportion to the files). Every round runs in a fresh process, alternated with the floor's; ratios are
# medians with their spread by round. Needs root for the mounts; a volume that cannot be mounted gets a row
# that says so.
#   bench/rename_volumes.sh [BENCH_DIR] [ROUNDS]   (default build/ci/bench, 5 rounds; 3 on exFAT)
set -euo pipefail
bench=$(realpath "${1:-build/ci/bench}")
rounds=${2:-5}
work=$(mktemp -d /var/tmp/ordano-volumes-XXXXXX)
loop=""
cleanup() {
    for mounted in "$work/ext4" "$work/exfat"; do
        mountpoint -q "$mounted" 2>/dev/null && { fusermount -u "$mounted" 2>/dev/null || umount -l "$mounted"; }
    done
    [ -n "$loop" ] && losetup -d "$loop" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

row() {
    printf '| %-26s | %-32s | %-22s | %-22s | %-16s |\n' "$1" "$2" "$3" "$4" "$5"
}
source "$(dirname "$0")/figures.sh"
measure() {  # volume, directory, files, rounds, batch goal, undo goal
    local out="$work/${1%% *}.$3"
    echo "rename_bench --rounds $4 $3 on $1 ..." >&2
    TMPDIR="$2" "$bench/rename_bench" --rounds "$4" "$3" >"$out" 2>/dev/null
    cat "$out" >&2
    row "$1, $3 files" "$(figure "$out" "bare loop of the rung")" "$(figure "$out" "ratio batch / bare loop")" \
        "$(figure "$out" "ratio undo / bare loop back")" "$5, $6"
}

echo
echo "Batch with its undo record, and undo, against the bare loop of the volume's rung"
row "Volume" "bare loop of the rung" "batch / loop" "undo / loop back" "goal"

mkdir "$work/ext4" "$work/exfat"
# Room for a million inodes and their directory; the image stays sparse.
if truncate -s 6G "$work/ext4.img" && mkfs.ext4 -q -F -N 1200000 "$work/ext4.img" >/dev/null 2>&1 &&
    mount -o loop "$work/ext4.img" "$work/ext4" 2>/dev/null; then
    for n in 100000 1000000; do
        measure ext4 "$work/ext4" "$n" "$rounds" "<= 1.10" "<= 1.15"
    done
else
    row "ext4" "needs a mount: ext4 from a loop image, as root" "" "" ""
fi

if truncate -s 1G "$work/exfat.img" && mkfs.exfat "$work/exfat.img" >/dev/null 2>&1 &&
    loop=$(losetup -f --show "$work/exfat.img" 2>/dev/null) && mount.exfat-fuse "$loop" "$work/exfat" >/dev/null 2>&1; then
    echo "exFAT through FUSE: create exclusive, close, rename" >&2
    for n in 10000 20000; do
        measure "exFAT (FUSE)" "$work/exfat" "$n" "$(( rounds < 3 ? rounds : 3 ))" "<= 1.10" "<= 1.30"
    done
else
    row "exFAT (FUSE)" "needs a mount: exFAT through FUSE, as root" "" "" ""
fi
