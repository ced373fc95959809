#!/usr/bin/env python3
"""Runs the workloads of docs/performance.md and prints one table.

    run.py BUILD_DIRECTORY [--tiny] [--no-counts]

The cost of a step is the difference between a short and a long run, so that start-up drops out.
--tiny only shows that the benchmark works. --no-counts leaves out valgrind, which takes most of the
time and does not know every native instruction.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
TINY = "--tiny" in sys.argv
COUNTS = "--no-counts" not in sys.argv
NODES_IN_CHAIN = 58
CLOCK = "./clock.so"  # a link in the scratch directory, since LD_PRELOAD splits a path at spaces


def size(full, tiny):
    return tiny if TINY else full


def chains(count):
    return f"-chemistry 1 0 {count} 28 1 2 3 -terminuscode 1"


def run(command, wrapper=()):
    """Runs a program with its clock held still; returns its seconds, peak bytes and output."""
    program, *options = command.split()
    start = time.perf_counter()
    process = subprocess.Popen(
        [*wrapper, BUILD / "bin" / program, *options],
        env={**os.environ, "LD_PRELOAD": CLOCK},
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        sys.exit(f"{command} failed:\n{output}")
    return time.perf_counter() - start, usage.ru_maxrss * 1024, output


def run_aside(command, wrapper=()):
    """As run, with the output files thrown away."""
    with tempfile.TemporaryDirectory(dir=".") as path:
        aside = Path(path).name
        return run(f"{command} -base {aside} -outputfile {aside}/scan", wrapper)


def keep(name, command):
    os.mkdir(name)
    run(f"{command} -base {name}")


class Workload:
    """A command, the options of its short and its long run, and the steps between the two."""

    def __init__(self, name, command, short, long, steps, goal=None):
        self.name, self.steps, self.goal = name, steps, goal
        self.runs = (f"{command} {short}", f"{command} {long}")

    def instructions(self):
        callgrind = ("valgrind", "--tool=callgrind", "--callgrind-out-file=callgrind.%p")
        short, long = (int(re.search(r"Collected : (\d+)", run_aside(command, callgrind)[2])[1])
                       for command in self.runs)
        return (long - short) / self.steps

    def microseconds(self):
        short, long = (min(run_aside(command)[0] for _ in range(size(3, 1)))
                       for command in self.runs)
        return 1e6 * (long - short) / self.steps


def cycles(name, command, count, steps_in_cycle=1, goal=None):
    return Workload(name, command, "-cycles 0", f"-cycles {count}", count * steps_in_cycle, goal)


def simulation(name, start, Nchains, count, options="", goal=None):
    command = f"mcsimulation -inputfile {start}/coord {options}"
    return cycles(f"attempt, {name}", command, count, Nchains * NODES_IN_CHAIN, goal)


def prepare():
    """Makes the templates and the settled systems; returns the workloads and the start from B."""
    trials = size(10000, 2000)
    monolayer = f"-inputfile M/c{trials}.best.config"
    stacked = f"{chains(24)} {monolayer} -leafspacing 14.5 -leafxoffsetfrac 0"
    from_bilayer = f"mcsimulation -inputfile B/c{trials}.best.config"
    keep("M", f"monolayersearch {chains(12)} -cycles {trials}")
    keep("B", f"bilayersearch {stacked} -cycles {trials}")

    small, large, few, many = size((96, 1536, 100, 1600), (24, 48, 2, 4))
    settle = f"-cycles {size(2000, 2)}"
    keep("small", f"{from_bilayer} -ictype 3 {chains(small)} {settle}")
    keep("large", f"{from_bilayer} -ictype 3 {chains(large)} -xchains {size(4, 2)} {settle}")
    keep("surface", f"mcsimulation -ictype 2 -interface 1 -vacuumthickness 20 {chains(48)} "
                    f"{monolayer} {settle}")
    keep("chain", f"mcsimulation -ictype 1 -density 1e-5 {chains(1)} {settle}")
    for count in few, many:
        keep(f"dilute{count}", f"mcsimulation -ictype 4 -inputfile chain/coord -Nchains {count} "
                               "-molarity 1e-4 -cycles 0")
    clusters_only = ("-dovmmc 1 -translatefreq 0 -aspectfreq 0 -wholepolymertranslatefreq 29 "
                     "-wholepolymerrotatefreq 29 -maxrforvmmc 20")

    length, trials = size(100, 1), size(2000, 5)
    scan = f"leafoffsetscan {stacked} -firstz 14.25 -zspace 0.125 -xspace 0.25 -yspace 0.25"
    return from_bilayer, [
        simulation(f"{small} chains", "small", small, length, goal=3000),
        simulation(f"{large} chains", "large", large, length),
        simulation("48 chains at an interface", "surface", 48, length),
        simulation(f"clusters, {few} dilute chains", f"dilute{few}", few, size(2, 1), clusters_only),
        simulation(f"clusters, {many} dilute chains", f"dilute{many}", many, 1, clusters_only),
        cycles("monolayersearch trial", f"monolayersearch {chains(12)} {monolayer}", trials,
               goal=2.1e6),
        cycles("bilayersearch trial", f"bilayersearch {stacked}", trials, goal=4.4e6),
        Workload("leafoffsetscan point", scan, "-lastz 14.25", f"-lastz {size(14.75, 14.375)}",
                 81 * size(4, 1), goal=3.8e6),
    ]


def step_rows(workloads):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        counts = list(pool.map(lambda w: w.instructions() if COUNTS else None, workloads))
    for workload, count in zip(workloads, counts):
        yield (workload.name, f"{count:,.0f}" if count else "",
               f"{workload.microseconds():,.2f} µs", f"{workload.goal:,.0f}" if workload.goal else "")


def scattering_rows():
    keep("frame", "mcsimulation -inputfile small/coord -resetframe 1 -cycles 0")
    options = (f"-trajectoryfile frame/trajectory -directory frame -mincycle 0 -terminuscode 1 "
               f"-Nchains {size(96, 24)} -maxq {size(3, 0.3)}")
    report = subprocess.run(
        [BUILD / "benchmarks" / "scattering_benchmark", "--benchmark_format=json", *options.split()],
        check=True, capture_output=True).stdout
    seconds = {row["name"]: row["real_time"] for row in json.loads(report)["benchmarks"]}
    direct, kernel = seconds["direct"], seconds["kernel"]
    whole = run(f"trajectoryanalysis {options}")[0]
    yield "scattering of a frame, direct sum", "", f"{direct:.2f} s", ""
    yield "scattering of a frame, kernel", "", f"{kernel:.3f} s, {direct / kernel:.0f} times faster", "50"
    yield "whole analysis of that frame", "", f"{whole:.2f} s, {whole / direct:.3f} of the sum", "0.1"


def size_rows(from_bilayer):
    count = size(17248, 336)
    nodes = count * NODES_IN_CHAIN
    huge = f"{from_bilayer} -ictype 3 {chains(count)} -xchains 14"
    attempts = cycles("", huge, size(10, 1), nodes)
    yield f"attempt, {nodes:,} nodes, from the lattice", "", f"{attempts.microseconds():.2f} µs", ""
    peak = run_aside(f"{huge} -cycles 2 -aspectfreq 2 -calccycle 1 -calcsperoutput 2 -moviecycle 2")[1]
    yield f"peak memory, {nodes:,} nodes, with frames", "", f"{peak / nodes:.0f} B a node", "1,500"
    for molarity in "2e-5", "2e-8":
        peak = run_aside(f"{from_bilayer} -ictype 5 {chains(96)} -molarity {molarity} -cycles 10")[1]
        yield f"peak memory, fragment at {molarity} mol/L", "", f"{peak / 1e6:.1f} MB", "100"


def main():
    with tempfile.TemporaryDirectory(dir=BUILD) as scratch:
        os.chdir(scratch)
        os.symlink((BUILD / "libfixed_clock.so").resolve(strict=True), CLOCK)
        from_bilayer, workloads = prepare()
        rows = [("workload", "instructions", "time or memory", "goal"),
                *step_rows(workloads), *scattering_rows(), *size_rows(from_bilayer)]
    widths = [max(map(len, column)) for column in zip(*rows)]
    rows.insert(1, ["-" * width for width in widths])
    for row in rows:
        print("|", " | ".join(map(str.ljust, row, widths)), "|")


if __name__ == "__main__":
    main()
