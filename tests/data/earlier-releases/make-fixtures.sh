#!/bin/bash
# Rebuilds the register files of earlier releases that the store's tests open: for each commit given, builds that
# commit's driver and emulator libraries in a worktree of its own (detached, nothing committed there), links
# generate.cpp against them and runs it into tests/data/earlier-releases/<commit>/. What a release refused is
# printed and left out.
#
#   tests/data/earlier-releases/make-fixtures.sh f30e4bd c02d6bd ...
#
# FIXTURE_WORK names the folder for the worktrees (old-<commit>) and programs; worktrees already there are reused,
# and they are kept. Without it a scratch folder is used and its worktrees are removed at the end.
# FIXTURE_PROBE=1 also prints, per release, what single calls answered (generate --probe).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(git -C "$here" rev-parse --show-toplevel)
if [ $# -eq 0 ]; then
    echo "usage: $0 <commit>..." >&2
    exit 2
fi

work=${FIXTURE_WORK:-}
scratch=
if [ -z "$work" ]; then
    scratch=$(mktemp -d)
    work=$scratch
fi
added=()
cleanup() {
    for tree in "${added[@]}"; do
        git -C "$repo" worktree remove --force "$tree" || true
    done
    [ -z "$scratch" ] || rm -rf "$scratch"
}
trap cleanup EXIT

for commit in "$@"; do
    short=$(git -C "$repo" rev-parse --short=7 "$commit^{commit}")
    tree="$work/old-$short"
    if [ ! -d "$tree" ]; then
        git -C "$repo" worktree add --detach "$tree" "$short" >/dev/null
        [ -z "$scratch" ] || added+=("$tree")
    fi
    echo "== $short: building its driver and emulator libraries"
    (cd "$tree" && cmake --preset default >/dev/null && cmake --build --preset default -j 4 --target driver emulator >/dev/null)
    build="$tree/build/default"
    program="$work/generate-$short"
    # shellcheck disable=SC2046 # pkg-config prints flags to be split
    g++ -std=c++20 -O1 -I"$tree" $(pkg-config --cflags Qt6Core Qt6Sql Qt6Gui) "$here/generate.cpp" \
        "$build/driver/emulator/libemulator.a" "$build/driver/libdriver.a" \
        $(pkg-config --libs Qt6Core Qt6Sql Qt6Gui sqlite3 zlib) -o "$program"
    out="$here/$short"
    rm -rf "$out"
    mkdir -p "$out"
    "$program" "$out" "$short"
    if [ "${FIXTURE_PROBE:-}" = 1 ]; then
        "$program" --probe "$work/probe-$short"
    fi
    rmdir --ignore-fail-on-non-empty "$out"
done
