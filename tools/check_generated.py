#!/usr/bin/env python3
"""Reruns every content generator into a temporary folder and compares what it writes with what is committed.

The sheets, texts, cast, icons, room pictures and sounds under assets/ are the output of the scripts under tools/;
a hand edit of one of them, or a script changed without rerunning it, shows up here as a difference. Each
generator takes `--out DIR` and writes under DIR the files it writes under assets/ by default. A folder that a
generator owns whole may hold nothing it did not write, so a file left behind by a renamed look is found too.

Usage: check_generated.py [--assets DIR] [NAME...]   (names from the table below; all of them by default;
`--assets` compares with another copy of the assets folder)
Exit status 0 when everything matches, 1 otherwise; each differing file is named on its own line.
"""

import fnmatch
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

# name, script, folders (under assets/, shell patterns allowed) that hold only the script's output, and the files
# in those folders that are written by hand.
GENERATORS = [
    ("sheets", "tools/balance/make_sheets.py", [], []),
    ("cast", "tools/figures/cast.py", ["art/cast_*", "art/portraits", "templates/units", "figures"],
     ["figures/notification_bubble.animator.xml", "figures/pip.figure.xml", "figures/unit_bubble.animator.xml",
      "figures/out_of_screen_pointer.animator.xml", "figures/pulsing_mark.animator.xml",
      "figures/upgrade_button.animator.xml"]),
    ("icons", "tools/icons/make_small_icons.py", ["art/icons"], []),
    ("rooms", "tools/rooms/make_room_screenshots.py", ["art/rooms_screenshots"], []),
    ("room_templates", "tools/rooms/make_room_templates.py", ["templates/rooms"], []),
    ("bubbles", "tools/icons/make_bubble_art.py", ["art/bubbles", "art/cards"], []),
    ("items", "tools/icons/make_item_art.py", ["art/items"], []),
    ("unit_window", "tools/icons/make_unit_window_art.py", ["art/unit_window"], []),
    ("sounds", "tools/sounds/make_sounds.py", ["sounds"], []),
    ("battle_effects", "tools/effects/make_battle_effects.py", ["effects/battle", "art/effects/battle"], []),
    ("battle_art", "tools/battle/make_battle_art.py", ["art/battle"], []),
    ("battle_effect_templates", "tools/battle/make_effect_templates.py", ["templates/battle/fx"], []),
    ("team_art", "tools/team/make_team_art.py", ["art/team"], []),
]


def written_files(folder):
    found = set()
    for parent, _, files in os.walk(folder):
        for name in files:
            found.add(os.path.relpath(os.path.join(parent, name), folder).replace(os.sep, "/"))
    return found


def owned_files(patterns, by_hand):
    """The committed files in the folders a generator owns whole, as paths under assets/."""
    found = set()
    for pattern in patterns:
        head, tail = os.path.split(pattern)
        parent = os.path.join(ASSETS, head)
        if not os.path.isdir(parent):
            continue
        for entry in sorted(os.listdir(parent)):
            folder = os.path.join(parent, entry)
            if fnmatch.fnmatchcase(entry, tail) and os.path.isdir(folder):
                found |= {f"{head}/{entry}/{f}".lstrip("/") for f in written_files(folder)}
    return found - set(by_hand)


def same_bytes(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def check(name, script, owned, by_hand, out):
    """Runs one generator into `out`; returns the problems found, one line each."""
    run = subprocess.run([sys.executable, os.path.join(ROOT, script), "--out", out], cwd=ROOT,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        return [f"{name}: {script} failed ({run.returncode}): {run.stderr.strip()}"]
    problems = []
    written = written_files(out)
    if not written:
        problems.append(f"{name}: {script} wrote nothing under {out}")
    for path in sorted(written):
        committed = os.path.join(ASSETS, path)
        if not os.path.isfile(committed):
            problems.append(f"assets/{path}: written by {script} but not committed")
        elif not same_bytes(committed, os.path.join(out, path)):
            problems.append(f"assets/{path}: differs from what {script} writes")
    for path in sorted(owned_files(owned, by_hand) - written):
        problems.append(f"assets/{path}: committed but no longer written by {script}")
    return problems


def main(argv):
    global ASSETS
    args = argv[1:]
    if "--assets" in args:
        at = args.index("--assets")
        ASSETS = os.path.abspath(args[at + 1])
        del args[at:at + 2]
    wanted = set(args)
    unknown = wanted - {g[0] for g in GENERATORS}
    if unknown:
        print(f"unknown generator {', '.join(sorted(unknown))}; known: {', '.join(g[0] for g in GENERATORS)}")
        return 2
    problems = []
    checked = 0
    with tempfile.TemporaryDirectory(prefix="generated-") as work:
        for name, script, owned, by_hand in GENERATORS:
            if wanted and name not in wanted:
                continue
            found = check(name, script, owned, by_hand, os.path.join(work, name))
            print(f"{name}: {'ok' if not found else f'{len(found)} difference(s)'}")
            problems += found
            checked += 1
    for line in problems:
        print(line)
    if problems:
        print("Rerun the generator named above and commit its output, or move the hand edit into the generator.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
