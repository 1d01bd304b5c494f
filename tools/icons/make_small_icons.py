#!/usr/bin/env python3
"""Writes the small icons of the room and unit panels into assets/art/icons: one 64 px picture per icon
("icon_food") and its small variant for tight rows ("icon_food_small", 32 px). The small variant is the same
drawing with heavier outlines and without the fine detail that would blur at that size.

It also writes the currencies' inline sprites that texts show for "$food", "$aidkit" and the rest into the kit's
folder (assets/art/kit/food.svg), drawn as the kit's own coin and gem are: the picture a text sets among its letters.

Run it again after changing a drawing: python3 tools/icons/make_small_icons.py [--out DIR] (DIR in place of assets/)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svg_art import INK, assets_folder, shine, write_pictures, writer  # noqa: E402

svg = writer(__file__)


def stroke(small):
    return 6 if small else 4


def coin(cx, cy, r, small, star=True):
    w = stroke(small)
    parts = [
        f'<circle cx="{cx}" cy="{cy}" r="{r + w / 2}" fill="{INK}"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{r - w / 2}" fill="#e09a2a"/>',
        f'<circle cx="{cx}" cy="{cy - 2}" r="{r - w / 2}" fill="#ffcb3d"/>',
    ]
    if star and not small:
        parts.append(f'<circle cx="{cx}" cy="{cy - 2}" r="{r * 0.62:.1f}" fill="#f0ae2c"/>')
    return parts


def soft(small):
    parts = coin(32, 32, 28, small)
    if not small:
        parts.append('<path d="M32 17 L35.8 25.6 L45 26.4 L38 32.6 L40.2 41.6 L32 36.8 L23.8 41.6 L26 32.6 L19 26.4 '
                     'L28.2 25.6 Z" fill="#ffe07a" stroke="#b8652c" stroke-width="2" stroke-linejoin="round"/>')
    else:
        parts.append('<path d="M32 19 L36 28 L45 28.5 L38 35 L40.5 44 L32 39 L23.5 44 L26 35 L19 28.5 L28 28 Z" '
                     'fill="#ffe07a"/>')
    return parts


def soft_storage(small):
    w = stroke(small)
    parts = []
    # Coins heaped over the rim of a strongbox.
    parts += coin(22, 20, 12, small, star=False)
    parts += coin(42, 18, 12, small, star=False)
    parts += [
        f'<rect x="6" y="26" width="52" height="32" rx="6" fill="#8f5a3a" stroke="{INK}" stroke-width="{w}"/>',
        f'<rect x="6" y="26" width="52" height="12" rx="5" fill="#b97a4a" stroke="{INK}" stroke-width="{w}"/>',
        f'<rect x="27" y="34" width="10" height="12" rx="2" fill="#ffcb3d" stroke="{INK}" stroke-width="{w * 0.75}"/>',
    ]
    if not small:
        parts.append('<rect x="12" y="44" width="40" height="4" rx="2" fill="#6f4029" opacity="0.6"/>')
        parts.append(shine(18, 30, 6, 2.5))
    return parts


def person(cx, top, scale, fill, shade, small):
    w = stroke(small)
    r = 9 * scale
    body = (f'M{cx - 16 * scale:.1f} {top + 40 * scale:.1f} Q{cx - 16 * scale:.1f} {top + 20 * scale:.1f} '
            f'{cx:.1f} {top + 20 * scale:.1f} Q{cx + 16 * scale:.1f} {top + 20 * scale:.1f} '
            f'{cx + 16 * scale:.1f} {top + 40 * scale:.1f} Z')
    parts = [
        f'<path d="{body}" fill="{fill}" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"/>',
        f'<circle cx="{cx}" cy="{top + r:.1f}" r="{r:.1f}" fill="#ffd8b0" stroke="{INK}" stroke-width="{w}"/>',
    ]
    if not small:
        parts.append(f'<path d="M{cx - 12 * scale:.1f} {top + 36 * scale:.1f} H{cx + 12 * scale:.1f}" '
                     f'stroke="{shade}" stroke-width="4" stroke-linecap="round"/>')
    return parts


def population(small):
    return (person(42, 8, 0.95, "#9b7be8", "#7a5cc9", small) + person(24, 14, 1.05, "#5aa0f0", "#3f7fd0", small))


def ticket(small):
    w = stroke(small)
    body = "M8 18 H56 V27 A5 5 0 0 0 56 37 V46 H8 V37 A5 5 0 0 0 8 27 Z"
    parts = [
        f'<g transform="rotate(-12 32 32)">',
        f'<path d="{body}" fill="#ef4f5f" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"/>',
        f'<path d="{star_path(27, 32, 11 if small else 9.5, 5 if small else 4.2)}" fill="#ffe07a" '
        f'stroke="{INK}" stroke-width="{w * 0.5}" stroke-linejoin="round"/>',
    ]
    if not small:
        parts.append('<path d="M44 22 V42" stroke="#ffffff" stroke-width="2.5" stroke-dasharray="3 3" opacity="0.7"/>')
        parts.append('<rect x="10" y="20" width="44" height="5" rx="2.5" fill="#ffffff" opacity="0.35"/>')
    parts.append("</g>")
    return parts


def burger(cx, cy, s, small):
    w = stroke(small)
    parts = [
        # the bottom bun, the patty, the lettuce, the top bun with sesame
        f'<path d="M{cx - 22 * s} {cy + 10 * s} H{cx + 22 * s} V{cy + 14 * s} Q{cx + 22 * s} {cy + 22 * s} '
        f'{cx + 14 * s} {cy + 22 * s} H{cx - 14 * s} Q{cx - 22 * s} {cy + 22 * s} {cx - 22 * s} {cy + 14 * s} Z" '
        f'fill="#f0ae2c" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"/>',
        f'<rect x="{cx - 24 * s}" y="{cy + 1 * s}" width="{48 * s}" height="{10 * s}" rx="{5 * s}" fill="#8f4a2e" '
        f'stroke="{INK}" stroke-width="{w}"/>',
        f'<path d="M{cx - 24 * s} {cy} Q{cx - 16 * s} {cy + 6 * s} {cx - 8 * s} {cy} Q{cx} {cy + 6 * s} {cx + 8 * s} '
        f'{cy} Q{cx + 16 * s} {cy + 6 * s} {cx + 24 * s} {cy}" fill="none" stroke="#6cc04a" stroke-width="{5 * s}" '
        f'stroke-linecap="round"/>',
        f'<path d="M{cx - 23 * s} {cy - 2 * s} Q{cx - 23 * s} {cy - 24 * s} {cx} {cy - 24 * s} Q{cx + 23 * s} '
        f'{cy - 24 * s} {cx + 23 * s} {cy - 2 * s} Z" fill="#ffb347" stroke="{INK}" stroke-width="{w}" '
        f'stroke-linejoin="round"/>',
    ]
    if not small:
        for x, y in ((-10, -14), (0, -18), (10, -13), (-2, -9)):
            parts.append(f'<ellipse cx="{cx + x * s}" cy="{cy + y * s}" rx="{2.2 * s}" ry="{1.3 * s}" fill="#fff4d6"/>')
        parts.append(shine(cx - 10 * s, cy - 17 * s, 5 * s, 2.5 * s))
    return parts


def food(small):
    return burger(32, 34, 1.0, small)


def food_storage(small):
    w = stroke(small)
    parts = burger(32, 18, 0.55, small)
    parts += [
        f'<rect x="8" y="30" width="48" height="28" rx="4" fill="#c98a55" stroke="{INK}" stroke-width="{w}"/>',
        f'<path d="M8 44 H56" stroke="{INK}" stroke-width="{w * 0.75}"/>',
    ]
    if not small:
        parts += ['<path d="M14 36 L50 52 M14 52 L50 36" stroke="#8f5a3a" stroke-width="3" opacity="0.7"/>',
                  shine(18, 34, 6, 2)]
    return parts


def food_training(small):
    w = stroke(small)
    parts = [
        f'<rect x="16" y="40" width="32" height="16" rx="3" fill="#f3ecff" stroke="{INK}" stroke-width="{w}"/>',
        f'<path d="M16 42 Q6 40 8 28 Q10 16 22 19 Q24 6 32 6 Q40 6 42 19 Q54 16 56 28 Q58 40 48 42 Z" '
        f'fill="#ffffff" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"/>',
    ]
    if not small:
        parts += ['<path d="M26 44 V54 M32 44 V54 M38 44 V54" stroke="#c9bde6" stroke-width="2.5"/>',
                  '<path d="M18 36 Q22 28 20 24" fill="none" stroke="#d8d0ec" stroke-width="3" stroke-linecap="round"/>']
    return parts


def power(small):
    w = stroke(small)
    parts = [
        f'<path d="M36 4 L12 36 H30 L24 60 L52 24 H34 Z" fill="#ffcb3d" stroke="{INK}" stroke-width="{w}" '
        f'stroke-linejoin="round"/>',
    ]
    if not small:
        parts.append('<path d="M33 12 L19 32 H27" fill="none" stroke="#fff1a8" stroke-width="3" '
                     'stroke-linecap="round" stroke-linejoin="round"/>')
    return parts


def attack(small):
    w = stroke(small)
    blade = "M48 6 H58 V16 L26 48 L16 38 Z"
    parts = [
        f'<path d="{blade}" fill="#dfe6f2" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"/>',
        f'<path d="M10 34 L30 54" stroke="{INK}" stroke-width="{w + 7}" stroke-linecap="round"/>',
        f'<path d="M10 34 L30 54" stroke="#ffcb3d" stroke-width="7" stroke-linecap="round"/>',
        f'<path d="M18 46 L8 56" stroke="{INK}" stroke-width="{w + 6}" stroke-linecap="round"/>',
        f'<path d="M18 46 L8 56" stroke="#8f5a3a" stroke-width="6" stroke-linecap="round"/>',
    ]
    if not small:
        parts.append('<path d="M52 12 L26 38" stroke="#ffffff" stroke-width="2.5" opacity="0.8"/>')
    return parts


def health(small):
    w = stroke(small)
    heart = "M32 56 C14 44 4 34 4 22 C4 12 12 6 20 6 C26 6 30 10 32 14 C34 10 38 6 44 6 C52 6 60 12 60 22 C60 34 50 44 32 56 Z"
    parts = [f'<path d="{heart}" fill="#ef4f5f" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"/>']
    if not small:
        parts += ['<path d="M32 50 C18 40 10 32 10 24 C20 34 28 38 32 40 C36 38 44 34 54 24 C54 32 46 40 32 50 Z" '
                  'fill="#c93a4a" opacity="0.6"/>', shine(18, 16, 6, 3.5)]
    return parts


def time_icon(small):
    w = stroke(small)
    parts = [
        f'<rect x="27" y="2" width="10" height="8" rx="2" fill="#9b7be8" stroke="{INK}" stroke-width="{w * 0.8}"/>',
        f'<circle cx="32" cy="36" r="24" fill="#ffffff" stroke="{INK}" stroke-width="{w}"/>',
        f'<circle cx="32" cy="36" r="{24 - w / 2 - 3}" fill="#e8f3ff"/>',
        f'<path d="M32 36 V22 M32 36 L42 42" stroke="{INK}" stroke-width="{w}" stroke-linecap="round"/>',
        f'<circle cx="32" cy="36" r="3" fill="#ef4f5f"/>',
    ]
    if not small:
        for angle in range(0, 360, 90):
            parts.append(f'<rect x="31" y="15" width="2" height="5" fill="{INK}" transform="rotate({angle} 32 36)"/>')
    return parts


def star_path(cx, cy, outer, inner):
    import math
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + r * math.cos(a):.1f} {cy - r * math.sin(a):.1f}")
    return "M" + " L".join(points) + " Z"


def exp(small):
    w = stroke(small)
    parts = [f'<path d="{star_path(32, 34, 28, 13)}" fill="#6fd3c4" stroke="{INK}" stroke-width="{w}" '
             f'stroke-linejoin="round"/>']
    if small:
        parts.append(f'<path d="{star_path(32, 34, 12, 6)}" fill="#c8fff4"/>')
    else:
        parts += [f'<path d="{star_path(32, 35, 16, 7.5)}" fill="#3fb0a0"/>',
                  # "XP" drawn as strokes, so the picture needs no font
                  '<path d="M23 30 L31 42 M31 30 L23 42 M35 42 V30 H38.5 A3.6 3.6 0 0 1 38.5 37.2 H35" fill="none" '
                  'stroke="#ffffff" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>',
                  shine(24, 22, 4, 2.5)]
    return parts


def lvl(small):
    w = stroke(small)
    shield = "M32 4 L56 12 V30 C56 46 44 56 32 60 C20 56 8 46 8 30 V12 Z"
    parts = [f'<path d="{shield}" fill="#9b7be8" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"/>',
             f'<path d="M20 36 L32 24 L44 36" fill="none" stroke="#ffcb3d" stroke-width="{7 if small else 6}" '
             'stroke-linecap="round" stroke-linejoin="round"/>']
    if not small:
        parts += ['<path d="M20 48 L32 36 L44 48" fill="none" stroke="#ffe07a" stroke-width="6" '
                  'stroke-linecap="round" stroke-linejoin="round"/>', shine(22, 16, 6, 2.5)]
    return parts


def skill_points(small):
    w = stroke(small)
    bulb = "M32 4 C46 4 54 14 54 25 C54 34 47 39 44 45 H20 C17 39 10 34 10 25 C10 14 18 4 32 4 Z"
    parts = [
        f'<path d="{bulb}" fill="#ffe07a" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"/>',
        f'<rect x="20" y="45" width="24" height="13" rx="4" fill="#b9c3d6" stroke="{INK}" stroke-width="{w}"/>',
    ]
    if not small:
        parts += ['<path d="M26 40 V30 L32 24 L38 30 V40" fill="none" stroke="#f0ae2c" stroke-width="3" '
                  'stroke-linejoin="round"/>', '<path d="M21 51 H43" stroke="#8d97ab" stroke-width="2.5"/>',
                  shine(22, 16, 5, 3)]
    return parts


def aid_kit(small):
    w = stroke(small)
    parts = [
        f'<rect x="22" y="6" width="20" height="12" rx="4" fill="none" stroke="{INK}" stroke-width="{w + 4}"/>',
        f'<rect x="22" y="6" width="20" height="12" rx="4" fill="none" stroke="#c9d2e2" stroke-width="4"/>',
        f'<rect x="6" y="14" width="52" height="44" rx="9" fill="#ef4f5f" stroke="{INK}" stroke-width="{w}"/>',
        f'<rect x="{6 + w / 2}" y="44" width="{52 - w}" height="{12 - w / 2}" rx="6" fill="#c93a4a"/>',
        f'<path d="M27 24 H37 V31 H44 V41 H37 V48 H27 V41 H20 V31 H27 Z" fill="#ffffff" stroke="{INK}" '
        f'stroke-width="{w * 0.6}" stroke-linejoin="round"/>',
    ]
    if not small:
        parts.append(shine(18, 21, 7, 3))
    return parts


def builder(small):
    w = stroke(small)
    parts = [
        # a mallet: the wooden handle under the steel head, the head tilted as it swings
        f'<path d="M22 50 L40 24" stroke="{INK}" stroke-width="{w + 8}" stroke-linecap="round"/>',
        f'<path d="M22 50 L40 24" stroke="#c98a55" stroke-width="8" stroke-linecap="round"/>',
        f'<g transform="rotate(35 40 22)">',
        f'<rect x="22" y="12" width="36" height="20" rx="5" fill="#b9c3d6" stroke="{INK}" stroke-width="{w}"/>',
        f'<rect x="{22 + w / 2}" y="25" width="{36 - w}" height="{7 - w / 2}" rx="3" fill="#8d97ab"/>',
    ]
    if not small:
        parts.append('<rect x="27" y="15" width="18" height="4" rx="2" fill="#ffffff" opacity="0.6"/>')
    parts.append("</g>")
    return parts


def prestige(small):
    w = stroke(small)
    crown = "M8 22 L20 34 L32 12 L44 34 L56 22 L52 50 H12 Z"
    parts = [
        f'<path d="{crown}" fill="#ffb03d" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"/>',
        f'<rect x="10" y="46" width="44" height="12" rx="4" fill="#e0862a" stroke="{INK}" stroke-width="{w}"/>',
        f'<circle cx="32" cy="38" r="5" fill="#b98cff" stroke="{INK}" stroke-width="{w * 0.6}"/>',
    ]
    for x, y in ((8, 21), (32, 11), (56, 21)):
        parts.append(f'<circle cx="{x}" cy="{y}" r="4" fill="#fff4dc" stroke="{INK}" stroke-width="{w * 0.6}"/>')
    if not small:
        parts.append(shine(22, 36, 5, 2.5))
    return parts


def unique(small):
    w = stroke(small)
    parts = [
        # a rare rose crystal with its glint, the one prize the shop does not sell
        f'<path d="M32 4 L54 22 L32 60 L10 22 Z" fill="#e05fc8" stroke="{INK}" stroke-width="{w}" '
        f'stroke-linejoin="round"/>',
        f'<path d="M10 22 H54 L32 60 Z" fill="#b8409e"/>',
        f'<path d="M32 4 L22 22 H42 Z" fill="#ff9ae8"/>',
        f'<path d="M22 22 L32 60 L42 22" fill="none" stroke="#7c2a6c" stroke-width="2" opacity="0.6"/>',
    ]
    if not small:
        parts.append(f'<path d="{star_path(50, 10, 8, 3)}" fill="#ffffff" stroke="{INK}" stroke-width="1.5"/>')
    return parts


def school_exp(small):
    w = stroke(small)
    parts = [f'<path d="{star_path(32, 34, 29, 14)}" fill="#b98cff" stroke="{INK}" stroke-width="{w}" '
             f'stroke-linejoin="round"/>',
             f'<path d="{star_path(32, 35, 16, 7.5)}" fill="#8f63e0"/>']
    if not small:
        parts.append(shine(24, 22, 4, 2.5))
    return parts


ICONS = {
    "soft": soft,
    "softstorage": soft_storage,
    "population": population,
    "battletickets": ticket,
    "food": food,
    "foodstorage": food_storage,
    "foodtraining": food_training,
    "power": power,
    "attack": attack,
    "health": health,
    "time": time_icon,
    "exp": exp,
    "lvl": lvl,
    "skillpoints": skill_points,
}

# The big soft coin is the kit's own, shared with the currency bar.
KIT_OWNED = {"soft"}

# The currencies' inline sprites, by the currency's name in lower case; the kit draws soft and hard itself.
CURRENCIES = {
    "aidkit": aid_kit,
    "builder": builder,
    "prestige": prestige,
    "battletickets": ticket,
    "unique": unique,
    "schoolexp": school_exp,
    "food": food,
    "skillpoints": skill_points,
}


def icon(parts, small):
    size = 32 if small else 64
    return svg(size, size, parts, view_box="0 0 64 64")


def main(argv):
    assets = assets_folder(argv)
    icons, kit = [], []
    for name, draw in ICONS.items():
        if name not in KIT_OWNED:
            icons.append((f"icon_{name}", icon(draw(False), False)))
        icons.append((f"icon_{name}_small", icon(draw(True), True)))
    for name, draw in CURRENCIES.items():
        kit.append((name, icon(draw(False), False)))
    write_pictures(os.path.join(assets, "art", "icons"), icons)
    write_pictures(os.path.join(assets, "art", "kit"), kit)


if __name__ == "__main__":
    main(sys.argv)
