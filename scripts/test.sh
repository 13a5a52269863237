#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the plain build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the same suite under ThreadSanitizer, and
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

# One fuzz target for its fixed time on a copy of its seed corpus; its output and exit status go to files.
fuzz_one() {
    local target="$1" output="$2"
    local corpus="fuzz/corpus/$(basename "$target")"
    local work
    work="$(mktemp -d)"
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    local status=0
    "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$work" > "$output" 2>&1 || status=$?
    rm -rf "$work"
    echo "$status" > "$output.status"
}

# The targets run side by side, one per core. Each one's last lines are printed in turn; a failure prints
# its whole output and fails the stage.
run_fuzzers() {
    cmake --preset fuzz
    cmake --build --preset fuzz -j "$jobs"
    shopt -s nullglob
    local targets=(build/fuzz/bin/fuzz_*)
    local outputs
    outputs="$(mktemp -d)"
    local i failed=0
    for i in "${!targets[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
            wait -n || true
        done
        fuzz_one "${targets[$i]}" "$outputs/$i" &
    done
    wait
    for i in "${!targets[@]}"; do
        echo "-- $(basename "${targets[$i]}")"
        if [ "$(cat "$outputs/$i.status")" = 0 ]; then
            tail -n 3 "$outputs/$i"
        else
            cat "$outputs/$i"
            failed=1
        fi
    done
    rm -rf "$outputs"
    return "$failed"
}

stage "Install missing packages" scripts/install-deps.sh
stage "Build and test" build_and_test check
stage "Build and test with AddressSanitizer and UndefinedBehaviorSanitizer" build_and_test asan
stage "Build and test with ThreadSanitizer" build_and_test tsan
stage "Fuzz targets, ${fuzz_seconds} s each" run_fuzzers

echo "== Time per stage"
printf '%s\n' "${timings[@]}"
printf '%6d s  total\n' "$SECONDS"
echo "All tests passed."
