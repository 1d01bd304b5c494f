#!/usr/bin/env python3
"""The skin tool's --clip as someone trying the gallery types it: any case, a list of the types on a miss, and a
clip the figures lack said in one line rather than once per figure."""
import argparse
import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None


def gallery(clip):
    with tempfile.TemporaryDirectory() as folder:
        shot = os.path.join(folder, "gallery.png")
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        run = subprocess.run([PROGRAM, "--gallery", shot, "--clip", clip], capture_output=True, text=True, env=env,
                             timeout=120)
        return run.returncode, run.stderr.splitlines(), os.path.exists(shot)


class Clip(unittest.TestCase):
    def test_names_match_in_any_case(self):
        for clip in ("Running", "running", "RUNNING", "battle_ULTIMATE"):
            with self.subTest(clip=clip):
                status, lines, shot = gallery(clip)
                self.assertEqual((status, lines, shot), (0, [], True))

    def test_an_unknown_name_lists_the_known_ones(self):
        status, lines, shot = gallery("Runing")
        self.assertEqual(status, 2)
        self.assertFalse(shot)
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("Runing", lines[0])
        for known in ("Idle", "Running", "Battle_ultimate", "Monster_die"):
            self.assertIn(known, lines[0].split())

    def test_a_clip_the_figures_lack_is_one_line(self):
        status, lines, shot = gallery("monster_die")
        self.assertEqual(status, 1)
        self.assertTrue(shot)
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("Monster_die", lines[0])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    arguments, rest = parser.parse_known_args()
    PROGRAM = arguments.program
    unittest.main(argv=[sys.argv[0]] + rest)
