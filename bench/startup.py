#!/usr/bin/env python3
"""Whole-program start-up of TavrixTst and Orvena beside a bare Qt window, offscreen and under Xvfb.

Each program runs unchanged with a preloaded library that ends it once its first window is shown and
painted; the three run in turn, each on its own settings and register database in a temporary home that
one untimed run per program fills first. Each round runs the bare window and the two programs back to
back, so every ratio is taken pair by pair within a round; the medians of those ratios are printed with
the median wall time, processor time and peak memory of each program, against the targets (wall time and
memory). The platforms measured are the offscreen one and an Xvfb server that the script starts itself
(skipped with a note when Xvfb is not installed).

    bench/startup.py build/default 15
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# Program, target time ratio, target memory ratio to the bare program.
PROGRAMS = [("TavrixTst", 2.0, 1.5), ("Orvena", 1.6, 1.4)]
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


def measure(binaries, env, runs):
    """Per program: lists of wall seconds, processor seconds and peak kilobytes, one entry per round."""
    names = list(binaries)
    for name in names:
        run_once(binaries[name], env)
    samples = {name: ([], [], []) for name in names}
    for _ in range(runs):
        for name in names:
            for series, value in zip(samples[name], run_once(binaries[name], env)):
                series.append(value)
    return samples


def median_ratio(values, bare_values):
    return statistics.median(value / bare for value, bare in zip(values, bare_values))


def report(platform, samples):
    """Prints one platform's table; returns False when a program misses a target."""
    bare_time, bare_cpu, bare_memory = samples[BARE]
    print(f"{platform}: median of {len(bare_time)} rounds, ratios pair by pair within a round")
    print(f"{'program':<18}{'wall ms':>9}{'cpu ms':>8}{'peak MB':>9}{'time ×':>8}{'cpu ×':>7}{'memory ×':>10}")
    print(f"{BARE:<18}{statistics.median(bare_time) * 1000:>9.1f}{statistics.median(bare_cpu) * 1000:>8.1f}"
          f"{statistics.median(bare_memory) / 1024:>9.1f}")
    held = True
    for name, time_target, memory_target in PROGRAMS:
        wall, cpu, memory = samples[name]
        time_ratio = median_ratio(wall, bare_time)
        memory_ratio = median_ratio(memory, bare_memory)
        verdict = "ok" if time_ratio <= time_target and memory_ratio <= memory_target else "OVER"
        held = held and verdict == "ok"
        # Wall time decides; processor time is shown beside it, as it varies less on a busy machine.
        print(f"{name:<18}{statistics.median(wall) * 1000:>9.1f}{statistics.median(cpu) * 1000:>8.1f}"
              f"{statistics.median(memory) / 1024:>9.1f}{time_ratio:>8.2f}{median_ratio(cpu, bare_cpu):>7.2f}"
              f"{memory_ratio:>10.2f}  {verdict} (targets {time_target}× time, {memory_target}× memory)")
    return held


class XvfbServer:
    """An Xvfb server of the script's own on a free display, ended when the block ends."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            self.process.kill()
            self.process.wait()
            sys.exit("Xvfb did not start")
        return ":" + number

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/default"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    preload = os.path.abspath(os.path.join(build, "lib", "libbench_quit_after_start.so"))
    names = [BARE] + [name for name, _, _ in PROGRAMS]
    binaries = {name: os.path.abspath(os.path.join(build, "bin", name)) for name in names}
    for path in [preload, *binaries.values()]:
        if not os.path.exists(path):
            sys.exit(f"missing {path}: build the default preset with TAVRIX_BUILD_BENCH=ON")
    print(f"load average before: {' '.join(f'{load:.2f}' for load in os.getloadavg())} on {os.cpu_count()} cores")

    held = True
    with tempfile.TemporaryDirectory() as home:
        os.chmod(home, 0o700)
        base = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "QT_QPA_PLATFORM")}
        base.update(LD_PRELOAD=preload, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                    XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=home, LANG="ru_RU.UTF-8")
        held = report("offscreen", measure(binaries, dict(base, QT_QPA_PLATFORM="offscreen"), runs)) and held
        print()
        if shutil.which("Xvfb"):
            with XvfbServer() as display:
                held = report("Xvfb", measure(binaries, dict(base, DISPLAY=display, QT_QPA_PLATFORM="xcb"),
                                              runs)) and held
        else:
            print("Xvfb: not installed, not measured")
    print(f"load average after: {' '.join(f'{load:.2f}' for load in os.getloadavg())}")
    return 0 if held else 1


if __name__ == "__main__":
    sys.exit(main())
