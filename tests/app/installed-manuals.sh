#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a scratch root and checks the manual pages there: the English one and one for each
# translation of it (packaging/man/po), each where man looks for its language, rendered without a warning,
# its version filled in and its own words in it:  installed-manuals.sh BUILD-DIRECTORY SOURCE-DIRECTORY VERSION
set -euo pipefail
build=$1
source=$2
version=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
fail() { echo "$1"; exit 1; }
render() {  # the page; fails on man's warnings
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$1: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$1" 2>/dev/null
}
english=$(render "$root/usr/share/man/man1/ordano.1")
count=0
for po in "$source"/packaging/man/po/*.po; do
    language=$(basename "$po" .po)
    page=$root/usr/share/man/$language/man1/ordano.1
    [ -f "$page" ] || fail "no manual page at $page"
    text=$(render "$page")
    grep -q "Ordano $version" <<<"$text" || fail "$page does not name version $version"
    [ "$(sed -n 3,4p <<<"$text")" != "$(sed -n 3,4p <<<"$english")" ] || fail "$page starts as the English one"
    count=$((count + 1))
done
[ $count -gt 0 ] || fail "no translation of the manual page"
echo "manual pages: the English one and $count translations are installed and render cleanly."
