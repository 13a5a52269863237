#!/usr/bin/env bash
# Instructions (callgrind, inclusive) of the emulated register's calls that every page makes most, for one
# build's bench_emulator: Sale and CloseCheck of the first receipt of one item, and GetECRStatus per call, taken
# as the difference between a long and a short run over the calls between them, so that the first call's
# preparing of statements does not count. Instruction counts do not move with the load of the machine, so two
# builds compare closely even while other work runs.
#   bench/call_instructions.sh BIN_DIR
set -euo pipefail
bin="${1:?the folder of bench_emulator}"
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Prints "<inclusive instructions> <calls>" of one function in a callgrind output: the sum over every call of it
# that the output records (a "calls=" line and the cost line after it, under the callee's "cfn=").
inclusive() {
    python3 - "$1" "$2" <<'PY'
import re, sys
names, callee, cost, calls, pending = {}, None, 0, 0, None
for line in open(sys.argv[1], errors="replace"):
    m = re.match(r"cfn=\((\d+)\)(?: (.*))?", line)
    if m:
        if m.group(2):
            names[m.group(1)] = m.group(2).strip()
        callee = names.get(m.group(1))
        continue
    m = re.match(r"calls=(\d+)", line)
    if m:
        pending = int(m.group(1))
        continue
    if pending is not None:
        if callee == sys.argv[2]:
            calls += pending
            cost += int(line.split()[1])
        pending = None
        continue
    m = re.match(r"c?fn=\((\d+)\) (.*)", line)
    if m:
        names[m.group(1)] = m.group(2).strip()
print(cost, calls)
PY
}

run() {
    local name="$1" filter="$2" time="$3"
    valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" "$bin/bench_emulator" \
        --benchmark_filter="$filter" --benchmark_min_time="$time" > "$work/$name.log" 2>&1
}

run receipt '^ReceiptOfOneItem' 0.02
read -r sale _ < <(inclusive "$work/receipt.out" 'TZelfa::Sale()')
read -r close _ < <(inclusive "$work/receipt.out" 'TZelfa::CloseCheck()')
echo "ReceiptOfOneItem, first iteration: Sale ${sale} / CloseCheck ${close}"

run short '^CallThatChangesNothing' 0.02
run long '^CallThatChangesNothing' 0.3
read -r shortCost shortCalls < <(inclusive "$work/short.out" 'TZelfa::GetECRStatus()')
read -r longCost longCalls < <(inclusive "$work/long.out" 'TZelfa::GetECRStatus()')
echo "GetECRStatus per call: $(( (longCost - shortCost) / (longCalls - shortCalls) )) over $((longCalls - shortCalls)) calls"
