#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian source package of this tree and builds it with dpkg-buildpackage twice: once in DIRECTORY,
# once from a copy at another path with other file times under umask 002. The .deb files of the two must be
# the same byte for byte. Then checks what was built: lintian, no RUNPATH in the program, the manual page,
# the AppStream metadata and the desktop entry as installed, and the licence information of every file.
# Usage: packaging/build.sh DIRECTORY     (the packages are left there)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
jobs=$(nproc)
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
dpkg-checkbuilddeps

rm -rf "$out"
mkdir -p "$out/source"
out=$(realpath "$out")
elsewhere=$(mktemp -d)
trap 'rm -rf "$elsewhere"' EXIT

# The source package as a distribution gets it: what debian/source/options leaves out stays out.
(cd "$out/source" && dpkg-source --build "$OLDPWD" >/dev/null)
dsc=$out/source/ordano_$version.dsc
first=$out/ordano-$version
second=$elsewhere/another/path/ordano-$version
dpkg-source --extract "$dsc" "$first" >/dev/null 2>&1
# As a clone made under umask 002 at another time has it.
mkdir -p "$(dirname "$second")"
dpkg-source --extract "$dsc" "$second" >/dev/null 2>&1
chmod -R g+w "$second"
find "$second" -exec touch {} +

if ! report=$(reuse --root "$first" lint 2>&1); then
    echo "$report" >&2
    exit 1
fi
echo "reuse: every file has copyright and licence information."

build() {  # source directory, then the umask to build under
    local log=$1.log
    echo "dpkg-buildpackage in $1 under umask $2 (log: $log)"
    if ! (cd "$1" && umask "$2" && dpkg-buildpackage -us -uc -J"$jobs" >"$log" 2>&1); then
        trap - EXIT
        tail -40 "$log" >&2
        echo "dpkg-buildpackage failed in $1: see $log" >&2
        exit 1
    fi
}
build "$first" 022
build "$second" 002

debs=("$out"/*.deb)
differing=()
for deb in "${debs[@]}"; do
    cmp -s "$deb" "$(dirname "$second")/${deb##*/}" || differing+=("${deb##*/}")
done
if [ ${#differing[@]} -gt 0 ]; then
    trap - EXIT
    echo "The build is not reproducible; these differ between the two builds: ${differing[*]}" >&2
    echo "Compare those in $out with the second build's in $(dirname "$second"), e.g. with diffoscope." >&2
    exit 1
fi
echo "reproducible: the second build, at another path under umask 002, made the same ${#debs[@]} .deb files."

# Any error or warning fails the package; lintian warns when it runs as root, which it may.
lintian --fail-on error,warning "$out/ordano_${version}_$arch.changes" \
    2> >(grep -v '^running with root privileges is not recommended!$' >&2)
echo "lintian: no error and no warning."

# The package as installed.
deb=$out/ordano_${version}_$arch.deb
tree=$out/contents
dpkg-deb -x "$deb" "$tree"
if readelf -d "$tree/usr/bin/ordano" | grep -E 'R(UN)?PATH'; then
    echo "The program carries the search path above: it must find its libraries where the system keeps them." >&2
    exit 1
fi
echo "readelf: the program has no RPATH or RUNPATH."
mandoc -Tlint "$tree/usr/share/man/man1/ordano.1.gz"
echo "mandoc: the manual page has no finding."
# AppStream finds the desktop entry and the icons beside it.
appstreamcli validate-tree --pedantic --no-net "$tree"
desktop-file-validate "$tree"/usr/share/applications/*.desktop
echo "desktop-file-validate: the desktop entry is valid."
echo "The package is $deb"
