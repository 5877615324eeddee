#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up everything Ordano needs on Debian 12 and then
#   ./setup.sh run    builds and starts the program
#   ./setup.sh test   builds with warnings as errors and passes every test, once more under ASan + UBSan
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}
jobs=$(nproc 2>/dev/null || echo 2)

packages=(build-essential cmake libgtest-dev libbenchmark-dev qt6-base-dev qt6-qpa-plugins
          libgl-dev fonts-liberation fonts-dejavu-core)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build() {  # build directory, then CMake options
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

case "$mode" in
    test)
        build build/ci -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORDANO_WERROR=ON
        ctest --test-dir build/ci --output-on-failure -j "$jobs"
        build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DORDANO_WERROR=ON -DORDANO_SANITIZE=ON -DORDANO_BUILD_BENCH=OFF
        ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
        echo "All tests passed."
        ;;
    run)
        build build/release -DCMAKE_BUILD_TYPE=Release -DORDANO_BUILD_TESTS=OFF -DORDANO_BUILD_BENCH=OFF
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "Ordano is a desktop program and no display was found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
            echo "Start it from a graphical session." >&2
            exit 1
        fi
        exec build/release/app/ordano
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
