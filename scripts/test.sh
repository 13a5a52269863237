#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the plain build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the tests that start threads under ThreadSanitizer, and
# each fuzz target for a short fixed time. Each stage prints how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."

fuzz_seconds="${FUZZ_SECONDS:-20}"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

timings=()
stage() {
    local name="$1"
    shift
    echo "== ${name}"
    local start=$SECONDS
    "$@"
    local took=$((SECONDS - start))
    timings+=("$(printf '%6d s  %s' "$took" "$name")")
    echo "== ${name}: ${took} s"
}

build_and_test() {
    cmake --preset "$1"
    cmake --build --preset "$1" -j "$jobs"
    ctest --preset "$1" -j "$jobs"
}

run_fuzzers() {
    cmake --preset fuzz
    cmake --build --preset fuzz -j "$jobs"
    shopt -s nullglob
    for target in build/fuzz/bin/fuzz_*; do
        local corpus="fuzz/corpus/$(basename "$target")"
        local work
        work="$(mktemp -d)"
        [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
        echo "-- $(basename "$target")"
        "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$work" 2>&1 | tail -n 3
        rm -rf "$work"
    done
}

stage "Install missing packages" scripts/install-deps.sh
stage "Build and test" build_and_test default
stage "Build and test with AddressSanitizer and UndefinedBehaviorSanitizer" build_and_test asan
stage "Build and test the worker tests with ThreadSanitizer" build_and_test tsan
stage "Fuzz targets, ${fuzz_seconds} s each" run_fuzzers

echo "== Time per stage"
printf '%s\n' "${timings[@]}"
printf '%6d s  total\n' "$SECONDS"
echo "All tests passed."
