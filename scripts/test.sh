#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the plain build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the tests that start threads under ThreadSanitizer, and
# each fuzz target for a short fixed time.
set -euo pipefail
cd "$(dirname "$0")/.."

fuzz_seconds="${FUZZ_SECONDS:-20}"
export QT_QPA_PLATFORM=offscreen

scripts/install-deps.sh

echo "== Build and test"
cmake --preset default
cmake --build --preset default
ctest --preset default -j "$(nproc)"

echo "== Build and test with sanitizers"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"

echo "== Build and test the worker tests with ThreadSanitizer"
cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan -j "$(nproc)"

echo "== Fuzz targets, ${fuzz_seconds} s each"
cmake --preset fuzz
cmake --build --preset fuzz --target fuzzers
shopt -s nullglob
for target in build/fuzz/bin/fuzz_*; do
    corpus="fuzz/corpus/$(basename "$target")"
    work="$(mktemp -d)"
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    echo "-- $(basename "$target")"
    "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$work" 2>&1 | tail -n 3
    rm -rf "$work"
done
echo "All tests passed."
