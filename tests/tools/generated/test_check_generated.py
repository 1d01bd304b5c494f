#!/usr/bin/env python3
"""The generated-content check names a committed file that was edited by hand, one that is missing and one its
generator no longer writes, and passes a faithful copy. It runs on a copy of the small icons only, which regenerate in a moment."""

import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
CHECK = os.path.join(ROOT, "tools", "check_generated.py")


def run(assets, *names):
    done = subprocess.run([sys.executable, CHECK, "--assets", assets, *names], capture_output=True, text=True)
    return done.returncode, done.stdout


def main():
    failures = []
    with tempfile.TemporaryDirectory() as work:
        assets = os.path.join(work, "assets")
        # The icon script writes the small icons and the kit's currency sprites; the kit folder holds hand-made
        # art too, so it is copied whole.
        for folder in ("icons", "kit"):
            shutil.copytree(os.path.join(ROOT, "assets", "art", folder), os.path.join(assets, "art", folder))
        code, out = run(assets, "icons")
        if code != 0:
            failures.append(f"a faithful copy failed:\n{out}")

        edited = os.path.join(assets, "art", "icons", "icon_food.svg")
        with open(edited, "a", encoding="utf-8") as f:
            f.write("<!-- touched -->\n")
        code, out = run(assets, "icons")
        if code != 1 or "assets/art/icons/icon_food.svg: differs" not in out:
            failures.append(f"a hand edit was not named ({code}):\n{out}")

        shutil.copy(os.path.join(ROOT, "assets", "art", "icons", "icon_food.svg"), edited)
        os.remove(os.path.join(assets, "art", "icons", "icon_food_small.svg"))
        code, out = run(assets, "icons")
        if code != 1 or "assets/art/icons/icon_food_small.svg: written by" not in out:
            failures.append(f"a missing file was not named ({code}):\n{out}")

        shutil.copy(os.path.join(ROOT, "assets", "art", "icons", "icon_food_small.svg"), assets + "/art/icons")
        with open(os.path.join(assets, "art", "icons", "icon_old.svg"), "w", encoding="utf-8") as f:
            f.write("<svg/>\n")
        code, out = run(assets, "icons")
        if code != 1 or "assets/art/icons/icon_old.svg: committed but no longer written" not in out:
            failures.append(f"a stale file was not named ({code}):\n{out}")

        code, out = run(assets, "nonesuch")
        if code != 2:
            failures.append(f"an unknown generator name was accepted ({code})")
    for failure in failures:
        print(failure)
    print(f"{5 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
