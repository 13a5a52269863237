#!/usr/bin/env bash
# The emulated register's cost figures, each beside the floor: every benchmark runs in a process of its own,
# after the disk has taken the data earlier runs wrote, since pages still waiting to be written back slow the
# next run's writes more than its floor's. Prints each benchmark's median of three repetitions.
#   bench/emulator_figures.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
build="${1:-build/default}"
rounds="${2:-1}"
figures=(BareTransaction CallThatChangesNothing 'SaleWithItemsOpen/1/' 'SaleWithItemsOpen/400/' ReceiptOfOneItem
         'ReceiptOfItems/100/' 'ReadArchiveItemAfter/0/' 'ReadArchiveItemAfter/900/' 'ReadArchiveItemAfter/6000/'
         'ArchiveRead/100/' 'ArchiveRead/1000/' FullTlvRead)
for ((round = 1; round <= rounds; ++round)); do
    echo "== round ${round}"
    for figure in "${figures[@]}"; do
        sync
        sleep 2
        "${build}/bin/bench_emulator" --benchmark_filter="^${figure}" --benchmark_repetitions=3 \
            --benchmark_report_aggregates_only=true 2>/dev/null | grep '_median'
    done
done
