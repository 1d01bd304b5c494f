#!/usr/bin/env python3
"""The text sheet checker accepts sound sheets and names every kind of fault it guards against."""

import contextlib
import importlib.util
import io
import pathlib
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
_spec = importlib.util.spec_from_file_location("check_texts", ROOT / "tools/texts/check_texts.py")
check_texts = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check_texts)

HEADER = "Token\tNote\tRu\tEn\n"
SOUND = HEADER + "empty\tstays empty\t\t\nyes\tbutton\tДа\tYes\nlvl_needed\t## = level\tНужен ## ур.\tNeeds lvl ##\n"


def run_checker(sheets):
    """Writes the sheets ({file name: bytes or text}) to a folder and runs the checker on it."""
    with tempfile.TemporaryDirectory() as folder:
        for name, content in sheets.items():
            data = content if isinstance(content, bytes) else content.encode("utf-8")
            (pathlib.Path(folder) / name).write_bytes(data)
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            status = check_texts.main(["check_texts.py", folder])
        return status, out.getvalue(), err.getvalue()


class CheckTextsTest(unittest.TestCase):
    def test_sound_sheets_pass_and_are_counted(self):
        status, out, err = run_checker({"Localization.tsv": SOUND, "Quest.tsv": HEADER + "yes\tq\tА\tB\n"})
        self.assertEqual(status, 0, err)
        self.assertRegex(out, r"Localization\s+3\s+2\s+2")
        self.assertRegex(out, r"total\s+4\s+3\s+3")

    def test_each_fault_is_reported(self):
        cases = {
            "3 cells": HEADER + "yes\tbutton\tДа\n",
            "has no token": HEADER + "\tbutton\tДа\tYes\n",
            "comment": HEADER + "#yes\tbutton\tДа\tYes\n",
            "not ASCII lower-case": HEADER + "Yes\tbutton\tДа\tYes\n",
            "already in": HEADER + "yes\ta\tДа\tYes\nyes\tb\tАга\tYep\n",
            "En text is missing": HEADER + "yes\tbutton\tДа\t\n",
            "Ru has 1 '##', En 0": HEADER + "lvl\ta\tУр. ##\tLevel\n",
            "must keep empty texts": HEADER + "empty\ta\tпусто\tempty text\n",
            "unknown marker $Hard": HEADER + "pay\ta\tОплата $Hard\tPay $hard\n",
            "token itself": HEADER + "info\tbutton\tИнфо\tinfo\n",
            "leading or trailing blanks": HEADER + "yes\tbutton\tДа \tYes\n",
            "CR characters": HEADER.replace("\n", "\r\n") + "yes\tbutton\tДа\tYes\r\n",
            "header must be": "Key\tNote\tRu\tEn\nyes\tbutton\tДа\tYes\n",
            "does not end with a line feed": HEADER + "yes\tbutton\tДа\tYes",
            "not UTF-8": (HEADER + "yes\tbutton\t").encode() + "Да".encode("cp1251") + b"\tYes\n",
        }
        for expected, sheet in cases.items():
            with self.subTest(expected):
                status, _, err = run_checker({"Localization.tsv": sheet})
                self.assertEqual(status, 1)
                self.assertIn(expected, err)

    def test_tokens_are_unique_across_sheets_with_the_quest_prefix(self):
        sheets = {
            "Localization.tsv": HEADER + "quest_buildroom\ta\tПостройте\tBuild\n",
            "Quest.tsv": HEADER + "buildroom\ta\tПостройте комнату\tBuild a room\n",
        }
        status, _, err = run_checker(sheets)
        self.assertEqual(status, 1)
        self.assertIn("token 'quest_buildroom' already in Localization.tsv:2", err)

    def test_unknown_sheet_is_reported(self):
        status, _, err = run_checker({"Localisation.tsv": SOUND})
        self.assertEqual(status, 1)
        self.assertIn("unknown sheet name", err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
