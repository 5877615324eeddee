# SPDX-License-Identifier: GPL-3.0-or-later
# What the table scripts read from a benchmark's output; sourced by them.

# The figure and its spread on the line of a file that starts with the label.
figure() {
    awk -v label="$2" 'index($0, label) == 1 {
        rest = substr($0, length(label) + 1)
        n = split(rest, f, " ")
        spread = ""
        for (i = 1; i <= n; ++i) if (f[i] ~ /^\(/) { spread = f[i]; sub(/,$/, "", spread); if (spread !~ /\)$/) spread = spread ")" }
        printf "%s %s %s", f[1], (f[2] ~ /^\(/ ? "" : f[2]), spread
        exit
    }' "$1"
}
