#!/usr/bin/env python3
"""Writes the room templates into assets/templates/rooms: one per room type of the balance at the type's smallest
size ("X_Medium_Bank"), and the three stairs pieces (bottom, middle and top: "X_Small_Stairs_lvl1" .. "_lvl3").

Each template is a little stage laid out from the room art as assets/art/rooms/README.md places it (the same
tables as the build panel's pictures), with the room's parts the school reads: the interior (hidden in the halls
view), the hall shell, the touch target on the rooms' layer, the world-space overlay, the progress bubble's
anchor, the doors, the teacher's spot in training rooms, and the node layout on which units stand and walk. Every
look is listed in the template catalogue (assets/catalogue/Prefabs.xml) under `RoomAsset`, in the rows between the
two marks this script keeps; the rest of the catalogue is left as it stands.

It also draws the few pictures the rooms need and the hand-drawn art lacks: the side door between rooms and the
entrance's door leaves (assets/art/rooms), and the puff of the construction smoke (assets/art/effects).

Run it again after changing a room's art, layout or nodes: python3 tools/rooms/make_room_templates.py
[--out DIR] (DIR in place of assets/; the balance and the art are still read from assets/)
"""

import csv
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_room_screenshots as shots  # noqa: E402  (the room tables and the picture reader)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
BALANCE = os.path.join(ASSETS, "balance", "BuildingBalance")
OUT_ASSETS = ASSETS
ROOMS_FOLDER = "rooms"  # under assets/templates/
CATALOGUE = os.path.join("catalogue", "Prefabs.xml")  # under assets/

# The grid: a cell is 120 px of art wide and the storey pitch is 260 px of art (MetaSettings cellSize).
CELL = (1.3, 1.96)
SX = CELL[0] / 120.0  # world units per art pixel across the stage (walls, strips, sides)
SY = CELL[1] / 260.0  # world units per art pixel upwards; props keep their proportions at this scale
OPENING = 240  # px: slab top to slab bottom
CELLS = {"Tiny": 1, "Small": 2, "Medium": 4, "Large": 6}

# Where figures stand: the mid line, a little behind it and a little before it (y up from the opening's foot).
MID_Y = round(26 * SY, 3)
BACK_Y = round(38 * SY, 3)
FRONT_Y = round(12 * SY, 3)

# Work or training clip of each job room's places, taken in turn.
JOB_CLIPS = {
    "GoldMine": ["Note", "TouchScreen"],
    "DiningRoom": ["Talking", "Note"],
    "Barracks": ["Listening", "Note"],
    "Medical": ["Relaxing", "Sitting"],
    "BattleTraining": ["Learning"],
    "GoldMineTraining": ["Learning", "Listening"],
    "FoodTraining": ["Learning", "Note"],
}
QUEUE_ROOMS = {"Medical", "Rest", "Toilet"}
QUEUE_PLACES = 10

# Index of the doors a room opens: its right edge, and the entrance's front doors. The two share no index, so that
# a walk through one never opens the other.
EDGE_DOOR = 0
FRONT_DOOR = 1
# One spot off the screen beside the entrance for each student a mission team can hold.
MISSION_SPOTS = 5

STAGES = dict(shots.ROOMS)
STAGES["Empty"] = {"wall": "empty_wall", "lamps": False, "props": [
    ("empty_plus", 110, 0.5), ("empty_cobweb", 0, 0.0, "corner"), ("empty_bricks", "front", 0.25),
    ("empty_bucket", "front", 0.78)]}
# A Small bank keeps its vault in the middle; a Small store has no room for the crates.
SMALL_STAGES = {
    "Bank": {"wall": "bank_wall", "props": [
        ("bank_vault", "back", 0.5), ("bank_coins", "front", 0.22), ("bank_money_bag", "front", 0.8)]},
    "FoodStorage": {"wall": "food_storage_wall", "props": [
        ("food_storage_shelf", "back", 0.36), ("food_storage_barrel", "back", 0.75),
        ("food_storage_sacks", "front", 0.62)]},
}
# The top piece of a stack has a landing rail in place of a flight.
STAIRS_PROPS = {
    1: [("stairs_sign", 64, 0.2), ("stairs_extinguisher", 120, 0.86), ("stairs_flight", "front", 0.13, "left")],
    2: [("stairs_sign", 64, 0.2), ("stairs_extinguisher", 120, 0.86), ("stairs_flight", "front", 0.13, "left")],
    3: [("stairs_sign", 64, 0.2), ("stairs_extinguisher", 120, 0.86), ("stairs_landing_rail", "back", 0.13, "left")],
}

LINES = {"back": 44, "mid": 26, "front": 8}
# Drawing order inside a room, far to near (figures draw on their own layer above the stage).
ORDER = {"wall": 0, "cone": 1, "hung": 2, "ceiling": 3, "side": 4, "doorway": 5, "door": 6, "back": 7, "mid": 8,
         "front": 9, "lamp": 10, "frame": 11}

TRAINS = {}
POPULATION = {}


def read_sheet(name):
    with open(os.path.join(BALANCE, name + ".tsv"), encoding="utf-8") as f:
        rows = [r for r in csv.reader(f, delimiter="\t")]
    return rows


def read_balance():
    sizes = {}
    for row in read_sheet("Sizes")[1:]:
        if row and row[0] == "room":
            sizes[row[1]] = row[2]
    for row in read_sheet("Population")[2:]:
        if row and row[0] == "room":
            POPULATION[row[1]] = max(int(v) for v in row[2:])
    for row in read_sheet("Purposes")[1:]:
        if row and row[1] != "None":
            TRAINS[row[0]] = row[1]
    return sizes


def num(v):
    text = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def vec(*values):
    return ", ".join(num(v) for v in values)


class Writer:
    def __init__(self):
        self.lines = []

    def add(self, depth, text):
        self.lines.append("  " * depth + text)

    def text(self):
        return "\n".join(self.lines) + "\n"


def sprite(w, depth, name, sprite_name, pos, size, order, renderer=""):
    w.add(depth, f'<Object name="{name}" pos="{vec(*pos)}">')
    w.add(depth + 1, f'<SpriteRenderer sprite="{sprite_name}" size="{vec(*size)}" orderInLayer="{ORDER[order]}"'
                     f'{renderer}/>')
    w.add(depth, "</Object>")


def piece(name):
    return shots.Piece(name)


def prop_size(p):
    return (p.width * SY, p.height * SY)


# ----------------------------------------------------------------------------------------------------------------
# The stage


def write_hall(w, depth, width, stage):
    """The shell that stays in the halls view: wall, ceiling, sides, floor, the frame and the edge door."""
    height = OPENING * SY
    w.add(depth, '<Object name="Hall">')
    wall = stage["wall"]
    for i in range(int(round(width / CELL[0]))):
        sprite(w, depth + 1, f"Wall{i}", wall, (i * CELL[0], 0, 0), (CELL[0], height), "wall")
    inner = width - 2 * 28 * SX
    count = max(1, int(round(inner / CELL[0])))
    for i in range(count):
        x = 28 * SX + i * inner / count
        sprite(w, depth + 1, f"Ceiling{i}", "room_ceiling", (x, height, 0), (inner / count, 20 * SY), "ceiling")
    floor = "room_floor_tiles" if stage.get("tiles") else "room_floor"
    for i in range(count):
        x = 28 * SX + i * inner / count
        sprite(w, depth + 1, f"Floor{i}", floor, (x, 0, 0), (inner / count, 44 * SY), "side")
    side = (28 * SX, height)
    sprite(w, depth + 1, "LeftHallWall", "room_side_left", (0, 0, 0), side, "side")
    sprite(w, depth + 1, "RightWall", "room_side_right", (width, 0, 0), side, "side")
    sprite(w, depth + 1, "RightDoorway", "room_doorway", (width, 0, 0), side, "doorway")
    # The door to the right neighbour turns on its front edge, so it swings out of the way towards the player.
    w.add(depth + 1, f'<Object name="RightDoor" pos="{vec(width, 0, 0)}">')
    w.add(depth + 2, f'<DoorView transform="#RightDoor" typeOpen="Classic" vector="0, -70, 0" index="{EDGE_DOOR}"/>')
    w.add(depth + 2, f'<SpriteRenderer sprite="room_door" size="{vec(*side)}" orderInLayer="{ORDER["door"]}"/>')
    w.add(depth + 1, "</Object>")
    # Shown by the hall while the right door is shut for good (nothing beyond it yet).
    w.add(depth + 1, f'<Object name="ClosedRightDoorSign" pos="{vec(width - 14 * SX, 150 * SY, 0)}" active="false">')
    w.add(depth + 2, f'<SpriteRenderer sprite="room_padlock" size="{vec(0.18, 0.2)}" orderInLayer="{ORDER["frame"]}"/>')
    w.add(depth + 1, "</Object>")
    # The slab over the storey, a tile a cell, 10 px past either end so that neighbours' slabs meet.
    cells = int(round(width / CELL[0]))
    tile = (width + 20 * SX) / cells
    for i in range(cells):
        sprite(w, depth + 1, f"Slab{i}", "storey_slab", (-10 * SX + i * tile, height, 0), (tile, 20 * SY), "frame")
    # A nine-slice: only its middle stretches to the storey's height.
    sprite(w, depth + 1, "Divider", "room_divider", (width, 0, 0), (20 * SX, CELL[1]), "frame", ' drawMode="Sliced"')
    w.add(depth, "</Object>")


def write_interior(w, depth, width, stage, props):
    """The props and lamps, which the halls view hides."""
    height = OPENING * SY
    ceiling_line = height - 20 * SY
    w.add(depth, '<Object name="Room">')
    lamps = [(2 * k + 1) * CELL[0] for k in range(int(round(width / CELL[0])) // 2)] if stage.get("lamps", True) else []
    cone = piece("room_lamp_cone")
    for i, x in enumerate(lamps):
        w.add(depth + 1, f'<Object name="LampCone{i}" pos="{vec(x, ceiling_line, 0)}">')
        w.add(depth + 2, f'<SpriteRenderer sprite="room_lamp_cone" size="{vec(*prop_size(cone))}" '
                         f'color="#FFFFFFD9" orderInLayer="{ORDER["cone"]}"/>')
        w.add(depth + 1, "</Object>")
    seen = {}
    for prop in props:
        name, where, fraction = prop[:3]
        how = prop[3] if len(prop) > 3 else ""
        p = piece(name)
        size = prop_size(p)
        x = fraction * width
        if how == "left":
            x += p.pivot[0] * size[0]
        if how == "corner":
            pos, order = (28 * SX, height - 20 * SY, 0), "hung"
        elif isinstance(where, str):
            pos, order = (x, LINES[where] * SY, 0), where
        else:
            pos, order = (x, height - where * SY, 0), "hung"
        if lamps and len(lamps) == 1 and not isinstance(where, str) and where < 100 and abs(fraction - 0.5) < 0.15:
            # A two-cell room hangs its one lamp in the middle: a wall-hung prop moves aside from under it.
            pos = (0.73 * width, pos[1], pos[2])
        count = seen.get(name, 0)
        seen[name] = count + 1
        node = shots_name(name) + (str(count + 1) if count else "")
        sprite(w, depth + 1, node, name, pos, size, order)
    lamp = piece("room_lamp")
    for i, x in enumerate(lamps):
        sprite(w, depth + 1, f"Lamp{i}", "room_lamp", (x, ceiling_line, 0), prop_size(lamp), "lamp")
    w.add(depth, "</Object>")


def shots_name(sprite_name):
    return "".join(part.capitalize() for part in sprite_name.split("_"))


def write_front_doors(w, depth, width, props):
    """The entrance's front doors: a dark doorway and two leaves over the doors' picture, turning on their hinges."""
    doors = next(p for p in props if p[0] == "entrance_doors")
    p = piece("entrance_doors")
    dw, dh = prop_size(p)
    left = doors[2] * width - p.pivot[0] * dw
    foot = LINES[doors[1]] * SY
    # The leaves' place in the doors' picture (its drawing is 116 x 156).
    kx, ky = dw / 116.0, dh / 156.0
    leaf = (38 * kx, 88 * ky)
    bottom = foot + (156 - 150) * ky
    w.add(depth, '<Object name="FrontDoors">')
    sprite(w, depth + 1, "Doorway", "entrance_doorway", (left + 18 * kx, bottom, 0), (80 * kx, 88 * ky), "back")
    for name, x, scale, turn in (("LeftLeaf", left + 18 * kx, 1, 80), ("RightLeaf", left + 98 * kx, -1, -80)):
        w.add(depth + 1, f'<Object name="{name}" pos="{vec(x, bottom, 0)}" scale="{scale} 1 1">')
        w.add(depth + 2, f'<DoorView transform="#{name}" typeOpen="Classic" vector="0, {turn}, 0" index="{FRONT_DOOR}"/>')
        w.add(depth + 2, f'<SpriteRenderer sprite="entrance_door_leaf" size="{vec(*leaf)}" '
                         f'orderInLayer="{ORDER["back"]}"/>')
        w.add(depth + 1, "</Object>")
    w.add(depth, "</Object>")
    return ["#LeftLeaf", "#RightLeaf"]


# ----------------------------------------------------------------------------------------------------------------
# Nodes


class Node:
    def __init__(self, kind, x, y=MID_Y, z=0.0, direction="None", animation="None", index=0):
        self.kind, self.x, self.y, self.z = kind, x, y, z
        self.direction, self.animation, self.index = direction, animation, index
        self.id = -1
        self.links = []

    def name(self):
        if self.kind == "QueuePlace":
            return f"QueuePlace {self.index}"
        if self.kind in ("Navigation", "Door"):
            return f"{self.kind} {self.direction}"
        if self.kind in ("Environment", "Free", "OutOfScreen", "AssaultSpot", "AssaultSpawn", "UnitSpawn"):
            return f"{self.kind} {self.index}"
        return self.kind


def link(a, b):
    if b.id not in a.links:
        a.links.append(b.id)


def spread(count, start, end):
    if count == 1:
        return [(start + end) / 2]
    return [start + (end - start) * i / (count - 1) for i in range(count)]


def layout(type_name, width):
    """The node layout of one room: every spot, and a walk along the floor from the left edge to the right."""
    left = Node("Navigation", 0.22, direction="Left", index=EDGE_DOOR)
    right = Node("Navigation", width - 0.22, direction="Right", index=EDGE_DOOR)
    front = Node("FrontFace", width / 2, FRONT_Y, -0.05)
    floor = []  # spots the walk passes, joined in order of x
    extra = []  # spots reached from the walk
    floor.append(Node("Door", width * 0.3, BACK_Y, 0.1, direction="Up", index=FRONT_DOOR))

    jobs = POPULATION.get(type_name, 0)
    clips = JOB_CLIPS.get(type_name, ["Idle"])
    for i, x in enumerate(spread(jobs, 0.14 * width, 0.86 * width) if jobs else []):
        back = i % 2 == 0
        floor.append(Node("Environment", x, BACK_Y if back else FRONT_Y + 0.03, 0.08 if back else 0.0,
                          direction="Right" if i % 4 < 2 else "Left", animation=clips[i % len(clips)], index=i))
    if type_name in QUEUE_ROOMS:
        for i, x in enumerate(spread(QUEUE_PLACES, 0.9 * width, 0.1 * width)):
            floor.append(Node("QueuePlace", x, FRONT_Y, -0.08, direction="Right", index=i))

    up = down = None
    if type_name == "Stairs":
        flight = piece("stairs_flight")
        foot = 0.13 * width
        top = foot + flight.width * SY
        down = Node("Navigation", foot + 0.1, MID_Y, 0.05, direction="Down", index=EDGE_DOOR)
        up = Node("Navigation", top - 0.1, CELL[1] - 0.2, 0.05, direction="Up", index=EDGE_DOOR)
        floor.append(down)
        floor.append(Node("Free", width * 0.82, BACK_Y, 0.1, index=0))
    elif type_name == "Entrance":
        doors = 0.36 * width
        spawn = Node("UnitSpawn", doors, BACK_Y + 0.06, 0.15, direction="Down", index=0)
        # The doorway's spot is off the walk, so that passing through the hall opens no front door.
        floor.pop(0)
        door_up = Node("Door", doors, BACK_Y, 0.1, direction="Up", index=FRONT_DOOR)
        extra.append(door_up)
        arrive = Node("Door", doors + 0.25, MID_Y, 0.0, direction="Right", index=FRONT_DOOR)
        floor.append(arrive)
        for i, x in enumerate((0.14, 0.58, 0.72, 0.88)):
            floor.append(Node("Free", x * width, BACK_Y if i % 2 else FRONT_Y + 0.03, 0.06 if i % 2 else 0.0,
                              index=i))
        for i, x in enumerate((0.5, 0.66, 0.8)):
            floor.append(Node("AssaultSpot", x * width, MID_Y, 0.02, direction="Left", index=i))
        outside = [Node("OutOfScreen", -1.5 - 0.6 * i, MID_Y, 0.0, direction="Left", index=i)
                   for i in range(MISSION_SPOTS)]
        # Attackers come in from the left: the usual assault from the near spots, the first from farther out.
        assault = [Node("AssaultSpawn", x, MID_Y, 0.0, direction="Right", index=i)
                   for i, x in ((0, -1.2), (1, -1.7), (10, -2.6), (11, -3.1))]
        extra += [spawn] + outside + assault
    else:
        floor.append(Node("Free", width * 0.62, BACK_Y, 0.1, index=0))

    floor.sort(key=lambda n: n.x)
    nodes = [front, left] + floor + [right] + ([up] if up else []) + extra
    for i, n in enumerate(nodes):
        n.id = i
    walk = [left] + floor + [right]
    for a, b in zip(walk, walk[1:]):
        link(a, b)
    # The front spot joins the walk at the two spots nearest to it.
    for n in sorted(walk, key=lambda n: abs(n.x - front.x))[:2]:
        link(front, n)
    if up:
        link(down, up)
    if type_name == "Entrance":
        spawn = next(n for n in extra if n.kind == "UnitSpawn")
        door_up = next(n for n in extra if n.kind == "Door" and n.direction == "Up")
        arrive = next(n for n in floor if n.kind == "Door" and n.direction == "Right")
        # Arrivals come in through the front doors: spawn, the doorway, then the spot inside.
        link(spawn, door_up)
        link(door_up, arrive)
        for n in extra:
            if n.kind in ("OutOfScreen", "AssaultSpawn"):
                link(n, spawn)
    return nodes


def write_nodes(w, depth, nodes):
    """One child object a node, its record holding the node's place from the room's lower left corner."""
    w.add(depth, '<Object name="Nodes">')
    for n in nodes:
        links = " ".join(str(i) for i in n.links)
        w.add(depth + 1, f'<Object name="{n.name()}">')
        w.add(depth + 2, f'<NodeRecord id="{n.id}" position="{vec(n.x, n.y, n.z)}" type="{n.kind}" '
                         f'direction="{n.direction}" animation="{n.animation}" index="{n.index}" '
                         f'linkedNodes="{links}"/>')
        w.add(depth + 1, "</Object>")
    w.add(depth, "</Object>")


# ----------------------------------------------------------------------------------------------------------------
# Templates


def template(type_name, size, level=None):
    width = CELLS[size] * CELL[0]
    height = CELL[1]
    stage = STAGES[type_name]
    if size == "Small" and type_name in SMALL_STAGES:
        stage = SMALL_STAGES[type_name]
    props = STAIRS_PROPS[level] if type_name == "Stairs" else stage["props"]
    name = f"X_{size}_{type_name}" + (f"_lvl{level}" if level else "")
    training = TRAINS.get(type_name)
    doors = ["#RightDoor"]

    w = Writer()
    what = {1: "the bottom piece of a stack", 2: "a middle piece", 3: "the top piece"}.get(level, "")
    w.add(0, f"<!-- The {type_name} room{', ' + what if what else ''}: written by tools/rooms/make_room_templates.py. -->")
    w.add(0, f'<Object name="{name}">')
    body = Writer()
    write_hall(body, 1, width, stage)
    write_interior(body, 1, width, stage, props)
    if type_name == "Entrance":
        inner = Writer()
        doors += write_front_doors(inner, 2, width, props)
        # The doors belong to the interior: put them at its end, over the doors' picture.
        body.lines[-1:-1] = inner.lines
    staff = ""
    if training:
        staff = "#Teacher"
        body.add(1, f'<Object name="Teacher" pos="{vec(0.08 * width + 0.25, MID_Y + 0.02, 0.04)}">')
        body.add(2, f'<TeacherView paramToTeach="{training}" direction="Right"/>')
        body.add(1, "</Object>")
    body.add(1, f'<Object name="TouchTarget" layer="ROOMS_LAYER" pos="{vec(width / 2, height / 2, 0)}">')
    body.add(2, f'<BoxCollider size="{vec(width, height, 0.2)}"/>')
    body.add(2, "<TouchTarget/>")
    body.add(1, "</Object>")
    # The overlay is laid out over two cells: a wider room widens its canvas (100 canvas units to a world unit).
    cells = CELLS[size]
    if cells == 2:
        body.add(1, '<Object name="Gui" use="overlays/room_worldspace_ui"/>')
    else:
        body.add(1, '<Object name="Gui" use="overlays/room_worldspace_ui">')
        body.add(2, f'<RectTransform sizeDelta="{vec(width * 100, height * 100)}"/>')
        body.add(1, "</Object>")
    body.add(1, f'<Object name="ProgressAnchor" pos="{vec(width / 2, OPENING * SY - 0.25, -0.1)}">')
    body.add(2, '<BubbleAnchor anchorType="Progress"/>')
    body.add(1, "</Object>")
    nodes = Writer()
    write_nodes(nodes, 1, layout(type_name, width))

    w.add(1, f'<RoomAsset type="{type_name}" size="{size}" level="{level or 1}" roomObj="#Room" hallObj="#Hall" '
             f'touchTargets="#TouchTarget" gui="#Gui"'
             + (f' roomStaff="{staff}"' if staff else ""))
    w.add(1, f'           Doors="{" ".join(doors)}" BubbleAnchors="#ProgressAnchor" LeftHallWall="#LeftHallWall"')
    w.add(1, '           ClosedRightDoorSign="#ClosedRightDoorSign"/>')
    w.lines += body.lines + nodes.lines
    w.add(0, "</Object>")
    return name, w.text()


# ----------------------------------------------------------------------------------------------------------------
# Door pictures


INK = "#2b1d3a"


def door_pictures():
    """The side door and its doorway, drawn on the right side wall's wedge, and the entrance's leaves."""
    # On the side wall (28 x 240, its right edge the room's edge): the back of the wall is x 0 with the floor at
    # y 196, its front x 28 with the floor at 240. A door stands 4 px from either end and grows towards the front.
    def wedge(x, rise):
        foot = 196 + 44 * x / 28
        return foot, foot - rise * (1 + 0.36 * x / 28)

    b0, t0 = wedge(5, 118)
    b1, t1 = wedge(24, 118)
    shape = f"M5 {b0:.1f} L5 {t0:.1f} L24 {t1:.1f} L24 {b1:.1f} Z"
    doorway = (
        '<svg xmlns="http://www.w3.org/2000/svg" width="28" height="240" viewBox="0 0 28 240" data-pivot="1 0">\n'
        "  <!-- The opening behind the side door: written by tools/rooms/make_room_templates.py. -->\n"
        f'  <path d="{shape}" fill="{INK}" opacity="0.85"/>\n'
        f'  <path d="M7 {b0 - 4:.1f} L7 {t0 + 20:.1f} L22 {t1 + 24:.1f} L22 {b1 - 4:.1f} Z" fill="#6a4fc4" '
        'opacity="0.35"/>\n'
        "</svg>\n")
    door = (
        '<svg xmlns="http://www.w3.org/2000/svg" width="28" height="240" viewBox="0 0 28 240" data-pivot="1 0">\n'
        "  <!-- The door to the next room, seen on the right side wall: written by "
        "tools/rooms/make_room_templates.py. -->\n"
        f'  <path d="{shape}" fill="#c47a4a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n'
        f'  <path d="M9 {t0 + 14:.1f} L9 {t0 + 44:.1f} L20 {t1 + 50:.1f} L20 {t1 + 18:.1f} Z" fill="#9fd8ff" '
        f'stroke="{INK}" stroke-width="2"/>\n'
        f'  <path d="M8 {b0 - 12:.1f} L8 {t0 + 56:.1f}" stroke="#e0a070" stroke-width="2.5" '
        'stroke-linecap="round"/>\n'
        f'  <circle cx="20" cy="{(b1 + t1) / 2 + 6:.1f}" r="2.6" fill="#ffcb3d" stroke="{INK}" stroke-width="1.5"/>\n'
        "</svg>\n")
    leaf = (
        '<svg xmlns="http://www.w3.org/2000/svg" width="34" height="77" viewBox="0 0 38 88" data-pivot="0 0">\n'
        "  <!-- One leaf of the school's front doors, hinged on its left edge: written by "
        "tools/rooms/make_room_templates.py. -->\n"
        f'  <rect x="2" y="2" width="34" height="84" rx="3" fill="#b86c42" stroke="{INK}" stroke-width="4"/>\n'
        '  <rect x="8" y="10" width="22" height="30" rx="3" fill="#9d5a3c"/>\n'
        '  <rect x="8" y="50" width="22" height="28" rx="3" fill="#9d5a3c"/>\n'
        f'  <circle cx="31" cy="46" r="4" fill="#ffcb3d" stroke="{INK}" stroke-width="2.5"/>\n'
        "</svg>\n")
    doorway_front = (
        '<svg xmlns="http://www.w3.org/2000/svg" width="70" height="77" viewBox="0 0 80 88" data-pivot="0 0">\n'
        "  <!-- The hall behind the open front doors: written by tools/rooms/make_room_templates.py. -->\n"
        f'  <rect x="0" y="0" width="80" height="88" fill="{INK}"/>\n'
        '  <rect x="6" y="52" width="68" height="36" fill="#6a4fc4" opacity="0.45"/>\n'
        '  <path d="M0 88 L20 60 L60 60 L80 88 Z" fill="#ffcb3d" opacity="0.25"/>\n'
        "</svg>\n")
    puff = (
        '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
        "  <!-- One puff of building dust, soft-edged and pale: written by tools/rooms/make_room_templates.py. -->\n"
        '  <defs><radialGradient id="puff" cx="0.45" cy="0.4" r="0.55">'
        '<stop offset="0" stop-color="#ffffff"/><stop offset="0.6" stop-color="#ece4f0" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#d4c8e0" stop-opacity="0"/></radialGradient></defs>\n'
        '  <circle cx="24" cy="34" r="18" fill="url(#puff)"/>\n'
        '  <circle cx="40" cy="30" r="20" fill="url(#puff)"/>\n'
        '  <circle cx="32" cy="20" r="16" fill="url(#puff)"/>\n'
        "</svg>\n")
    return {"rooms/room_doorway": doorway, "rooms/room_door": door, "rooms/entrance_door_leaf": leaf,
            "rooms/entrance_doorway": doorway_front, "effects/smoke_puff": puff}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


CATALOGUE_BEGIN = "  <!-- The room looks: written by tools/rooms/make_room_templates.py. -->"
CATALOGUE_END = "  <!-- The room looks end. -->"


def catalogue(names):
    """The template catalogue with its room rows renewed: between the marks, or before the closing tag at first."""
    with open(os.path.join(ASSETS, CATALOGUE), encoding="utf-8") as f:
        lines = f.read().split("\n")
    rows = [CATALOGUE_BEGIN] + [f'  <Prefab class="RoomAsset" template="{ROOMS_FOLDER}/{n}"/>' for n in names]
    rows.append(CATALOGUE_END)
    if CATALOGUE_BEGIN in lines and CATALOGUE_END in lines:
        begin, end = lines.index(CATALOGUE_BEGIN), lines.index(CATALOGUE_END)
        lines[begin:end + 1] = rows
    else:
        close = lines.index("</Prefabs>")
        lines[close:close] = rows
    return "\n".join(lines)


def main():
    sizes = read_balance()
    for name, text in door_pictures().items():
        write(os.path.join(OUT_ASSETS, "art", name + ".svg"), text)
    out = os.path.join(OUT_ASSETS, "templates", ROOMS_FOLDER)
    names = []
    for type_name in sorted(sizes):
        if type_name not in STAGES:
            raise SystemExit(f"no stage for room type {type_name}: add its art and its row to the tables")
        levels = [1, 2, 3] if type_name == "Stairs" else [None]
        for level in levels:
            name, text = template(type_name, sizes[type_name], level)
            write(os.path.join(out, name + ".xml"), text)
            names.append(name)
    write(os.path.join(OUT_ASSETS, CATALOGUE), catalogue(names))


if __name__ == "__main__":
    if "--out" in sys.argv:  # the assets folder to write into, in place of assets/
        OUT_ASSETS = os.path.abspath(sys.argv[sys.argv.index("--out") + 1])
    main()
