#!/usr/bin/env python3
"""Checks the text sheets under assets/texts/ and prints a summary.

Each sheet is UTF-8 with LF line ends, tab-separated without quoting, and has the columns
Token | note | Ru | En, the first row being the header. The game merges every sheet into one
table keyed by token, so a token must be unique across all sheets (rows of the Quest sheet get
the "quest_" prefix first). A token is ASCII lower-case, because lookups lower-case the key.
Both languages must be filled, except for the token "empty", whose text stays empty. A text
with values takes them at its "##" placeholders in order, so both languages need the same
number of them. Currency icons are written "$soft", "$hard" ... in lower case; any other
"$word" would show up as written.

Usage: check_texts.py [TEXTS_DIR]   (default: assets/texts next to this tool's repository)
Exit status 0 when every sheet is sound, 1 otherwise.
"""

import pathlib
import re
import sys

SHEETS = (
    "Localization", "RoomType", "Offers", "Quest", "Tutorial", "SoftTutorial", "Classes", "NPC",
    "Ability", "Ability_desc", "Names", "Stats", "Items", "Boxes", "Missions", "Missions_desc",
    "ShopBoxes",
)
HEADER = ("Token", None, "Ru", "En")  # the second cell is a free label
QUEST_SHEET, QUEST_PREFIX = "Quest", "quest_"
EMPTY_TOKEN = "empty"
PLACEHOLDER = "##"
CURRENCY_MARKERS = {
    "soft", "hard", "aidkit", "builder", "prestige", "battletickets", "unique", "schoolexp",
    "food", "skillpoints",
}
TOKEN_RE = re.compile(r"^[a-z0-9_]+$")
MARKER_RE = re.compile(r"\$([A-Za-z]+)")


class Report:
    def __init__(self):
        self.errors = []

    def error(self, path, line, message):
        self.errors.append(f"{path.name}:{line}: {message}")


def check_text(report, path, line_no, token, language, text):
    if text != text.strip():
        report.error(path, line_no, f"{token}: {language} text has leading or trailing blanks")
    if any(ch in text for ch in "\r\n\v\f\u2028\u2029"):
        report.error(path, line_no, f"{token}: {language} text holds a line break")
    for marker in MARKER_RE.findall(text):
        if marker not in CURRENCY_MARKERS:
            report.error(path, line_no, f"{token}: {language} text has the unknown marker ${marker}")
    if text and text == token:
        report.error(path, line_no, f"{token}: {language} text is the token itself")


def check_sheet(report, path, seen):
    """Checks one sheet; returns (rows, filled Ru texts, filled En texts)."""
    raw = path.read_bytes()
    try:
        content = raw.decode("utf-8")
    except UnicodeDecodeError as exc:
        report.error(path, 0, f"not UTF-8 ({exc})")
        return 0, 0, 0
    if content.startswith("\ufeff"):
        report.error(path, 1, "starts with a byte order mark")
        content = content[1:]
    if "\r" in content:
        report.error(path, 0, "has CR characters (line ends must be LF)")
    if content and not content.endswith("\n"):
        report.error(path, 0, "does not end with a line feed")

    lines = content.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines:
        report.error(path, 0, "is empty (a header row is needed)")
        return 0, 0, 0

    header = lines[0].split("\t")
    if len(header) != len(HEADER) or any(
        want is not None and got != want for want, got in zip(HEADER, header)
    ):
        report.error(path, 1, f"header must be Token, a label, Ru, En; found {header}")

    rows = ru = en = 0
    for line_no, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        if len(cells) != 4:
            report.error(path, line_no, f"has {len(cells)} cells, 4 expected")
            continue
        token, _, text_ru, text_en = cells
        if not token:
            report.error(path, line_no, "has no token (the row would be skipped)")
            continue
        if token.startswith("#"):
            report.error(path, line_no, "starts with '#' (the row would be dropped as a comment)")
            continue
        if not TOKEN_RE.match(token):
            report.error(path, line_no, f"token {token!r} is not ASCII lower-case")
        key = (QUEST_PREFIX + token if path.stem == QUEST_SHEET else token).lower()
        if key in seen:
            report.error(path, line_no, f"token {key!r} already in {seen[key]}")
        else:
            seen[key] = f"{path.name}:{line_no}"
        rows += 1

        if key == EMPTY_TOKEN:
            if text_ru or text_en:
                report.error(path, line_no, "the token 'empty' must keep empty texts")
            continue
        for language, text in (("Ru", text_ru), ("En", text_en)):
            if not text:
                report.error(path, line_no, f"{key}: {language} text is missing")
            check_text(report, path, line_no, key, language, text)
        ru += bool(text_ru)
        en += bool(text_en)
        if text_ru.count(PLACEHOLDER) != text_en.count(PLACEHOLDER):
            report.error(
                path, line_no,
                f"{key}: Ru has {text_ru.count(PLACEHOLDER)} '##', En {text_en.count(PLACEHOLDER)}")
    return rows, ru, en


def main(argv):
    root = pathlib.Path(__file__).resolve().parents[2]
    texts_dir = pathlib.Path(argv[1]) if len(argv) > 1 else root / "assets" / "texts"
    if not texts_dir.is_dir():
        print(f"no texts folder at {texts_dir}", file=sys.stderr)
        return 1

    report = Report()
    seen = {}
    totals = [0, 0, 0]
    summary = []
    for path in sorted(texts_dir.iterdir()):
        if path.suffix != ".tsv":
            continue
        if path.stem not in SHEETS:
            report.error(path, 0, "is no text sheet of the game (unknown sheet name)")
            continue
        counts = check_sheet(report, path, seen)
        summary.append((path.stem, *counts))
        totals = [a + b for a, b in zip(totals, counts)]

    width = max([len(name) for name, *_ in summary] + [5])
    print(f"{'sheet':<{width}}  {'rows':>5}  {'ru':>5}  {'en':>5}")
    for name, rows, ru, en in summary:
        print(f"{name:<{width}}  {rows:>5}  {ru:>5}  {en:>5}")
    print(f"{'total':<{width}}  {totals[0]:>5}  {totals[1]:>5}  {totals[2]:>5}")

    for line in report.errors:
        print(f"error: {line}", file=sys.stderr)
    if report.errors:
        print(f"{len(report.errors)} problem(s) found", file=sys.stderr)
        return 1
    print("texts ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
