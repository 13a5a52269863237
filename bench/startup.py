#!/usr/bin/env python3
"""Whole-program start-up of TavrixTst and Orvena beside a bare Qt window.

Each program runs unchanged with a preloaded library that ends it once its first window is shown and
painted; the three run in turn, each on its own settings and register database in a temporary home that
one untimed run per program fills first. Prints the median wall time, processor time and peak memory of
each and their ratios to the bare program, against the targets (wall time and memory).

Run under an X server, for example:
    xvfb-run -a -s "-screen 0 1366x768x24" bench/startup.py build/default 15
Without DISPLAY the offscreen platform is used.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

# Program, target time ratio, target memory ratio to the bare program.
PROGRAMS = [("TavrixTst", 2.0, 2.0), ("Orvena", 1.8, 2.0)]
BARE = "bench_bare_window"


def run_once(binary, env):
    """Wall seconds, processor seconds and peak resident kilobytes of one run."""
    start = time.perf_counter()
    process = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{binary} ended with {os.waitstatus_to_exitcode(status)}")
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/default"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    preload = os.path.abspath(os.path.join(build, "lib", "libbench_quit_after_start.so"))
    names = [BARE] + [name for name, _, _ in PROGRAMS]
    binaries = {name: os.path.abspath(os.path.join(build, "bin", name)) for name in names}
    for path in [preload, *binaries.values()]:
        if not os.path.exists(path):
            sys.exit(f"missing {path}: build the default preset with TAVRIX_BUILD_BENCH=ON")

    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, LD_PRELOAD=preload, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=home, LANG="ru_RU.UTF-8")
        if not env.get("DISPLAY"):
            env["QT_QPA_PLATFORM"] = "offscreen"
        for name in names:
            run_once(binaries[name], env)
        times = {name: [] for name in names}
        cpu = {name: [] for name in names}
        memory = {name: [] for name in names}
        for _ in range(runs):
            for name in names:
                elapsed, processor, peak = run_once(binaries[name], env)
                times[name].append(elapsed)
                cpu[name].append(processor)
                memory[name].append(peak)

    bare_time = statistics.median(times[BARE])
    bare_cpu = statistics.median(cpu[BARE])
    bare_memory = statistics.median(memory[BARE])
    # Wall time decides; processor time is shown beside it, as it varies less on a busy machine.
    print(f"{'program':<18}{'wall ms':>9}{'cpu ms':>8}{'peak MB':>9}{'time ×':>8}{'cpu ×':>7}{'memory ×':>10}")
    print(f"{BARE:<18}{bare_time * 1000:>9.1f}{bare_cpu * 1000:>8.1f}{bare_memory / 1024:>9.1f}")
    failed = False
    for name, time_target, memory_target in PROGRAMS:
        median_time = statistics.median(times[name])
        median_cpu = statistics.median(cpu[name])
        median_memory = statistics.median(memory[name])
        time_ratio = median_time / bare_time
        memory_ratio = median_memory / bare_memory
        verdict = "ok" if time_ratio <= time_target and memory_ratio <= memory_target else "OVER"
        failed = failed or verdict != "ok"
        print(f"{name:<18}{median_time * 1000:>9.1f}{median_cpu * 1000:>8.1f}{median_memory / 1024:>9.1f}"
              f"{time_ratio:>8.2f}{median_cpu / bare_cpu:>7.2f}{memory_ratio:>10.2f}"
              f"  {verdict} (targets {time_target}× time, {memory_target}× memory)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
