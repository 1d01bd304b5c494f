#!/usr/bin/env python3
"""Writes the pictures of items and rewards.

assets/art/items: the reward cell's back, its round icon plate and the unit reward's frame; one card back per item
rarity (item_rarity_<rarity>); the light rays behind a box being opened; the inventory's selection frame and the three action marks of an item cell (find, equip, cannot equip); one icon per
equipment row of the items balance, named as the row names it; and per box row its small icon (the row's name) with
the big closed and opened pictures the box reveal shows (<name>_big, <name>_big_opened).

Run it again after changing a drawing or the items balance: python3 tools/icons/make_item_art.py [--out DIR]
(DIR in place of assets/; the balance is read from assets/ still)
"""

import csv
import hashlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svg_art import ASSETS, INK, PANEL, assets_folder, shine, write_pictures, writer  # noqa: E402

SHADE = "#f3e2c0"

# Rarity: card fill, rim, and the lighter inner glow.
RARITY = {
    "common": ("#d9d3c7", "#8f877a", "#f2eee6"),
    "uncommon": ("#9fdc7c", "#3f9a3a", "#d6f5c2"),
    "rare": ("#7cc4f4", "#2f74c8", "#cfeaff"),
    "epic": ("#c59cf7", "#7a44c9", "#ecdcff"),
    "legendary": ("#ffd25e", "#d88a16", "#fff0bf"),
}

# Item colours, picked from the name so the same item always looks the same.
PALETTE = ["#ef4f5f", "#ffb03d", "#ffd84a", "#5cc25a", "#35c6f4", "#4e7bea", "#a66cf0", "#f07ac8", "#9a6b47",
           "#8c98a8", "#2fb8a4", "#e8743b"]


svg = writer(__file__)


def outlined(shape, fill, width=7):
    """A shape drawn twice: a thick plum outline behind, the fill in front."""
    return (shape.replace("/>", f' fill="{INK}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>')
            + shape.replace("/>", f' fill="{fill}"/>'))


def colours(name):
    digest = hashlib.sha1(name.encode("utf-8")).digest()
    return PALETTE[digest[0] % len(PALETTE)], PALETTE[digest[1] % len(PALETTE)]


# ---------------------------------------------------------------------------------------------------------------
# Cells and plates.

def reward_cell_back():
    return [f'<rect x="2" y="2" width="92" height="92" rx="22" fill="{INK}"/>',
            f'<rect x="6" y="6" width="84" height="84" rx="18" fill="{PANEL}"/>',
            f'<rect x="6" y="66" width="84" height="24" rx="12" fill="{SHADE}"/>']


def reward_icon_back():
    return [f'<circle cx="64" cy="64" r="60" fill="#f0dcb4"/>', f'<circle cx="64" cy="60" r="54" fill="#ffe9bf"/>',
            shine(44, 34, 18, 8)]


def reward_unit_frame():
    return [f'<rect x="3" y="3" width="90" height="90" rx="20" fill="none" stroke="{INK}" stroke-width="6"/>',
            f'<rect x="8" y="8" width="80" height="80" rx="16" fill="none" stroke="#ffcb3d" stroke-width="4"/>']


def rarity_back(fill, rim, glow):
    return [f'<rect x="2" y="2" width="92" height="92" rx="20" fill="{INK}"/>',
            f'<rect x="6" y="6" width="84" height="84" rx="16" fill="{rim}"/>',
            f'<rect x="11" y="11" width="74" height="74" rx="12" fill="{fill}"/>',
            f'<circle cx="48" cy="44" r="26" fill="{glow}" opacity="0.7"/>']


def select_frame():
    return [f'<rect x="4" y="4" width="88" height="88" rx="22" fill="none" stroke="{INK}" stroke-width="8"/>',
            f'<rect x="5" y="5" width="86" height="86" rx="21" fill="none" stroke="#ffcb3d" stroke-width="5"/>']


def mark_find():
    return [outlined('<circle cx="28" cy="28" r="17"/>', "#35c6f4"),
            f'<circle cx="28" cy="28" r="10" fill="#dff6ff"/>',
            outlined('<path d="M40 40 L56 56 L50 62 L34 46 Z"/>', "#ffb03d"), shine(22, 21, 5, 3)]


def mark_equip():
    return [outlined('<circle cx="32" cy="32" r="26"/>', "#5cc25a"),
            f'<path d="M32 16 L32 48 M16 32 L48 32" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>',
            shine(22, 18, 8, 4)]


def mark_cannot():
    return [outlined('<circle cx="32" cy="32" r="26"/>', "#ef4f5f"),
            f'<path d="M20 20 L44 44 M44 20 L20 44" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>']


# ---------------------------------------------------------------------------------------------------------------
# Equipment icons: one drawing per kind of piece, in the item's own colours.

KINDS = [
    ("helm", ["cap", "helmet", "helm", "circlet"]),
    ("mask", ["mask", "glasses", "goggles"]),
    ("phones", ["headphones"]),
    ("top", ["shirt", "jacket", "vest", "plate", "coat", "poncho", "cape", "robe"]),
    ("hands", ["gloves", "pads", "gauntlets"]),
    ("boots", ["toecaps"]),
    ("belt", ["belt"]),
    ("flag", ["pennant"]),
    ("cup", ["trophy"]),
    ("orb", ["orb", "pendant"]),
    ("feather", ["feather", "pencil"]),
    ("gadget", ["calculator", "tablet"]),
    ("lens", ["magnifier"]),
    ("star", ["sticker"]),
    ("whistle", ["whistle"]),
]


def kind_of(name):
    words = name.split("_")
    for kind, keys in KINDS:
        if any(key in words for key in keys):
            return kind
    return "orb"


def equip_icon(name):
    main, second = colours(name)
    kind = kind_of(name)
    if kind == "helm":
        return [outlined('<path d="M16 70 C16 36 34 20 64 20 C94 20 112 36 112 70 Z"/>', main),
                outlined('<rect x="10" y="66" width="108" height="18" rx="9"/>', second), shine(46, 38, 14, 7)]
    if kind == "mask":
        return [outlined('<path d="M14 46 C14 36 24 32 40 32 L88 32 C104 32 114 36 114 46 C114 78 96 92 78 92 '
                         'C70 92 66 80 64 80 C62 80 58 92 50 92 C32 92 14 78 14 46 Z"/>', main),
                f'<ellipse cx="44" cy="56" rx="14" ry="10" fill="{INK}"/>',
                f'<ellipse cx="84" cy="56" rx="14" ry="10" fill="{INK}"/>', shine(38, 42, 10, 4)]
    if kind == "phones":
        return [f'<path d="M24 74 C24 28 104 28 104 74" fill="none" stroke="{INK}" stroke-width="18"/>',
                f'<path d="M24 74 C24 28 104 28 104 74" fill="none" stroke="{second}" stroke-width="9"/>',
                outlined('<rect x="12" y="64" width="26" height="40" rx="10"/>', main),
                outlined('<rect x="90" y="64" width="26" height="40" rx="10"/>', main)]
    if kind == "top":
        return [outlined('<path d="M40 18 L24 26 L8 52 L26 62 L32 52 L32 110 L96 110 L96 52 L102 62 L120 52 '
                         'L104 26 L88 18 C84 30 74 36 64 36 C54 36 44 30 40 18 Z"/>', main),
                f'<path d="M64 40 L64 106" stroke="{second}" stroke-width="6"/>', shine(48, 52, 10, 6)]
    if kind == "hands":
        return [outlined('<path d="M30 112 L30 60 C30 52 40 52 40 60 L40 34 C40 26 50 26 50 34 L50 28 '
                         'C50 20 60 20 60 28 L60 32 C60 24 70 24 70 32 L70 40 C70 32 80 32 80 40 L80 84 '
                         'C80 98 72 112 64 112 Z"/>', main),
                outlined('<rect x="26" y="96" width="58" height="18" rx="6"/>', second)]
    if kind == "boots":
        return [outlined('<path d="M34 20 L66 20 L66 78 L106 86 C116 88 118 108 106 108 L30 108 Z"/>', main),
                outlined('<path d="M80 84 L106 86 C116 88 118 108 106 108 L80 108 Z"/>', "#c8d0dc")]
    if kind == "belt":
        return [outlined('<rect x="6" y="50" width="116" height="28" rx="8"/>', main),
                outlined('<rect x="44" y="36" width="40" height="56" rx="10"/>', "#ffcb3d"),
                f'<circle cx="64" cy="64" r="9" fill="{second}"/>']
    if kind == "flag":
        return [f'<path d="M30 12 L30 116" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>',
                outlined('<path d="M34 20 L112 44 L34 70 Z"/>', main),
                f'<path d="M44 36 L84 44 L44 54 Z" fill="{second}"/>']
    if kind == "cup":
        return [outlined('<path d="M34 18 L94 18 L90 56 C88 72 76 80 64 80 C52 80 40 72 38 56 Z"/>', "#ffcb3d"),
                f'<path d="M36 28 C14 28 16 56 40 58 M92 28 C114 28 112 56 88 58" fill="none" stroke="{INK}" '
                f'stroke-width="7"/>',
                outlined('<rect x="56" y="78" width="16" height="18"/>', "#e09a2a"),
                outlined('<rect x="38" y="94" width="52" height="16" rx="5"/>', main), shine(52, 32, 8, 6)]
    if kind == "orb":
        return [outlined('<circle cx="64" cy="58" r="40"/>', main), f'<circle cx="64" cy="58" r="26" fill="{second}"'
                ' opacity="0.6"/>', outlined('<rect x="40" y="94" width="48" height="18" rx="6"/>', "#e09a2a"),
                shine(50, 38, 12, 7)]
    if kind == "feather":
        return [outlined('<path d="M100 14 C60 20 30 60 26 104 L36 108 C52 76 84 50 108 24 Z"/>', main),
                f'<path d="M98 22 L30 106" stroke="{second}" stroke-width="5"/>']
    if kind == "gadget":
        return [outlined('<rect x="26" y="12" width="76" height="104" rx="12"/>', main),
                f'<rect x="36" y="22" width="56" height="30" rx="5" fill="#dff6ff"/>',
                f'<g fill="{second}"><rect x="36" y="62" width="14" height="12" rx="3"/>'
                f'<rect x="57" y="62" width="14" height="12" rx="3"/><rect x="78" y="62" width="14" height="12" rx="3"/>'
                f'<rect x="36" y="84" width="14" height="12" rx="3"/><rect x="57" y="84" width="14" height="12" rx="3"/>'
                f'<rect x="78" y="84" width="14" height="12" rx="3"/></g>']
    if kind == "lens":
        return [outlined('<path d="M74 74 L112 112 L102 122 L64 84 Z"/>', second),
                outlined('<circle cx="52" cy="52" r="38"/>', main), f'<circle cx="52" cy="52" r="26" fill="#dff6ff"/>',
                shine(42, 40, 10, 6)]
    if kind == "star":
        return [outlined('<path d="M64 8 L80 44 L120 48 L90 74 L100 114 L64 94 L28 114 L38 74 L8 48 L48 44 Z"/>',
                         main), shine(50, 40, 10, 6)]
    return [outlined('<path d="M14 58 L74 46 C100 40 116 52 116 70 C116 90 98 100 80 96 L14 80 Z"/>', main),
            f'<circle cx="88" cy="72" r="12" fill="{INK}"/>',
            f'<path d="M10 54 L10 84" stroke="{second}" stroke-width="10" stroke-linecap="round"/>']


# ---------------------------------------------------------------------------------------------------------------
# Boxes: a chest in the box's rarity colours, closed and opened.

def box_parts(rarity, opened, size):
    fill, rim, glow = RARITY.get(rarity, RARITY["common"])
    s = size / 128.0

    def sc(text):
        return f'<g transform="scale({s:.4f})">{text}</g>'

    body = (outlined('<rect x="14" y="56" width="100" height="58" rx="10"/>', fill)
            + f'<rect x="14" y="74" width="100" height="10" fill="{rim}"/>'
            + outlined('<rect x="54" y="66" width="20" height="26" rx="5"/>', "#ffcb3d"))
    if opened:
        lid = outlined('<path d="M18 52 L30 12 L112 24 L110 48 Z"/>', rim)
        light = (f'<path d="M24 58 L4 0 L124 0 L104 58 Z" fill="{glow}" opacity="0.7"/>'
                 f'<ellipse cx="64" cy="58" rx="46" ry="10" fill="#fff7d0"/>')
        return [sc(light + lid + body)]
    lid = outlined('<path d="M14 58 C14 30 30 22 64 22 C98 22 114 30 114 58 Z"/>', rim)
    return [sc(body + lid + f'<path d="M20 46 C34 30 94 30 108 46" fill="none" stroke="{glow}" stroke-width="5"/>'
               + shine(40, 34, 14, 5))]


def light_ray(width, height=760):
    """A soft ray fanning out from its foot at the middle of the bottom edge."""
    half = width / 2
    return ['<defs><linearGradient id="fade" x1="0" y1="1" x2="0" y2="0">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="1"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient></defs>',
            f'<path d="M{half - 8} {height} L{half + 8} {height} L{width} 0 L0 0 Z" fill="url(#fade)"/>']


def read_rows(path):
    with open(path, encoding="utf-8") as source:
        rows = [row for row in csv.reader(source, delimiter="\t")]
    header = rows[0]
    return [dict(zip(header, row)) for row in rows[1:] if row and not row[0].startswith("#")]


def main():
    pictures = []

    def put(name, text):
        pictures.append((name, text))

    put("reward_cell_back", svg(96, 96, reward_cell_back(), "30 30 30 30"))
    put("reward_icon_back", svg(128, 128, reward_icon_back()))
    put("reward_unit_frame", svg(96, 96, reward_unit_frame(), "30 30 30 30"))
    for rarity, (fill, rim, glow) in sorted(RARITY.items()):
        put(f"item_rarity_{rarity}", svg(96, 96, rarity_back(fill, rim, glow), "30 30 30 30"))
    put("item_select_frame", svg(96, 96, select_frame(), "32 32 32 32"))
    put("item_mark_find", svg(64, 64, mark_find()))
    put("item_mark_equip", svg(64, 64, mark_equip()))
    put("item_mark_cannot", svg(64, 64, mark_cannot()))

    put("light_ray", svg(220, 760, light_ray(220)))
    put("light_ray_wide", svg(320, 760, light_ray(320)))

    balance = os.path.join(ASSETS, "balance", "ItemsBalance")
    for row in read_rows(os.path.join(balance, "Equip.tsv")):
        put(row["_name"].lower(), svg(128, 128, equip_icon(row["_name"].lower())))
    for row in read_rows(os.path.join(balance, "Boxes.tsv")):
        name, rarity = row["_name"].lower(), row["_rarity"].lower()
        put(name, svg(128, 128, box_parts(rarity, False, 128)))
        put(f"{name}_big", svg(256, 256, box_parts(rarity, False, 256)))
        put(f"{name}_big_opened", svg(256, 256, box_parts(rarity, True, 256)))

    write_pictures(os.path.join(assets_folder(sys.argv), "art", "items"), pictures)


if __name__ == "__main__":
    main()
