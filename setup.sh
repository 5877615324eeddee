#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up everything Ordano needs on Debian 12 and then
#   ./setup.sh run      builds and starts the program
#   ./setup.sh test     checks the formatting and clang-tidy, builds with warnings as errors and passes every
#                       test, once more under ASan + UBSan
#   ./setup.sh package  builds the Debian source package and the .deb twice with dpkg-buildpackage, checks that
#                       they are the same and pass lintian, and installs the .deb
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}
case "$mode" in
    run | test | package) ;;
    *)
        echo "usage: $0 [run|test|package]" >&2
        exit 2
        ;;
esac
jobs=$(nproc)

# What every mode needs, and what only testing or packaging needs.
packages=(build-essential cmake qt6-base-dev qt6-qpa-plugins qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libgl-dev
          libexiv2-dev fonts-liberation fonts-dejavu-core)
case "$mode" in
    test) packages+=(libgtest-dev clang-format clang-tidy locales exfatprogs exfat-fuse fuse3 mount xvfb openbox
                     xdotool x11-utils imagemagick dbus at-spi2-core procps desktop-file-utils
                     samba gvfs gvfs-backends gvfs-fuse sshfs openssh-server openssh-client libglib2.0-bin vde2 strace iproute2) ;;
    package) packages+=(debhelper libgtest-dev lintian appstream desktop-file-utils mandoc reuse) ;;
esac

# Commands for root run directly when we are root, else through sudo.
if [ "$(id -u)" = 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    as_root=(none)
fi
need_root() {  # the command to tell the user when neither works
    [ "${as_root[*]}" != none ] && return
    echo "This needs root, and sudo is not installed. As root, in $PWD, run:" >&2
    echo "    $1" >&2
    echo "and then $0 $mode again." >&2
    exit 1
}

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    need_root "apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build() {  # build directory, then CMake options
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

sources() {  # the project's own C++ files, NUL-separated; pass -name patterns
    find core selection ui app tests bench resources \( "$@" \) -type f -print0 | sort -z
}

# A test reading numbers under a locale with a decimal comma needs that locale.
german_locale() {
    locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' && return
    echo "Generating the de_DE.UTF-8 locale"
    need_root "echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen && locale-gen"
    grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen ||
        echo 'de_DE.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    "${as_root[@]}" locale-gen >/dev/null
}

check_format() {
    local file unformatted=0
    while IFS= read -r -d '' file; do
        clang-format --style=file "$file" | diff -u --label "$file" --label "$file (clang-format)" "$file" - ||
            unformatted=$((unformatted + 1))
    done < <(sources -name '*.cpp' -o -name '*.h')
    if [ $unformatted -gt 0 ]; then
        echo "clang-format: $unformatted files differ from their formatting (above); run clang-format -i on them." >&2
        return 1
    fi
    echo "clang-format: every file is formatted."
}

# clang-tidy with the project's .clang-tidy over every .cpp, with the compile commands of the build given.
check_tidy() {
    local build=$1
    echo "clang-tidy: checking the sources with $jobs jobs"
    # Each file's findings are printed together once it is done.
    if ! sources -name '*.cpp' | xargs -0 -n 1 -P "$jobs" sh -c '
            out=$(clang-tidy -p "$0" --quiet --warnings-as-errors="*" --header-filter="$1" "$2" 2>&1) && exit 0
            printf "%s\n" "$out"
            exit 1' "$build" "^$PWD/(core|selection|ui|app|tests|bench|resources)/"; then
        echo "clang-tidy: findings above." >&2
        return 1
    fi
    echo "clang-tidy: no findings."
}

# Runs the tests of a build. The only test allowed to skip is one that needs a mount the machine refuses: it
# prints a line starting with "needs a mount:". Reads each test's output from CTest's JUnit report.
run_tests() {
    local build=$1 report
    shift
    report=$PWD/$build/tests.xml
    rm -f "$report"
    env "$@" ctest --test-dir "$build" --output-on-failure -j "$jobs" --output-junit "$report"
    local skips
    skips=$(awk '
        /<testcase / { name = $0; sub(/^.*<testcase name="/, "", name); sub(/".*$/, "", name); skipped = marked = 0 }
        /<skipped / { skipped = 1 }
        {
            line = $0
            sub(/^.*<system-out>/, "", line)
            if (line ~ /^needs a mount:/) marked = 1
            # A QtTest function that skips: the executable itself still passes.
            if (line ~ /^SKIP   : /) {
                qt = line; sub(/^SKIP   : /, "", qt)
                print (qt ~ /needs a mount:/ ? "mount " : "other ") qt
            }
        }
        /<\/testcase>/ { if (skipped) print (marked ? "mount " : "other ") name }
    ' "$report")
    local mounts others
    mounts=$(grep -c '^mount ' <<<"$skips" || true)
    others=$(grep '^other ' <<<"$skips" | cut -c7- || true)
    echo "$build: $mounts tests skipped because the machine refused a mount they need."
    grep '^mount ' <<<"$skips" | cut -c7- | sed 's/^/    /' || true
    if [ -n "$others" ]; then
        echo "$build: these tests were skipped for another reason; only a refused mount may skip a test:" >&2
        sed 's/^/    /' <<<"$others" >&2
        return 1
    fi
}

case "$mode" in
    test)
        german_locale
        check_format
        build build/ci -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORDANO_WERROR=ON
        run_tests build/ci
        check_tidy build/ci
        build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DORDANO_WERROR=ON -DORDANO_SANITIZE=ON -DORDANO_BUILD_BENCH=OFF
        run_tests build/sanitize ASAN_OPTIONS=detect_leaks=0
        echo "All tests passed."
        ;;
    run)
        build build/release -DCMAKE_BUILD_TYPE=Release -DORDANO_BUILD_TESTS=OFF -DORDANO_BUILD_BENCH=OFF
        echo "Set-up succeeded: Ordano is built as build/release/app/ordano."
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "It is a desktop program and no display was found (DISPLAY and WAYLAND_DISPLAY are unset):" >&2
            echo "start it from a graphical session." >&2
            exit 1
        fi
        exec build/release/app/ordano
        ;;
    package)
        packaging/build.sh build/package
        deb=build/package/ordano_$(dpkg-parsechangelog -S Version)_$(dpkg-architecture -q DEB_HOST_ARCH).deb
        # What this package holds is installed already: nothing to do, with or without root.
        if dpkg-query -W -f='${Status}' ordano 2>/dev/null | grep -q "install ok installed" &&
            cmp -s <(dpkg-deb --info "$deb" md5sums) <(dpkg-query --control-show ordano md5sums); then
            echo "Ordano is installed already, as built."
            exit 0
        fi
        if [ "${as_root[*]}" = none ]; then
            echo "Ordano is built. To install it you need root, and sudo is not installed. As root, in $PWD, run:"
            echo "    apt-get install --reinstall ./$deb"
            exit 0
        fi
        echo "Installing $deb"
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "./$deb"
        echo "Ordano is installed: start it from the desktop's menu or with 'ordano'; 'man ordano' describes it."
        echo "To remove it: apt-get remove ordano (as root)."
        ;;
esac
