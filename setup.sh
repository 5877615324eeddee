#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up everything Ordano needs on Debian 12 and then
#   ./setup.sh run      builds and starts the program
#   ./setup.sh test     checks the formatting and clang-tidy, builds with warnings as errors and passes every
#                       test, once more under ASan + UBSan + LSan, and the core's and the selection's under TSan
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
packages=(build-essential cmake qt6-base-dev qt6-qpa-plugins qt6-l10n-tools qt6-tools-dev qt6-translations-l10n po4a libgl-dev
          libexiv2-dev fonts-liberation fonts-dejavu-core)
case "$mode" in
    test) packages+=(libgtest-dev clang-format clang-tidy locales exfatprogs exfat-fuse fuse3 bindfs mount xvfb openbox
                     xdotool x11-utils imagemagick dbus at-spi2-core procps desktop-file-utils weston qt6-wayland
                     samba gvfs gvfs-backends gvfs-fuse sshfs openssh-server openssh-client libglib2.0-bin vde2 strace
                     iproute2 man-db) ;;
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

# The tests' locales: German reads numbers with a decimal comma, Turkish cases I and i its own way.
test_locales() {
    local locale missing=0
    for locale in de_DE tr_TR; do
        locale -a 2>/dev/null | grep -qix "$locale\\.utf-\\?8" && continue
        echo "Generating the $locale.UTF-8 locale"
        need_root "echo '$locale.UTF-8 UTF-8' >>/etc/locale.gen && locale-gen"
        grep -q "^$locale\\.UTF-8 UTF-8" /etc/locale.gen ||
            echo "$locale.UTF-8 UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
        missing=1
    done
    [ $missing = 0 ] || "${as_root[@]}" locale-gen >/dev/null
}

# Each layer includes from itself and the layers below only: ui -> selection -> core.
check_layers() {
    local found
    found=$(grep -rnE '#include "(selection|ui|app|resources)/' core; grep -rnE '#include "(ui|app)/' selection;
        grep -rnE '#include "app/' ui) || true
    if [ -n "$found" ]; then
        echo "$found" >&2
        echo "layers: the includes above reach up a layer." >&2
        return 1
    fi
    echo "layers: every include points down."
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

# Runs the tests of a build. The only test allowed to skip is one that needs a mount it could not have: it prints
# a line starting with "needs a mount:" and why. Reads each test's output from CTest's JUnit report, and sums the
# skips up by their reasons.
run_tests() {
    local build=$1 report
    shift
    report=$PWD/$build/tests.xml
    rm -f "$report"
    env "$@" ctest --test-dir "$build" --output-on-failure -j "$jobs" --output-junit "$report"
    # One line for each skipped test: "mount REASON<tab>NAME", or "other NAME" for any other skip.
    local skips
    skips=$(awk '
        function reason(text) { sub(/^.*needs a mount: */, "", text); return text }
        /<testcase / { name = $0; sub(/^.*<testcase name="/, "", name); sub(/".*$/, "", name); skipped = 0; why = "" }
        /<skipped / { skipped = 1 }
        {
            line = $0
            sub(/^.*<system-out>/, "", line)
            if (line ~ /^needs a mount:/ && why == "") why = reason(line)
            # A QtTest function that skips: the executable itself still passes.
            if (line ~ /^SKIP   : /) {
                qt = line; sub(/^SKIP   : /, "", qt)
                if (qt ~ /needs a mount:/) { fn = qt; sub(/ +needs a mount:.*$/, "", fn); print "mount " reason(qt) "\t" fn }
                else print "other " qt
            }
        }
        /<\/testcase>/ { if (skipped) print (why != "" ? "mount " why "\t" name : "other " name) }
    ' "$report")
    if ! grep -q '^mount ' <<<"$skips"; then
        echo "$build: no test was skipped."
    else
        # Each reason once, with the tests it skipped.
        grep '^mount ' <<<"$skips" | cut -c7- | sort -t "$(printf '\t')" -k1,1 -s |
            awk -F '\t' -v build="$build" '
                function flush() { if (n) { print build ": " n " tests skipped: needs a mount: " last; printf "%s", names } }
                $1 != last { flush(); last = $1; n = 0; names = "" }
                { n++; names = names "    " $2 "\n" }
                END { flush() }'
    fi
    local others
    others=$(grep '^other ' <<<"$skips" | cut -c7- || true)
    if [ -n "$others" ]; then
        echo "$build: these tests were skipped for another reason; only a test that needs a mount may skip:" >&2
        sed 's/^/    /' <<<"$others" >&2
        return 1
    fi
}

# The code with threads of its own (the listing's sorters, the pre-checks side by side, the date readers) under
# ThreadSanitizer: the core's and the selection's tests. Qt itself is not built for it, so the window's are not.
thread_tests() {
    local dir=$1 test
    local tests=(core/core_tests selection/selection_tests selection/file_keys_tests selection/list_models_tests
                 selection/selection_model_tests)
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORDANO_WERROR=ON -DORDANO_SANITIZE_THREAD=ON \
        -DORDANO_HARDEN=OFF -DORDANO_BUILD_BENCH=OFF >/dev/null
    cmake --build "$dir" -j "$jobs" --target "${tests[@]##*/}"
    for test in "${tests[@]}"; do
        echo "ThreadSanitizer: $test"
        (cd "$dir/tests/${test%/*}" && LC_ALL=C TSAN_OPTIONS=halt_on_error=1 QT_QPA_PLATFORM=offscreen \
            "./${test#*/}" >"${test#*/}.log" 2>&1) || {
            cat "$dir/tests/${test%/*}/${test#*/}.log" >&2
            echo "ThreadSanitizer: $test failed (above)." >&2
            return 1
        }
    done
    echo "ThreadSanitizer: no races."
}

case "$mode" in
    test)
        test_locales
        check_format
        check_layers
        build build/ci -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORDANO_WERROR=ON
        run_tests build/ci
        check_tidy build/ci
        build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DORDANO_WERROR=ON -DORDANO_SANITIZE=ON -DORDANO_BUILD_BENCH=OFF
        run_tests build/sanitize LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
        thread_tests build/threads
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
