#!/usr/bin/env python3
"""Tries the programs with absurd options and with sudden death:  stress.py BUILD_DIRECTORY

Every option found in the sources is given each of VALUES in every program and every start. Then each
is run on a full disk, and a simulation is killed at random moments while it writes.
Prints what went wrong, and a count.
"""

import os
import random
import re
import subprocess
import sys
import tempfile
import time
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PROGRAMS = Path(sys.argv[1]).resolve() / "bin"
VALUES = "0 -1 1e300 1e99 -1e99 1e-300 2147483647 99999999999999999999 nan word".split()
NOT_NUMERIC = {"-base", "-directory", "-inputfile", "-outputfile", "-trajectoryfile", "-chemistry"}
# Sound requests for more work than anyone would wait for.
MERELY_LONG = {(option, "2147483647") for option in ("-cycles", "-lastx", "-lasty", "-lastz")}

MONOLAYER = "-inputfile ../data/monolayer.config"
BILAYER = "-inputfile ../data/bilayer.config"
CHAINS = "-chemistry 1 0 24 16 1 2 3 -terminuscode 1"
EVERY_CYCLE = "-calccycle 1 -calcsperoutput 1 -moviecycle 1"
SIMULATE = (f"mcsimulation {CHAINS} {EVERY_CYCLE} -cycles 2 -aspectfreq 2 -pulling 1 "
            "-wholepolymertranslatefreq 0.3 -wholepolymerrotatefreq 0.3 -wholebilayertranslatefreq 1")
ANALYSE = ("trajectoryanalysis -trajectoryfile ../sheet/trajectory -directory . -Nchains 24 "
           "-chainlength 16 -terminuscode 1 -mincycle 0 -maxq 0.3 -doallatomxyz 1")
COMMANDS = [
    f"monolayersearch {CHAINS} -cycles 20",
    f"monolayersearch {CHAINS} -cycles 20 {MONOLAYER}",
    f"bilayersearch {CHAINS} -cycles 20 -leafspacing 15 {MONOLAYER}",
    f"leafoffsetscan {CHAINS} {MONOLAYER} -outputfile scan -firstz 14 -lastz 14.5 -zspace 0.5 "
    "-xspace 2 -yspace 2",
    ANALYSE,
    f"{SIMULATE} -inputfile ../sheet/coord -shiftbilayergapfreq 1 -pressuretype 7",
    f"{SIMULATE} -ictype 1 -density 1e-4 -dovmmc 1",
    f"{SIMULATE} -ictype 2 -interface 1 {MONOLAYER} -pressuretype 6",
    f"{SIMULATE} -ictype 3 {BILAYER}",
    f"{SIMULATE} -ictype 4 -inputfile ../chain/coord -Nchains 3",
    f"{SIMULATE} -ictype 4 -interface 1 {MONOLAYER}",
    f"{SIMULATE} -ictype 5 {BILAYER}",
    f"{SIMULATE} -ictype 6",
    f"{SIMULATE} -ictype 6 -interface 1 -density 1e-5",
    f"{SIMULATE} -ictype 7 -inputfile ../sheet/coord",
    f"{SIMULATE} -ictype 7 -interface 1 -inputfile ../chain/coord -width 70 -dovmmc 1",
]


def start(command, directory, wrapper=()):
    program, *options = command.split()
    return subprocess.Popen([*wrapper, PROGRAMS / program, "-base", ".", *options], cwd=directory,
                            text=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)


def outcome_of(command, directory):
    """'ran' or 'refused', or else what went wrong."""
    process = start(command, directory)
    try:
        output = process.communicate(timeout=60)[0]
    except subprocess.TimeoutExpired:
        process.kill()
        return "no end"
    if process.returncode not in (0, 1) or (process.returncode == 1 and not output):
        return f"status {process.returncode}"
    for path in Path(directory).iterdir():
        if b"nan" in path.read_bytes():
            return f"NaN in {path.name}"
    return "refused" if process.returncode else "ran"


def options_of(program):
    folders = [program] if program == "trajectoryanalysis" else [program, "common"]
    text = "".join(path.read_text() for folder in folders
                   for path in (ROOT / "programs" / folder).rglob("*.cpp"))
    names = set(re.findall(r'"(-[A-Za-z]+)"', text)) - NOT_NUMERIC - {"-first", "-last"}
    if program == "leafoffsetscan":
        names |= {form.format(axis) for form in ("-first{}", "-last{}", "-{}space") for axis in "xyz"}
    return sorted(names)


def try_aside(command):
    with tempfile.TemporaryDirectory(dir=".") as aside:
        return outcome_of(command, aside), command


def sweep():
    commands = [f"{command} {option} {value}" for command in COMMANDS
                for option in options_of(command.split()[0]) for value in VALUES
                if (option, value) not in MERELY_LONG]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for command, (outcome, _) in zip(COMMANDS, pool.map(try_aside, COMMANDS)):
            yield "ran" if outcome == "ran" else f"{outcome} as it stands", command
        yield from pool.map(try_aside, commands)


def kills(count=100):
    """Each run goes on from the restart file that the last one was killed over."""
    resume = f"mcsimulation -inputfile coord {EVERY_CYCLE}"
    moments = random.Random(1)
    for _ in range(count):
        process = start(f"{resume} -cycles 1000000", "sheet")
        time.sleep(moments.uniform(0.01, 0.1))
        was_running = process.poll() is None
        process.kill()
        process.communicate()
        after = start(f"{resume} -cycles 1", "sheet")
        output = after.communicate()[0]
        yield "continued after a kill" if was_running and after.returncode == 0 else "lost", output
    analysis = start(f"{ANALYSE} -doallatomxyz 0 -dobackbone 0", "sheet")
    output = analysis.communicate()[0]
    yield "ran" if analysis.returncode == 0 else "trajectory damaged by the kills", output


def full_disk():
    """No file may grow, which to a program is what a full disk is."""
    no_room = ("sh", "-c", 'trap "" XFSZ; ulimit -f 0; exec "$@"', "sh")
    restart = Path("sheet/coord").read_bytes()
    os.mkdir("full")
    for command in *COMMANDS, "mcsimulation -inputfile ../sheet/coord -cycles 1":
        Path("full/coord").write_bytes(restart)
        process = start(command, "full", no_room)
        reported = "cannot write" in process.communicate()[0] and process.returncode == 1
        intact = Path("full/coord").read_bytes() == restart
        yield "reported a full disk" if reported and intact else "missed a full disk", command


def main():
    with tempfile.TemporaryDirectory() as scratch:
        os.chdir(scratch)
        os.symlink(ROOT / "tests" / "data", "data")  # commands are split at spaces
        for name, options in ("sheet", f"-ictype 3 {BILAYER}"), \
                ("chain", "-ictype 1 -density 1e-4 -chemistry 1 0 1 16 1 2 3"):
            os.mkdir(name)
            start(f"{SIMULATE} {options}", name).communicate()
        results = [*sweep(), *full_disk(), *kills()]
    good = "ran", "refused", "reported a full disk", "continued after a kill"
    for outcome, detail in results:
        if outcome not in good:
            print(f"{outcome}: {detail}")
    print(dict(Counter(outcome for outcome, _ in results)))
    sys.exit(any(outcome not in good for outcome, _ in results))


if __name__ == "__main__":
    main()
