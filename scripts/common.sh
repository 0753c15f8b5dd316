# Shared by scripts/run and scripts/test: install what a fresh Debian 12 machine lacks,
# then configure and build into build/ (and, for the tests, build-asan/).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${QD71_BUILD_DIR:-$ROOT/build}
ASAN_BUILD=${QD71_ASAN_BUILD_DIR:-$ROOT/build-asan}

PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-serialport-dev qt6-multimedia-dev \
libsimpleini-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth"

install_missing() {
    local missing=()
    for p in $PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    else
        echo "These packages are missing. Install them with:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
}

# build [FOLDER [CMAKE OPTIONS...]]: the program, tools, tests and benchmarks into FOLDER
# (build/ when none is named).
build() {
    local dir=${1:-$BUILD}
    [ $# -gt 0 ] && shift
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
