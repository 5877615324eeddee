#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a scratch root and checks the desktop files there: the application entry is valid and
# takes files, and Dolphin's service menu lies where KIO looks, runs the program on the chosen files and is
# offered for local files only:  installed-desktop-files.sh BUILD-DIRECTORY APP-ID
set -euo pipefail
build=$1
id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
entry=$root/usr/share/applications/$id.desktop
menu=$root/usr/share/kio/servicemenus/$id.servicemenu.desktop
desktop-file-validate "$entry"
fail() { echo "$1"; exit 1; }
key() { sed -n "s/^$2=//p" "$1"; }
[ "$(key "$entry" Exec)" = "ordano %F" ] || fail "the entry does not take files: Exec=$(key "$entry" Exec)"
[ -z "$(key "$entry" MimeType)" ] || fail "the entry declares MimeType"
[ -f "$menu" ] || fail "no service menu at $menu"
[ "$(key "$menu" Exec)" = "ordano %F" ] || fail "the service menu does not run ordano on the files"
[ "$(key "$menu" X-KDE-Protocols)" = file ] || fail "the service menu is offered for remote files too"
echo "desktop files: the entry is valid; the service menu is installed."
