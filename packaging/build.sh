#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian source package of this tree and builds it with dpkg-buildpackage twice: once in DIRECTORY,
# once from a copy at another path with other file times under umask 002. The .deb files of the two must be
# the same byte for byte. Then checks what was built: lintian at its pedantic level, no RUNPATH in the program, the manual page,
# the AppStream metadata and the desktop entry as installed, and the licence information of every file.
# Last it builds what a distribution makes of the same source: a binNMU, and a Debian revision of a tree that
# comes without debian/.
# Usage: packaging/build.sh DIRECTORY     (the packages are left there)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
jobs=$(nproc)
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
dpkg-checkbuilddeps

# The release is the newest one the AppStream metadata lists (CMakeLists.txt reads it there). A packager's
# version keeps it as its upstream part and may add to it: 1.33c+b1, 1.33c+deb12u1, 1.33c~bpo12+1, 1:1.33c-1.
metainfo=packaging/org.ordano.ordano.metainfo.xml
read -r release releaseDate < <(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' $metainfo)
upstream=${version#*:}
upstream=${upstream%-*}
case $upstream in
    "$release" | "$release"[+~]*) ;;
    *)
        echo "debian/changelog names version $version, not one of release $release ($metainfo)" >&2
        exit 1
        ;;
esac
# The release's own entry has the release's date, which the package's time stamps take.
if [ "$version" = "$release" ] && [ "$(date -u -d "$(dpkg-parsechangelog -S Date)" +%F)" != "$releaseDate" ]; then
    echo "debian/changelog dates $release $(dpkg-parsechangelog -S Date), $metainfo $releaseDate" >&2
    exit 1
fi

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

# Any finding fails the package, down to the pedantic ones; lintian warns when it runs as root, which it may.
lint() {  # .changes file, then lintian's options
    local changes=$1
    shift
    lintian --pedantic --fail-on error,warning,pedantic "$@" "$changes" \
        2> >(grep -v '^running with root privileges is not recommended!$' >&2)
}
lint "$out/ordano_${version}_$arch.changes"
echo "lintian: no finding, pedantic ones included."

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

# What a distribution makes of the source. Each is built from a fresh extraction of the source package.
entry() {  # version, distribution, its urgency line's extra, then the text: the changelog entry to put on top,
    # a day after the release
    local version=$1 distribution=$2 extra=$3 when
    shift 3
    when=$(date -u -R -d "@$(($(dpkg-parsechangelog -S Timestamp) + 86400))")
    {
        echo "ordano ($version) $distribution; urgency=low$extra"
        echo
        printf '  * %s\n' "$@"
        echo
        echo " -- Ordano developers <maintainers@ordano.org>  $when"
        if [ -s "$dsc_tree/debian/changelog" ]; then
            echo
            cat "$dsc_tree/debian/changelog"
        fi
    } >"$dsc_tree/debian/changelog.new"
    mv "$dsc_tree/debian/changelog.new" "$dsc_tree/debian/changelog"
}
variants=$out/variants

# A binNMU, as a build daemon makes on a library transition: a changelog entry on top and a binary-only build.
# Build machines may have no writable /dev/shm; where this may mount (as root) the build gets a read-only one,
# and the tests that would use it skip.
dsc_tree=$variants/binnmu/ordano-$version
mkdir -p "$variants/binnmu" "$variants/revision"
dpkg-source --extract "$dsc" "$dsc_tree" >/dev/null 2>&1
entry "$version+b1" unstable ", binary-only=yes" "Binary-only non-maintainer upload for $arch; no source changes." \
    "Rebuild against the libraries of the day."
log=$dsc_tree.log
echo "dpkg-buildpackage -B of the binNMU $version+b1 (log: $log)"
# In a mount namespace of its own, made private first so that the mount stays there: from / where / is a
# mount, else from /dev (a chroot's / is none).
shm=(unshare --mount --propagation unchanged sh -c '{ mount --make-rprivate / 2>/dev/null || mount --make-rprivate /dev; } &&
    mount -t tmpfs -o ro,size=1m tmpfs /dev/shm && exec "$@"' sh)
if [ "$(id -u)" != 0 ] || ! "${shm[@]}" true 2>/dev/null; then
    shm=()
fi
if ! (cd "$dsc_tree" && "${shm[@]}" dpkg-buildpackage -us -uc -B -J"$jobs" >"$log" 2>&1); then
    tail -40 "$log" >&2
    echo "dpkg-buildpackage of the binNMU failed: see $log" >&2
    exit 1
fi
if [ ${#shm[@]} -gt 0 ] && ! grep -q ' - tmpfs\..* (Skipped)$' "$log"; then
    echo "The binNMU was built with a read-only /dev/shm, but no test on it skipped: see $log" >&2
    exit 1
fi
lint "$variants/binnmu/ordano_$version+b1_$arch.changes"
dpkg-deb -x "$variants/binnmu/ordano_$version+b1_$arch.deb" "$variants/binnmu/contents"
zcat "$variants/binnmu/contents/usr/share/man/man1/ordano.1.gz" | grep -q "^\.TH ORDANO 1 $releaseDate \"Ordano $release\"" || {
    echo "The binNMU's manual page names another release than $release of $releaseDate" >&2
    exit 1
}
echo "binNMU: ordano_$version+b1 built$([ ${#shm[@]} -gt 0 ] && echo ' with a read-only /dev/shm'), lintian-clean."

# A Debian revision: the upstream tree as a release tarball, which has no debian/, packaged as 3.0 (quilt).
dsc_tree=$variants/revision/ordano-$release
dpkg-source --extract "$dsc" "$dsc_tree" >/dev/null 2>&1
mv "$dsc_tree/debian" "$variants/revision/debian"
tar -C "$variants/revision" --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$(dpkg-parsechangelog -S Timestamp)" \
    -cJf "$variants/revision/ordano_$release.orig.tar.xz" "ordano-$release"
# The tree without debian/ configures as it is.
if ! cmake -S "$dsc_tree" -B "$variants/revision/plain" -DORDANO_BUILD_TESTS=OFF -DORDANO_BUILD_BENCH=OFF \
    >"$variants/revision/plain.log" 2>&1; then
    cat "$variants/revision/plain.log" >&2
    echo "The release tree without debian/ does not configure" >&2
    exit 1
fi
rm -rf "$variants/revision/plain"
mv "$variants/revision/debian" "$dsc_tree/debian"
echo "3.0 (quilt)" >"$dsc_tree/debian/source/format"
# A distribution's package of a release keeps a changelog of its own.
: >"$dsc_tree/debian/changelog"
entry "$release-1" unstable "" "Packaged from the release tarball."
log=$dsc_tree.log
echo "dpkg-buildpackage of the Debian revision $release-1 (log: $log)"
if ! (cd "$dsc_tree" && dpkg-buildpackage -us -uc -J"$jobs" >"$log" 2>&1); then
    tail -40 "$log" >&2
    echo "dpkg-buildpackage of the Debian revision failed: see $log" >&2
    exit 1
fi
# A first upload to Debian closes the bug that announced the package; this rehearsal has none to close.
lint "$variants/revision/ordano_$release-1_$arch.changes" --suppress-tags initial-upload-closes-no-bugs
echo "Debian revision: ordano_$release-1 built from a tree without debian/, lintian-clean."
echo "The package is $deb"
