#!/usr/bin/env python3
"""Writes the battle field's pictures into assets/art/battle: one backdrop per campaign location (sky, skyline,
lamps and wall, "battle_backdrop_N"), its ground ("battle_ground_N", the floor the fighters stand on, seen from
above), the fighters' ground shadow, and the plain white quad the field's fader tints.

Far scenery has no outline; the wall and the lamps in front carry the plum ink, as the art direction asks.

Run it again after changing a drawing: python3 tools/battle/make_battle_art.py [--out DIR] (DIR in place of assets/)
"""

import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INK = "#2b1d3a"
W, H = 2400, 860

# Each location: its sky from top to horizon, the far and near skyline, window light, the wall's brick or board,
# the lamps' glow, and the ground's base and markings.
LOCATIONS = [
    {  # The street at dusk behind the school.
        "sky": ["#3b2f8f", "#8a4fc4", "#f07aa0", "#ffb38a"],
        "far": "#6a55b8", "near": "#4e3d99", "window": "#ffd27a",
        "wall": "#c4564a", "wall_shade": "#8e3b3f", "cap": "#f3d9b0", "glow": "#ffe7a8",
        "ground": "#6b6488", "ground_shade": "#59527a", "lines": "#d9d3f0", "lamps": True, "stars": False,
        "moon": False, "trees": False,
    },
    {  # The park at noon.
        "sky": ["#3f9be8", "#6fbdf4", "#a8dcfa", "#e3f6ff"],
        "far": "#7fb58a", "near": "#5b9a6a", "window": "#f4fbff",
        "wall": "#e0a860", "wall_shade": "#b27c40", "cap": "#fff0cf", "glow": "#ffffff",
        "ground": "#8fbf5a", "ground_shade": "#79a84a", "lines": "#f4ffe0", "lamps": False, "stars": False,
        "moon": False, "trees": True,
    },
    {  # The rooftops at night.
        "sky": ["#0d1035", "#1c2160", "#35307a", "#5a3d8f"],
        "far": "#2a2a66", "near": "#1e1d4d", "window": "#7fe3ff",
        "wall": "#4a4f8a", "wall_shade": "#353a6e", "cap": "#9aa3d8", "glow": "#b8f0ff",
        "ground": "#3d3a63", "ground_shade": "#322f55", "lines": "#8fe8ff", "lamps": True, "stars": True,
        "moon": True, "trees": False,
    },
    {  # The works at sunset.
        "sky": ["#6b2d5c", "#c2505a", "#f28a4a", "#ffd27a"],
        "far": "#8c4a5a", "near": "#6a3548", "window": "#ffef9a",
        "wall": "#8a8a9a", "wall_shade": "#66667a", "cap": "#c8c8d6", "glow": "#ffd6a0",
        "ground": "#8a7a70", "ground_shade": "#76675e", "lines": "#ffe0b0", "lamps": True, "stars": False,
        "moon": False, "trees": False, "chimneys": True,
    },
]


def sky(loc):
    stops = "".join(f'<stop offset="{i / (len(loc["sky"]) - 1):.2f}" stop-color="{c}"/>'
                    for i, c in enumerate(loc["sky"]))
    return (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>'
            f'<radialGradient id="glow"><stop offset="0" stop-color="{loc["glow"]}" stop-opacity="0.75"/>'
            f'<stop offset="1" stop-color="{loc["glow"]}" stop-opacity="0"/></radialGradient></defs>'
            f'<rect width="{W}" height="{H}" fill="url(#sky)"/>')


def stars(rng):
    out = []
    for _ in range(70):
        x, y, r = rng.uniform(0, W), rng.uniform(0, 380), rng.uniform(1.2, 3.2)
        out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#ffffff" opacity="{rng.uniform(0.4, 1):.2f}"/>')
    return "".join(out)


def moon():
    return ('<circle cx="1260" cy="150" r="70" fill="#fff6d8"/>'
            '<circle cx="1290" cy="130" r="62" fill="#1c2160" opacity="0.35"/>')


def skyline(rng, loc, base, colour, height, windows):
    out = []
    x = -20
    while x < W + 20:
        w = rng.randint(90, 190)
        h = rng.randint(height // 2, height)
        top = base - h
        if loc.get("chimneys") and rng.random() < 0.35:
            out.append(f'<rect x="{x + w * 0.6:.0f}" y="{top - 120}" width="28" height="130" fill="{colour}"/>')
        if loc.get("trees"):
            out.append(f'<ellipse cx="{x + w / 2:.0f}" cy="{top + 30}" rx="{w / 2 + 20:.0f}" ry="{h / 2:.0f}" '
                       f'fill="{colour}"/>')
        else:
            out.append(f'<rect x="{x}" y="{top}" width="{w}" height="{h + 10}" rx="8" fill="{colour}"/>')
            if windows:
                for wy in range(top + 24, base - 20, 46):
                    for wx in range(x + 18, x + w - 24, 38):
                        if rng.random() < 0.55:
                            out.append(f'<rect x="{wx}" y="{wy}" width="16" height="22" rx="3" '
                                       f'fill="{loc["window"]}" opacity="0.9"/>')
        x += w + rng.randint(-10, 20)
    return "".join(out)


def wall(loc):
    top, bottom = 600, 720
    out = [f'<rect x="-10" y="{top}" width="{W + 20}" height="{bottom - top}" fill="{loc["wall"]}" '
           f'stroke="{INK}" stroke-width="6"/>',
           f'<rect x="-10" y="{bottom - 24}" width="{W + 20}" height="24" fill="{loc["wall_shade"]}"/>']
    for row, y in enumerate(range(top + 26, bottom - 24, 30)):
        offset = 0 if row % 2 == 0 else 40
        out.append(f'<line x1="0" y1="{y}" x2="{W}" y2="{y}" stroke="{loc["wall_shade"]}" stroke-width="4"/>')
        for x in range(offset, W, 80):
            out.append(f'<line x1="{x}" y1="{y - 30}" x2="{x}" y2="{y}" stroke="{loc["wall_shade"]}" '
                       f'stroke-width="4"/>')
    out.append(f'<rect x="-10" y="{top - 22}" width="{W + 20}" height="26" rx="8" fill="{loc["cap"]}" '
               f'stroke="{INK}" stroke-width="6"/>')
    out.append(f'<rect x="-10" y="{top - 22}" width="{W + 20}" height="8" fill="#ffffff" opacity="0.45"/>')
    return "".join(out)


def lamp(x, loc):
    # The head stands low enough to show whole, glow and all, under the top of the shortest screen the camera frames.
    return (f'<circle cx="{x}" cy="410" r="150" fill="url(#glow)"/>'
            f'<rect x="{x - 9}" y="420" width="18" height="300" rx="8" fill="#3b3566" stroke="{INK}" stroke-width="6"/>'
            f'<rect x="{x - 30}" y="380" width="60" height="56" rx="14" fill="{loc["glow"]}" stroke="{INK}" '
            f'stroke-width="6"/>'
            f'<rect x="{x - 20}" y="388" width="18" height="14" rx="5" fill="#ffffff" opacity="0.8"/>')


def backdrop(index, loc):
    rng = random.Random(100 + index)
    parts = [sky(loc)]
    if loc["stars"]:
        parts.append(stars(rng))
    if loc["moon"]:
        parts.append(moon())
    parts.append(skyline(rng, loc, 600, loc["far"], 300, False))
    parts.append(skyline(rng, loc, 600, loc["near"], 220, True))
    parts.append(wall(loc))
    if loc["lamps"]:
        # Near either edge of a 16:9 screen, as the reference stage has them; a wider one shows more beyond.
        parts.append(lamp(W // 2 - 660, loc) + lamp(W // 2 + 660, loc))
    # The ground's far edge, so the backdrop meets the floor without a seam.
    parts.append(f'<rect x="-10" y="718" width="{W + 20}" height="{H - 718}" fill="{loc["ground"]}"/>')
    # Drawn on a wide canvas and baked at three quarters of it, so the picture fits one atlas sheet.
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * 3 // 4}" height="{H * 3 // 4}" viewBox="0 0 {W} {H}" '
            f'data-pivot="0.5 0">\n  <!-- Location {index}: the battle\'s backdrop, written by '
            f'tools/battle/make_battle_art.py. -->\n  ' + "".join(parts) + "\n</svg>\n")


def ground(index, loc):
    # Seen from above: the floor of the field, its court markings where the sides meet.
    w, h = 1600, 560
    parts = [f'<rect width="{w}" height="{h}" fill="{loc["ground"]}"/>']
    rng = random.Random(200 + index)
    for _ in range(40):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        parts.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rng.uniform(20, 60):.0f}" ry="{rng.uniform(6, 18):.0f}" '
                     f'fill="{loc["ground_shade"]}" opacity="0.6"/>')
    parts.append(f'<rect x="0" y="0" width="{w}" height="26" fill="{loc["ground_shade"]}"/>')
    parts.append(f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="300" ry="200" fill="none" stroke="{loc["lines"]}" '
                 f'stroke-width="10" opacity="0.55"/>')
    parts.append(f'<line x1="{w / 2}" y1="40" x2="{w / 2}" y2="{h}" stroke="{loc["lines"]}" stroke-width="10" '
                 f'opacity="0.55"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <!-- Location {index}: the floor of the field, written by tools/battle/make_battle_art.py. -->\n  '
            + "".join(parts) + "\n</svg>\n")


SHADOW = ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="40" viewBox="0 0 128 40">\n'
          '  <!-- A fighter\'s ground shadow, written by tools/battle/make_battle_art.py. -->\n'
          '  <ellipse cx="64" cy="20" rx="62" ry="18" fill="#2b1d3a" opacity="0.38"/>\n</svg>\n')

FADER = ('<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">\n'
         '  <!-- The plain quad the field\'s fader tints, written by tools/battle/make_battle_art.py. -->\n'
         '  <rect width="8" height="8" fill="#ffffff"/>\n</svg>\n')


def main(argv):
    out_root = os.path.join(ROOT, "assets")
    if "--out" in argv:
        out_root = argv[argv.index("--out") + 1]
    folder = os.path.join(out_root, "art", "battle")
    os.makedirs(folder, exist_ok=True)
    files = {"battle_shadow.svg": SHADOW, "battle_fader.svg": FADER}
    for index, loc in enumerate(LOCATIONS):
        files[f"battle_backdrop_{index}.svg"] = backdrop(index, loc)
        files[f"battle_ground_{index}.svg"] = ground(index, loc)
    for name, text in files.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as handle:
            handle.write(text)


if __name__ == "__main__":
    main(sys.argv[1:])
