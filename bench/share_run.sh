#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The batch on both network shares across a delayed link: an sshd and a Samba server in a network namespace of
# their own, joined to this one by two vde switches and a wirefilter that delays each way by DELAY ms (the
# kernel has no netem), the shares mounted here with sshfs and with gio (GVfs's FUSE bridge). For each share and
# count: the batch through the program's own entry point, a bare loop of the share's safe rung (link then unlink
# on sshfs; an exclusive create, close and rename on SMB) and a bare rename(2) loop, each round in a fresh
# process on files made on the server's side; medians and the ratios, and the requests the server answered
# a file in the first round. Then the system calls a file costs the batch and the safe loop at STRACE_COUNT
# files, counted by strace -f -c.
#   bench/share_run.sh [BENCH_DIR] [DELAY]   (default build/ci/bench, 2)
#   SHARE_COUNTS="1000 10000" SHARE_ROUNDS=3 STRACE_COUNT=1000 SHARES="sshfs smb"
set -euo pipefail
bench=$(realpath "${1:-build/ci/bench}")
delay=${2:-2}
counts=${SHARE_COUNTS:-1000 10000}
rounds=${SHARE_ROUNDS:-3}
traced=${STRACE_COUNT:-1000}
shares=${SHARES:-sshfs smb}

if [ "$(id -u)" != 0 ]; then
    echo "needs a mount: the shares across a delayed link, as root"
    exit 0
fi
for tool in vde_switch wirefilter smbd /usr/sbin/sshd sshfs gio dbus-run-session strace ip ssh-keygen; do
    if ! command -v "$tool" >/dev/null; then
        echo "needs a mount: the shares across a delayed link, but $tool is not installed"
        exit 0
    fi
done

work=$(mktemp -d /tmp/ordano-share-bench-XXXXXX)
ns=ordano-bench-$$
net=10.77.$(($$ % 250))
client_tap=obc$(($$ % 100000))
server_tap=obs$(($$ % 100000))
cleanup() {
    local mount pidfile
    for mount in "$work/sshfs.mnt" "$work/smb/xdg/gvfs"; do
        if mountpoint -q "$mount" 2>/dev/null; then
            fusermount3 -u "$mount" || umount -l "$mount" || true
        fi
    done
    for pidfile in "$work"/*.pid "$work"/smb/run/smbd.pid; do
        if [ -f "$pidfile" ]; then
            kill "$(cat "$pidfile")" 2>/dev/null || true
        fi
    done
    sleep 0.3
    ip netns del "$ns" 2>/dev/null || true
    ip link del "$client_tap" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The link: a switch on each side, each with a tap device, and the wirefilter between them.
ip netns add "$ns"
# The daemons write nowhere: what they might print must not grow a file that outlives the run.
vde_switch -s "$work/client.sw" -tap "$client_tap" -d -p "$work/client-switch.pid" </dev/null >/dev/null 2>&1
ip netns exec "$ns" vde_switch -s "$work/server.sw" -tap "$server_tap" -d -p "$work/server-switch.pid" \
    </dev/null >/dev/null 2>&1
wirefilter -v "$work/client.sw:$work/server.sw" -d "$delay" --daemon -p "$work/wirefilter.pid" </dev/null >/dev/null 2>&1
ip addr add "$net.1/24" dev "$client_tap"
ip link set "$client_tap" up
ip netns exec "$ns" ip addr add "$net.2/24" dev "$server_tap"
ip netns exec "$ns" ip link set "$server_tap" up
for _ in $(seq 50); do
    ip netns exec "$ns" ip -br addr show "$server_tap" | grep -q UP && break
    sleep 0.1
done

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The requests the server answered, by kind: for sshfs from its request log, for SMB from smbd's counters
# (written out about once a second).
requests() {
    if [ "$1" = sshfs ]; then
        grep -aoE '^\[[0-9]+\] +[A-Z_]+' "$work/sshfs.log" | awk '{ print $2 }' | sort | uniq -c | awk '{ print $2, $1 }'
    else
        sleep 2.5
        smbstatus -s "$work/smb/smb.conf" -P 2>/dev/null | awk '/^smb2_[a-z_]+_count:/ { sub(":", "", $1); print substr($1, 6, length($1) - 11), $2 }'
    fi | sort
}

# measure KIND MOUNTED SERVED SAFE: the rounds on one share, then its system call counts.
measure() {
    local kind=$1 mounted=$2 served=$3 safe=$4 n round mode dir
    for n in $counts; do
        : >"$work/$kind.$n"
        for round in $(seq "$rounds"); do
            for mode in batch "$safe" rename; do
                dir=$mode-$n-$round
                mkdir "$served/$dir"
                "$bench/share_bench" make "$served/$dir" "$n"
                requests "$kind" >"$work/before"
                "$bench/share_bench" "$mode" "$mounted/$dir" "$n" | awk -v m="$mode" '{ print m, $(NF - 1) }' \
                    >>"$work/$kind.$n"
                if [ "$round" = 1 ]; then
                    requests "$kind" >"$work/after"
                    printf '%-6s %6d files: %-6s requests a file:' "$kind" "$n" "$mode"
                    join -a 2 "$work/before" "$work/after" | awk -v n="$n" '{ d = (NF == 3 ? $3 - $2 : $2) }
                        d / n >= 0.01 { printf " %s %.2f", $1, d / n; t += d } END { printf "; in all %.2f\n", t / n }'
                fi
                rm -rf "${served:?}/$dir"
            done
        done
        local batch safe_s plain
        batch=$(awk '$1 == "batch" { print $2 }' "$work/$kind.$n" | median)
        safe_s=$(awk -v m="$safe" '$1 == m { print $2 }' "$work/$kind.$n" | median)
        plain=$(awk '$1 == "rename" { print $2 }' "$work/$kind.$n" | median)
        awk -v k="$kind" -v n="$n" -v b="$batch" -v s="$safe_s" -v p="$plain" -v m="$safe" -v d="$delay" 'BEGIN {
            # A round trip is twice the delay, and what the link and the servers add.
            printf "%-6s %6d files: batch %8.2f s, %s loop %8.2f s, rename loop %8.2f s; batch / %s %.2f, batch / rename %.2f\n",
                k, n, b, m, s, p, m, b / s, b / p
            printf "%-6s %6d files: a file costs the batch %.1f ms (%.1f delays there and back), the %s loop %.1f ms (%.1f), rename %.1f ms (%.1f)\n",
                k, n, 1000 * b / n, 1000 * b / n / (2 * d), m, 1000 * s / n, 1000 * s / n / (2 * d), 1000 * p / n, 1000 * p / n / (2 * d) }'
    done
    for mode in batch "$safe"; do
        dir=strace-$mode
        mkdir "$served/$dir"
        "$bench/share_bench" make "$served/$dir" "$traced"
        strace -f -c -o "$work/strace.$kind.$mode" "$bench/share_bench" "$mode" "$mounted/$dir" "$traced" >/dev/null
        rm -rf "${served:?}/$dir"
        printf '%-6s %-5s system calls a file:' "$kind" "$mode"
        # Columns: % time, seconds, usecs/call, calls, errors (often empty), syscall.
        awk -v n="$traced" '$NF ~ /^(linkat|unlinkat|renameat2?|rename|openat|close|pwrite64|write|newfstatat|fstat|statx|utimensat|fsync|fdatasync|syncfs|flock|getdents64|fstatfs|statfs)$/ {
                 if ($4 / n >= 0.01) printf " %s %.2f", $NF, $4 / n; total += $4 }
             END { printf "; in all %.2f\n", total / n }' "$work/strace.$kind.$mode"
    done
}

if [[ " $shares " == *" sshfs "* ]]; then
    mkdir -p "$work/sshfs.served" "$work/sshfs.mnt"
    ssh-keygen -q -t ed25519 -N '' -f "$work/host"
    ssh-keygen -q -t ed25519 -N '' -f "$work/client"
    cp "$work/client.pub" "$work/authorized_keys"
    mkdir -p /run/sshd
    cat >"$work/sshd_config" <<EOF
Port 22
ListenAddress $net.2
HostKey $work/host
PidFile $work/sshd.pid
AuthorizedKeysFile $work/authorized_keys
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
StrictModes no
UsePAM no
Subsystem sftp internal-sftp
EOF
    ip netns exec "$ns" /usr/sbin/sshd -f "$work/sshd_config" </dev/null >/dev/null 2>&1
    # In the foreground, for its log of requests; it ends with the unmount.
    sshfs -f -o "sshfs_debug,IdentityFile=$work/client,StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null" \
        -o BatchMode=yes "root@$net.2:$work/sshfs.served" "$work/sshfs.mnt" >"$work/sshfs.log" 2>&1 &
    for _ in $(seq 100); do
        mountpoint -q "$work/sshfs.mnt" && break
        sleep 0.1
    done
    measure sshfs "$work/sshfs.mnt" "$work/sshfs.served" link
    fusermount3 -u "$work/sshfs.mnt"
fi

if [[ " $shares " == *" smb "* ]]; then
    mkdir -p "$work/smb/served" "$work/smb/run" "$work/smb/lock" "$work/smb/state" "$work/smb/cache" \
        "$work/smb/private" "$work/smb/xdg"
    chmod 700 "$work/smb/xdg"
    cat >"$work/smb/smb.conf" <<EOF
[global]
  netbios name = ORDANOBENCH
  workgroup = WORKGROUP
  interfaces = $net.2/24
  bind interfaces only = yes
  smb ports = 445
  server role = standalone server
  smbd profiling level = count
  map to guest = Bad User
  guest account = root
  pid directory = $work/smb/run
  lock directory = $work/smb/lock
  state directory = $work/smb/state
  cache directory = $work/smb/cache
  private dir = $work/smb/private
  ncalrpc dir = $work/smb/run/ncalrpc
  log file = $work/smb/smbd.log
  disable spoolss = yes
  load printers = no
  server min protocol = SMB2
[share]
  path = $work/smb/served
  read only = no
  guest ok = yes
  force user = root
EOF
    ip netns exec "$ns" smbd -D -s "$work/smb/smb.conf" </dev/null >/dev/null 2>&1
    for _ in $(seq 100); do
        (exec 3<>"/dev/tcp/$net.2/445") 2>/dev/null && break
        sleep 0.1
    done
    export -f measure median requests
    export bench counts rounds traced work delay
    export server=$net.2
    # The session in a process group of its own, ended whole afterwards; its daemons' output goes nowhere, the
    # figures to descriptor 3.
    # shellcheck disable=SC2016 # expanded by the inner shell
    XDG_RUNTIME_DIR=$work/smb/xdg GIO_USE_VOLUME_MONITOR=unix setsid dbus-run-session -- bash -c '
        set -euo pipefail
        gio mount -a "smb://$server/share" </dev/null
        measure smb "$XDG_RUNTIME_DIR/gvfs/smb-share:server=$server,share=share" "$work/smb/served" claim >&3 2>&4
        fusermount3 -u "$XDG_RUNTIME_DIR/gvfs"' 3>&1 4>&2 </dev/null >/dev/null 2>&1 &
    session=$!
    wait "$session" || status=$?
    kill -TERM -- "-$session" 2>/dev/null || true
    [ "${status:-0}" = 0 ]
fi
