#!/usr/bin/env python3
"""Writes the build panel's room pictures into assets/art/rooms_screenshots: one card per buildable room type
("room_goldmine"), a Medium room's stage laid out from the room art (assets/art/rooms) and its props
(assets/art/room_props) as assets/art/rooms/README.md places them, framed like the kit's cards.

Run it again after changing a room's art or its layout: python3 tools/rooms/make_room_screenshots.py
[--out DIR] (DIR in place of assets/; the room art is still read from assets/)
"""

import os
import sys
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "assets", "art")
OUT = os.path.join(ART, "rooms_screenshots")

INK = "#2b1d3a"
WIDTH = 480  # a Medium room: four cells
HEIGHT = 240  # the opening
CEILING_LINE = 20
BACK, MID, FRONT = HEIGHT - 44, HEIGHT - 26, HEIGHT - 8
BORDER = 6
CARD = (296, 152)  # the picture's size at 1x

# Props, far to near. ("back" | "mid" | "front", x) stands a prop on that line; (n, x) hangs it n px down;
# x is a fraction of the room's width. "left" places a prop by its left edge instead of its pivot.
ROOMS = {
    "Entrance": {"wall": "entrance_wall", "props": [
        ("entrance_doors", "back", 0.36), ("entrance_lockers", "back", 0.73), ("entrance_clock", 44, 0.73),
        ("entrance_plant", "front", 0.14)]},
    "Stairs": {"wall": "stairs_wall", "lamps": False, "props": [
        ("stairs_sign", 64, 0.2), ("stairs_extinguisher", 120, 0.86), ("stairs_flight", "front", 0.13, "left")]},
    "PrincipalRoom": {"wall": "principal_room_wall", "props": [
        ("room_window", 70, 0.5), ("principal_room_award", 64, 0.88), ("principal_room_bookcase", "back", 0.15),
        ("principal_room_chair", "back", 0.5), ("principal_room_desk", "mid", 0.5),
        ("principal_room_globe", "front", 0.88)]},
    "GoldMine": {"wall": "gold_mine_wall", "props": [
        ("gold_mine_pickaxes", 70, 0.3), ("gold_mine_beam", "back", 0.08), ("gold_mine_beam", "back", 0.92),
        ("gold_mine_cart", "mid", 0.45), ("gold_mine_nuggets", "front", 0.8)]},
    "DiningRoom": {"wall": "dining_room_wall", "tiles": True, "props": [
        ("dining_room_menu", 66, 0.45), ("dining_room_fridge", "back", 0.1), ("dining_room_counter", "mid", 0.42),
        ("dining_room_table", "front", 0.8)]},
    "BattleTraining": {"wall": "battle_training_wall", "props": [
        ("room_window", 80, 0.5), ("battle_training_wall_bars", "back", 0.12),
        ("battle_training_dumbbells", "back", 0.35), ("battle_training_mat", "mid", 0.5),
        ("battle_training_punch_bag", 20, 0.82)]},
    "Bank": {"wall": "bank_wall", "props": [
        ("bank_counter", "back", 0.3), ("bank_vault", "back", 0.7), ("bank_coins", "front", 0.22),
        ("bank_money_bag", "front", 0.8)]},
    "FoodStorage": {"wall": "food_storage_wall", "props": [
        ("food_storage_shelf", "back", 0.36), ("food_storage_crates", "back", 0.5),
        ("food_storage_barrel", "back", 0.75), ("food_storage_sacks", "front", 0.62)]},
    "Medical": {"wall": "medical_wall", "tiles": True, "props": [
        ("medical_monitor", 96, 0.62), ("medical_cabinet", "back", 0.26), ("medical_drip", "back", 0.8),
        ("medical_bed", "mid", 0.55)]},
    "GoldMineTraining": {"wall": "gold_mine_training_wall", "props": [
        ("gold_mine_training_board", 60, 0.5), ("gold_mine_training_rock", "back", 0.35),
        ("gold_mine_training_helmet", "back", 0.8), ("gold_mine_training_pan", "front", 0.5)]},
    "FoodTraining": {"wall": "food_training_wall", "tiles": True, "props": [
        ("food_training_hat_rack", 60, 0.5), ("food_training_stove", "back", 0.18),
        ("food_training_whisk_jar", "back", 0.86), ("food_training_cutting_board", "mid", 0.55)]},
    "Barracks": {"wall": "barracks_wall", "props": [
        ("barracks_banner", 70, 0.5), ("barracks_bunk", "back", 0.18), ("barracks_target", "back", 0.78),
        ("barracks_footlocker", "front", 0.4)]},
    "Missions": {"wall": "missions_wall", "props": [
        ("missions_map", 68, 0.5), ("missions_globe", "back", 0.12), ("missions_radio", "back", 0.72),
        ("missions_backpack", "front", 0.9)]},
}

LINES = {"back": BACK, "mid": MID, "front": FRONT}


class Piece:
    """One source picture: its size, pivot (0..1 from the bottom left) and drawing."""

    def __init__(self, name):
        for folder in ("rooms", "room_props"):
            path = os.path.join(ART, folder, name + ".svg")
            if os.path.exists(path):
                break
        else:
            raise SystemExit(f"no picture {name} in the room art")
        text = open(path, encoding="utf-8").read()
        text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
        root = re.search(r"<svg\b[^>]*>", text).group(0)
        self.name = name
        self.width = float(re.search(r'\bwidth="([\d.]+)"', root).group(1))
        self.height = float(re.search(r'\bheight="([\d.]+)"', root).group(1))
        box = re.search(r'viewBox="([^"]+)"', root)
        self.view_box = box.group(1) if box else f"0 0 {self.width:g} {self.height:g}"
        pivot = re.search(r'data-pivot="([^"]+)"', root)
        self.pivot = tuple(float(v) for v in pivot.group(1).split()) if pivot else (0.5, 0.5)
        self.body = text[text.index(root) + len(root):text.rindex("</svg>")].strip()


_uses = [0]


def place(piece, x, y, width=None, height=None, left=False):
    """The piece with its pivot on (x, y) of the stage (y down), or its left edge on x when asked."""
    width = piece.width if width is None else width
    height = piece.height if height is None else height
    _uses[0] += 1
    prefix = f"u{_uses[0]}_"
    body = re.sub(r'\bid="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', piece.body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', body)
    left_x = x if left else x - piece.pivot[0] * width
    top = y - (1.0 - piece.pivot[1]) * height
    return (f'<svg x="{left_x:.1f}" y="{top:.1f}" width="{width:g}" height="{height:g}" '
            f'viewBox="{piece.view_box}" preserveAspectRatio="none" overflow="visible">{body}</svg>')


def tile(piece, x0, x1, top):
    """The piece repeated from x0 to x1 with its top edge on `top` (the stage's clip trims the last one)."""
    y = top + (1.0 - piece.pivot[1]) * piece.height
    return [place(piece, x0 + i * piece.width, y, left=True) for i in range(int((x1 - x0 + piece.width - 1) // piece.width))]


def stage(room):
    pieces = {}

    def get(name):
        if name not in pieces:
            pieces[name] = Piece(name)
        return pieces[name]

    lamps = room.get("lamps", True)
    parts = []
    wall = get(room["wall"])
    parts += tile(wall, 0, WIDTH, 0)
    lamp_xs = [120, 360] if lamps else []
    for x in lamp_xs:
        parts.append(f'<g opacity="0.85">{place(get("room_lamp_cone"), x, CEILING_LINE)}</g>')
    standing = {"back": [], "mid": [], "front": []}
    for prop in room["props"]:
        name, where, fraction = prop[:3]
        left = len(prop) > 3 and prop[3] == "left"
        if isinstance(where, str):
            standing[where].append((get(name), fraction * WIDTH, LINES[where], left))
        else:
            parts.append(place(get(name), fraction * WIDTH, where, left=left))
    ceiling = get("room_ceiling")
    parts += tile(ceiling, 28, WIDTH - 28, 0)
    parts.append(place(get("room_side_left"), 0, HEIGHT, left=True))
    side_right = get("room_side_right")
    parts.append(place(side_right, WIDTH - side_right.width, HEIGHT, left=True))
    floor = get("room_floor_tiles" if room.get("tiles") else "room_floor")
    parts += tile(floor, 28, WIDTH - 28, HEIGHT - floor.height)
    for line in ("back", "mid", "front"):
        for piece, x, y, left in standing[line]:
            parts.append(place(piece, x, y, left=left))
    for x in lamp_xs:
        parts.append(place(get("room_lamp"), x, CEILING_LINE))
    return parts


def card(type_name, room):
    w, h = WIDTH + 2 * BORDER, HEIGHT + 2 * BORDER
    inner = (f'<clipPath id="stage"><rect x="{BORDER}" y="{BORDER}" width="{WIDTH}" height="{HEIGHT}" rx="14"/>'
             f'</clipPath>')
    body = "".join(stage(room))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{CARD[0]}" height="{CARD[1]}" '
            f'viewBox="0 0 {w} {h}">\n'
            f'  <!-- The {type_name} room as the build panel shows it: written by tools/rooms/'
            f'make_room_screenshots.py. -->\n'
            f'  <rect x="0" y="0" width="{w}" height="{h}" rx="20" fill="{INK}"/>\n'
            f'  {inner}\n'
            f'  <g clip-path="url(#stage)"><g transform="translate({BORDER} {BORDER})">{body}</g>'
            f'<rect x="{BORDER}" y="{BORDER}" width="{WIDTH}" height="10" fill="#ffffff" opacity="0.12"/></g>\n'
            f'  <rect x="{BORDER - 1.5}" y="{BORDER - 1.5}" width="{WIDTH + 3}" height="{HEIGHT + 3}" rx="15" '
            f'fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="3"/>\n'
            f'</svg>\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    for type_name, room in ROOMS.items():
        with open(os.path.join(OUT, f"room_{type_name.lower()}.svg"), "w", encoding="utf-8") as out:
            out.write(card(type_name, room))


if __name__ == "__main__":
    if "--out" in sys.argv:  # the assets folder to write into, in place of assets/
        OUT = os.path.join(os.path.abspath(sys.argv[sys.argv.index("--out") + 1]), *("art", "rooms_screenshots"))
    main()
