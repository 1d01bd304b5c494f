#!/usr/bin/env python3
"""Starts and quits the game through the driver again and again in one data folder, killing it (SIGKILL) at a
random moment of most runs, saves in flight included, and checks after every run that the preferences file is
whole and that the last good school is still there.

    kill_cycles.py --program build/release/bin/varnhold-drive [--cycles 200] [--seed 1]

Exits 0 when every run left the data whole, 1 at the first run that did not (with what was wrong).
"""

import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

SCHOOL_MEMBERS = ["AdditionalInfo", "Building", "Units", "Data", "DateTimeStr"]


def school_problem(text):
    """What is wrong with a saved school's text, or None when it is a whole school."""
    try:
        school = json.loads(text)
    except ValueError as error:
        return f"the school does not parse: {error}"
    if not isinstance(school, dict) or list(school.keys()) != SCHOOL_MEMBERS:
        return f"the school's members are {list(school) if isinstance(school, dict) else type(school).__name__}"
    for member in ("Building", "Units", "Data"):
        values = school[member]
        if not isinstance(values, list) or not all(isinstance(v, int) and 0 <= v <= 255 for v in values):
            return f"the school's {member} is not a list of bytes"
    if not school["Data"]:
        return "the school has no player data"
    return None


def read_prefs(folder):
    """The preferences as key to text, None when there is no file yet; raises ValueError when damaged."""
    path = os.path.join(folder, "prefs.json")
    if not os.path.exists(path):
        return None
    with open(path, "rb") as handle:
        raw = handle.read()
    prefs = json.loads(raw.decode("utf-8"))
    if not isinstance(prefs, dict) or not all(isinstance(v, str) for v in prefs.values()):
        raise ValueError("the preferences are not an object of key to text")
    return prefs


def run_once(program, folder, kill_after, arguments):
    """One start and quit; killed after `kill_after` seconds when that is not None. Whether it was killed."""
    script = "step 0.5\nlook\n"
    process = subprocess.Popen(
        [program, "--data-dir", folder] + arguments,
        stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        env=dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy"))
    process.stdin.write(script.encode())
    process.stdin.close()
    if kill_after is None:
        process.wait()
        if process.returncode != 0:
            raise RuntimeError(f"a clean run ended with {process.returncode}")
        return False
    try:
        process.wait(timeout=kill_after)
        return False
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        process.wait()
        return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the driver program")
    parser.add_argument("--cycles", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    chance = random.Random(options.seed)

    with tempfile.TemporaryDirectory(prefix="varnhold-kills-") as root:
        folder = os.path.join(root, "data")
        os.makedirs(folder)
        # A clean first run: the school exists from here on, and the run's length bounds the kill moments.
        started = time.monotonic()
        run_once(options.program, folder, None, ["--switch", "SKIP_TUTORIAL"])
        length = time.monotonic() - started
        first = read_prefs(folder)
        if not first or school_problem(first.get("meta", "")):
            print("the first clean run left no whole school", file=sys.stderr)
            return 1
        kills = 0
        for cycle in range(1, options.cycles + 1):
            # Most runs are killed somewhere between launch and a little past a clean run's end; some end cleanly.
            kill_after = None if chance.random() < 0.1 else chance.uniform(0.0, length * 1.1)
            kills += run_once(options.program, folder, kill_after, ["--switch", "SKIP_TUTORIAL"])
            try:
                prefs = read_prefs(folder)
            except ValueError as error:
                print(f"cycle {cycle}: prefs.json is damaged: {error}", file=sys.stderr)
                return 1
            damaged = [name for name in os.listdir(folder) if ".damaged-" in name]
            if damaged:
                print(f"cycle {cycle}: the preferences were found unreadable and moved aside: {damaged}",
                      file=sys.stderr)
                return 1
            if prefs is None or "meta" not in prefs:
                print(f"cycle {cycle}: the school is gone", file=sys.stderr)
                return 1
            problem = school_problem(prefs["meta"])
            if problem:
                print(f"cycle {cycle}: {problem}", file=sys.stderr)
                return 1
            if "meta_reset_backup" in prefs:
                # Only a save that failed to read is reset: the school was taken for damaged and started over.
                print(f"cycle {cycle}: the school was reset", file=sys.stderr)
                return 1
        print(f"{options.cycles} cycles, {kills} killed, a clean run {length:.2f} s: the data stayed whole")
    return 0


if __name__ == "__main__":
    sys.exit(main())
