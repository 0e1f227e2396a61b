# shellcheck shell=bash
# What every script shares. Sourced, not run.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=$(realpath -m "${XDG_CACHE_HOME:-$HOME/.cache}/surfolio")

say() { printf '==> %s\n' "$*"; }

die() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# quietly MESSAGE COMMAND...: hides COMMAND's output unless it fails, and then stops with MESSAGE.
quietly() {
    local message=$1 output
    shift
    output=$("$@" 2>&1) && return
    tail -n 40 <<<"$output" >&2
    die "$message"
}

# build PRESET [TARGET...]: builds a preset with the libraries and the Wine that set-up provides.
build() {
    local preset=$1
    shift
    say "Building the $preset preset"
    quietly "could not configure build/$preset" cmake -S "$root" --preset "$preset" \
        -D "jsoncpp_DIR=$cache/jsoncpp/lib/cmake/jsoncpp" \
        -D "doctest_DIR=$cache/doctest/usr/lib/cmake/doctest" \
        -D "CMAKE_CROSSCOMPILING_EMULATOR=$root/scripts/wine"
    quietly "could not build build/$preset" cmake --build "$root/build/$preset" --target "${@:-all}"
}
