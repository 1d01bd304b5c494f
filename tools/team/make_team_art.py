#!/usr/bin/env python3
"""Writes the pictures of team building and the team level-up.

assets/art/team: the place a team member stands on (a stage disc on a violet plate, in two states: waiting and
chosen), the empty place's silhouette, the add and swap badges shown while a card waits for a place, the in-team
tick of a unit card, the picked-up card's glow and the experience bar's back and fill.

Run it again after changing a drawing: python3 tools/team/make_team_art.py [--out DIR] (DIR in place of assets/)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svg_art import FRAME, INK, assets_folder, shine, write_pictures, writer  # noqa: E402

CONFIRM = "#5cc94a"
NAVIGATE = "#4a8df0"
EXPERIENCE = "#b98cff"

svg = writer(__file__)


def place(base, shade, rim):
    """A rounded plate with a lit stage disc at its foot, where the unit stands."""
    return svg(200, 260, [
        f'<rect x="6" y="6" width="188" height="248" rx="30" fill="{shade}" stroke="{INK}" stroke-width="8"/>',
        f'<rect x="14" y="14" width="172" height="222" rx="24" fill="{base}"/>',
        '<path d="M14 60 Q100 30 186 60 L186 40 Q186 14 160 14 L40 14 Q14 14 14 40 Z" fill="#ffffff" '
        'opacity="0.18"/>',
        f'<ellipse cx="100" cy="206" rx="74" ry="24" fill="{rim}" stroke="{INK}" stroke-width="6"/>',
        '<ellipse cx="100" cy="200" rx="60" ry="14" fill="#ffffff" opacity="0.35"/>',
    ], slice_="40 60 40 40")


def silhouette():
    """The empty place: a faint figure with a question in its chest."""
    return svg(160, 200, [
        f'<circle cx="80" cy="52" r="32" fill="#9d8ad0" stroke="{INK}" stroke-width="6" opacity="0.8"/>',
        f'<path d="M22 196 C22 130 48 100 80 100 C112 100 138 130 138 196 Z" fill="#9d8ad0" stroke="{INK}" '
        'stroke-width="6" stroke-linejoin="round" opacity="0.8"/>',
        '<path d="M70 134 Q80 120 90 134 Q90 144 80 148 L80 156" fill="none" stroke="#ffffff" stroke-width="7" '
        'stroke-linecap="round"/>',
        '<circle cx="80" cy="170" r="4.5" fill="#ffffff"/>',
    ])


def badge(base, shade, inner):
    return svg(96, 96, [
        f'<circle cx="48" cy="50" r="42" fill="{shade}" stroke="{INK}" stroke-width="6"/>',
        f'<circle cx="48" cy="46" r="36" fill="{base}"/>',
        shine(40, 28, 18, 8, 0.45),
        inner,
    ])


def add_badge():
    return badge(CONFIRM, "#3e9a32", f'<path d="M48 26 V66 M28 46 H68" stroke="#ffffff" stroke-width="12" '
                                      f'stroke-linecap="round"/>')


def swap_badge():
    arrows = ('<path d="M28 40 H62 M52 28 L64 40 L52 52" fill="none" stroke="#ffffff" stroke-width="8" '
              'stroke-linecap="round" stroke-linejoin="round"/>'
              '<path d="M68 58 H34 M44 46 L32 58 L44 70" fill="none" stroke="#ffffff" stroke-width="8" '
              'stroke-linecap="round" stroke-linejoin="round"/>')
    return badge(NAVIGATE, "#2f66b8", arrows)


def tick():
    return svg(80, 80, [
        f'<circle cx="40" cy="42" r="34" fill="#3e9a32" stroke="{INK}" stroke-width="6"/>',
        f'<circle cx="40" cy="38" r="29" fill="{CONFIRM}"/>',
        '<path d="M24 40 L36 52 L58 28" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" '
        'stroke-linejoin="round"/>',
    ])


def glow():
    return svg(160, 200, [
        '<rect x="8" y="8" width="144" height="184" rx="30" fill="none" stroke="#ffcb3d" stroke-width="14" '
        'opacity="0.9"/>',
        '<rect x="2" y="2" width="156" height="196" rx="34" fill="none" stroke="#ffe79a" stroke-width="4" '
        'opacity="0.7"/>',
    ], slice_="44 44 44 44")


def bar(fill):
    return svg(120, 40, [
        f'<rect x="3" y="3" width="114" height="34" rx="17" fill="{fill}" stroke="{INK}" stroke-width="6"/>',
        '<rect x="14" y="9" width="92" height="7" rx="3.5" fill="#ffffff" opacity="0.35"/>',
    ], slice_="20 20 20 20")


PICTURES = {
    "team_place": place("#8a70dd", FRAME, "#ffb03d"),
    "team_place_empty": place("#b3a4e6", "#8f7dc9", "#d9cff4"),
    "team_empty": silhouette(),
    "team_add": add_badge(),
    "team_swap": swap_badge(),
    "team_tick": tick(),
    "team_picked": glow(),
    "exp_back": bar("#3d2d57"),
    "exp_fill": bar(EXPERIENCE),
    "exp_gain": bar("#e2d0ff"),
}


def main(argv):
    write_pictures(os.path.join(assets_folder(argv), "art", "team"), sorted(PICTURES.items()))


if __name__ == "__main__":
    main(sys.argv)
