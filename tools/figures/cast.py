#!/usr/bin/env python3
"""Writes the cast: part art (assets/art/cast_*/), figure rigs, the skins file, the animation information and the
animator controllers (assets/figures/). Run it after changing the cast's design; its output is committed.

    python3 tools/figures/cast.py [--out DIR]

`--out` writes the same files under DIR in place of assets/ (inputs are still read from assets/), which is how the
committed output is checked against a fresh run.

Every humanoid rig shares one bone layout (two-segment limbs) and one clip library; rigs differ in proportions and
part art. Part skins are named "{g}_{slot}_{variant}", g being m, f or the class.
"""

import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg_parts import INK, Svg, capsule, light, mix, shade  # noqa: E402
from clips import humanoid_library  # noqa: E402
from portraits import write_all  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
OUT = ASSETS  # where written files land; --out moves it
ART = os.path.join(ROOT, "assets", "art")
FIGURES = os.path.join(ROOT, "assets", "figures")
FIGURE_SCALE = 0.104  # art pixels / 100 to figure units: a 240 px figure stands 0.25 units, 1.5 at the view's 6

TONES = {"1": "#ffd9b8", "2": "#e8b48a", "3": "#a86f4c"}

# ---------------------------------------------------------------------------------------------------------------
# Layout

# The slots drawn on the head's canvas: they grow with the rig's head.
HEAD_SLOTS = ("head", "face", "eyes", "nose", "mouth", "brows", "hair", "hair_back", "mask", "decor")
# How far out the shoulders sit for each torso outline, as a share of the torso's half width.
SHOULDERS = {"box": 1.0, "broad": 1.12, "slim": 0.9, "barrel": 0.95, "pear": 0.82, "blob": 0.9, "hulk": 1.08,
             "ball": 1.0, "croc": 0.9, "frock": 1.12}


class Rig:
    """One figure file: bones, slots in draw order, part skins and the default skin (weapons and props)."""

    def __init__(self, name, page, legs=1.0, torso=1.0, head=1.0, width=1.0, scale=FIGURE_SCALE, body=None):
        self.name, self.page, self.scale = name, page, scale
        body = dict(body or {})
        # The body's build: its torso's outline, arm length and limb thickness, how far apart it stands and how it
        # leans, each a factor of the student's.
        self.shape = body.pop("shape", "box")
        self.arms = body.pop("arms", 1.0)
        self.limbs = body.pop("limbs", 1.0)
        self.stance = body.pop("stance", 1.0)
        self.lean = body.pop("lean", 0.0)
        legs, torso = body.pop("legs", legs), body.pop("torso", torso)
        head, width = body.pop("head", head), body.pop("width", width)
        assert not body, f"{name}: unknown body keys {sorted(body)}"
        self.legs, self.torso, self.headScale, self.width = legs, torso, head, width
        self.skins = {}      # skin name -> [(slot, attachment, sprite, x, y, rotation)]
        self.default = []    # default skin entries
        self.sprites = {}    # sprite name -> Svg
        thigh, shin = 0.36 * legs, 0.34 * legs
        self.thigh, self.shin = thigh, shin
        self.hip = thigh + shin + 0.05
        self.trunk = 0.58 * torso
        w = 0.22 * width * SHOULDERS[self.shape]
        upper, lower = 0.30 * torso * self.arms, 0.28 * torso * self.arms
        self.upper, self.lower = upper, lower
        self.bones = [
            ("root", None, 0, 0, 0, 0.2),
            ("hip", "root", 0, self.hip, 0, 0.1),
            ("body", "hip", 0, 0, self.lean, self.trunk),
            ("head", "body", 0, self.trunk, -self.lean * 0.6, 0.5),
            ("eye1", "head", 0, 0.5 * head, 0, 0.1),
            ("hair", "head", 0, 0.92 * head, 0, 0.2),
            ("cape", "body", 0.16 * width, self.trunk * 0.9, -90, 0.4),
            # Turned three-quarters to the left, the near limbs (drawn in front: the first arm and leg) are on the
            # right, and the far shoulder shows narrower.
            ("arm1_1", "body", w, self.trunk * 0.86, -95 - self.lean, upper),
            ("arm1_2", "arm1_1", upper, 0, 0, lower),
            ("hand1", "arm1_2", lower, 0, 0, 0.06),
            ("item1", "hand1", 0.05, 0, 0, 0.1),
            ("arm2_1", "body", -w * 0.85, self.trunk * 0.86, -85 - self.lean, upper),
            ("arm2_2", "arm2_1", upper, 0, 0, lower),
            ("hand2", "arm2_2", lower, 0, 0, 0.06),
            ("item2", "hand2", 0.05, 0, 0, 0.1),
            ("leg1_1", "hip", 0.11 * width * self.stance, 0.02, -90 + 3 * (self.stance - 1), thigh),
            ("leg1_2", "leg1_1", thigh, 0, 0, shin),
            ("foot1", "leg1_2", shin, 0, 90, 0.1),
            ("leg2_1", "hip", -0.1 * width * self.stance, 0.02, -90 - 3 * (self.stance - 1), thigh),
            ("leg2_2", "leg2_1", thigh, 0, 0, shin),
            ("foot2", "leg2_2", shin, 0, 90, 0.1),
            ("dron", "root", 0.75, 2.7 * head, 0, 0.1),
        ]
        self.slots = [
            ("shadow", "root", "shadow"), ("cape", "cape", "cape"), ("hair_back", "head", "hair_back"),
            ("item2", "item2", ""), ("hand2", "hand2", "hand"), ("arm2_2", "arm2_2", "forearm"),
            ("arm2_1", "arm2_1", "sleeve"), ("leg2_2", "leg2_2", "shin"), ("leg2_1", "leg2_1", "thigh"),
            ("foot2", "foot2", "foot"), ("leg1_2", "leg1_2", "shin"), ("leg1_1", "leg1_1", "thigh"),
            ("foot1", "foot1", "foot"), ("body", "body", "torso"), ("suit", "body", "suit"),
            ("head", "head", "head"), ("face", "eye1", "face"), ("eyes", "eye1", "eyes"), ("nose", "eye1", "nose"),
            ("mouth", "eye1", "mouth"), ("brows", "eye1", "brows"), ("hair", "hair", "hair"),
            ("mask", "eye1", "mask"), ("decor", "eye1", "decor"), ("decor_body", "body", "decor_body"),
            ("item1_1", "arm1_2", ""), ("arm1_1", "arm1_1", "sleeve"), ("arm1_2", "arm1_2", "forearm"),
            ("hand1", "hand1", "hand"), ("item1", "item1", ""), ("dron", "dron", ""),
        ]
        self.default.append(("shadow", "shadow", "cast_shadow", 0, 0, 0))

    # Where a slot's picture sits on its bone, in figure units before the figure's scale.
    def place(self, slot):
        if slot in ("arm1_1", "arm2_1"):
            return (self.upper / 2, 0)
        if slot in ("arm1_2", "arm2_2"):
            return (self.lower / 2, 0)
        if slot in ("leg1_1", "leg2_1"):
            return (self.thigh / 2, 0)
        if slot in ("leg1_2", "leg2_2"):
            return (self.shin / 2, 0)
        if slot in ("foot1", "foot2"):
            return (0.0, -0.06)
        if slot in ("body", "suit", "decor_body"):
            return (0, self.trunk / 2)
        if slot in ("head",):
            return (0, 0.5 * self.headScale)
        if slot in ("hair", "hair_back"):
            return (0, (0.5 - 0.92) * self.headScale) if slot == "hair" else (0, 0.5 * self.headScale)
        if slot == "cape":
            return (0.25, 0)
        if slot == "item1_1":
            return (0.14, 0.1)
        return (0, 0)

    def add(self, skin, slot, sprite_name, svg, attachment=None, rotation=0):
        attachment = attachment or dict((s, a) for s, _, a in self.slots)[slot]
        if slot in HEAD_SLOTS:
            svg.zoom = self.headScale
        self.sprites[sprite_name] = svg
        x, y = self.place(slot)
        dx, dy = svg.shift()
        self.skins.setdefault(skin, []).append((slot, attachment, sprite_name, x + dx, y + dy, rotation))

    def add_default(self, slot, attachment, sprite_name, svg, x=0.0, y=0.0, rotation=0):
        self.sprites[sprite_name] = svg
        dx, dy = svg.shift()
        self.default.append((slot, attachment, sprite_name, x + dx, y + dy, rotation))

    def xml(self, clips):
        out = [f'<!-- {self.name}: written by tools/figures/cast.py. -->', f'<Figure scale="{self.scale:.4f}">']
        for name, parent, x, y, rot, length in self.bones:
            p = f' parent="{parent}"' if parent else ""
            out.append(f'  <Bone name="{name}"{p} x="{x:.3f}" y="{y:.3f}" rotation="{rot:g}" length="{length:.3f}"/>')
        for name, bone, attachment in self.slots:
            a = f' attachment="{attachment}"' if attachment else ""
            out.append(f'  <Slot name="{name}" bone="{bone}"{a}/>')

        def region(entry):
            slot, att, sprite, x, y, rot = entry
            r = f' rotation="{rot:g}"' if rot else ""
            return f'    <Region slot="{slot}" name="{att}" sprite="{sprite}" x="{x:.3f}" y="{y:.3f}"{r}/>'

        out.append('  <Skin name="default">')
        out += [region(e) for e in self.default]
        out.append('  </Skin>')
        for skin, entries in self.skins.items():
            out.append(f'  <Skin name="{skin}">')
            out += [region(e) for e in entries]
            out.append('  </Skin>')
        out += [c.xml() for c in clips]
        out.append('</Figure>')
        return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------------------------------------------
# Part art. Face layers share one 140 px canvas centred on the head, so they line up whatever the rig.

FACE = 140
# The figures stand three-quarters turned towards the way they face (left, unmirrored): the face's features sit
# this many pixels of the face's canvas towards that side, the far eye drawn narrower, one ear showing behind.
TURN = -7


def turned(svg, dx=TURN):
    """Moves a cropped face part towards the way the figure faces."""
    svg.parts = [f'<g transform="translate({dx} 0)">'] + svg.parts + ["</g>"]
    x, y, w, h = svg.box
    svg.box = (x + dx, y, w, h)
    return svg


def head_art(tone, ears=True, shape="round"):
    svg = Svg(FACE, FACE)
    if ears:
        # Only the ear at the back of the turned head shows.
        svg.shape("ellipse", {"cx": 114, "cy": 78, "rx": 10, "ry": 13}, tone, shading=False)
    if shape == "long":
        svg.shape("rect", {"x": 26, "y": 22, "width": 88, "height": 104, "rx": 40}, tone, shading="soft")
    else:
        svg.shape("ellipse", {"cx": 70, "cy": 72, "rx": 46, "ry": 46}, tone, shading="soft")
    svg.flat("ellipse", {"cx": 40 + TURN * 0.4, "cy": 92, "rx": 7, "ry": 5}, "#ff8fa3", 0.55)
    svg.flat("ellipse", {"cx": 90 + TURN, "cy": 92, "rx": 8, "ry": 5}, "#ff8fa3", 0.55)
    return svg


def eyes_art(look, colour="#2b1d3a", glasses=None):
    """Both eyes: "open" (large, with a catch light), "closed" (a blink, lying), "focus" (lids half down over the
    pupils: learning, teaching) or "pain" (squeezed shut)."""
    svg = Svg(FACE, FACE)
    for side, cx in ((-1, 52), (1, 86)):
        if look == "closed":
            svg.line(f"M{cx - 10} 76 Q{cx} 84 {cx + 10} 76", 4)
        elif look == "pain":
            svg.line(f"M{cx - 9 * side} 68 L{cx + 7 * side} 75 L{cx - 9 * side} 82", 4)
        else:
            # Large eyes: most of the face's width, the iris filling the white, two catch lights.
            far = side < 0  # the eye on the side the head turns to is the far one, foreshortened
            rx = 12 if far else 14
            svg.shape("ellipse", {"cx": cx, "cy": 73, "rx": rx, "ry": 17.5}, "#ffffff", shading=False, stroke=3)
            svg.flat("ellipse", {"cx": cx - 2, "cy": 76, "rx": 9.5 * rx / 14, "ry": 12}, colour)
            svg.flat("ellipse", {"cx": cx - 2, "cy": 77.5, "rx": 4.5 * rx / 14, "ry": 5.5}, INK, 0.7)
            svg.flat("circle", {"cx": cx - 2.5, "cy": 70, "r": 4}, "#ffffff")
            svg.flat("circle", {"cx": cx + 5, "cy": 83, "r": 1.8}, "#ffffff", 0.8)
            if look == "focus":
                svg.raw(f'<path d="M{cx - 15} 74 Q{cx} 54 {cx + 15} 74 Z" fill="{mix(colour, "#ffd9b8", 0.8)}" '
                        f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    if glasses:
        for cx in (52, 86):
            svg.raw(f'<circle cx="{cx}" cy="75" r="18" fill="#ffffff" fill-opacity="0.18" stroke="{glasses}" '
                    f'stroke-width="4"/>')
        svg.line("M67 75 L71 75", 4, glasses)
    return turned(svg.crop(28, 52, 84, 46))


def nose_art(tone):
    svg = Svg(FACE, FACE)
    svg.line("M62 86 Q55 93 63 94", 3, shade(tone))
    return turned(svg.crop(50, 80, 18, 20))


def mouth_art(kind):
    """A mouth: "smile" (the resting face), "open" (talking, calling out), "grin" (winning), "effort" (teeth
    set, striking), "pain" (a wobbly open cry) or "focus" (pressed small)."""
    svg = Svg(FACE, FACE)
    if kind == "open":
        svg.shape("path", {"d": "M60 101 Q70 97 80 101 Q78 113 70 113 Q62 113 60 101 Z"}, "#8a2f4a", shading=False,
                  stroke=3)
        svg.flat("ellipse", {"cx": 70, "cy": 109, "rx": 5, "ry": 3}, "#ff8fa3")
    elif kind == "grin":
        svg.shape("path", {"d": "M56 99 Q70 103 84 99 Q82 117 70 117 Q58 117 56 99 Z"}, "#8a2f4a", shading=False,
                  stroke=3)
        svg.flat("path", {"d": "M59 101 Q70 104 81 101 L80 105 Q70 107 60 105 Z"}, "#ffffff")
        svg.flat("ellipse", {"cx": 70, "cy": 113, "rx": 6, "ry": 2.5}, "#ff8fa3")
    elif kind == "effort":
        svg.shape("rect", {"x": 58, "y": 100, "width": 24, "height": 10, "rx": 4}, "#ffffff", shading=False, stroke=3)
        svg.line("M58 105 L82 105", 2)
    elif kind == "pain":
        svg.shape("path", {"d": "M60 108 Q64 100 70 103 Q76 100 80 108 Q70 114 60 108 Z"}, "#8a2f4a",
                  shading=False, stroke=3)
    elif kind == "focus":
        svg.line("M64 104 Q70 106 76 104", 4)
    else:
        svg.line("M60 101 Q70 110 80 101", 4)
    return turned(svg.crop(52, 92, 36, 28))


def brows_art(colour, look="rest"):
    """Both brows: "rest" (soft arcs, friendly), "angry" (a foe's resting frown), "effort" (pulled down in the
    middle), "pain" (raised in the middle) or "focus" (low and level). They sit high over the large eyes."""
    svg = Svg(FACE, FACE)
    if look == "rest":
        svg.line("M41 51 Q51 45 61 49", 5, colour)
        svg.line("M79 49 Q89 45 99 51", 5, colour)
    elif look == "focus":
        svg.line("M41 53 L61 54", 5, colour)
        svg.line("M79 54 L99 53", 5, colour)
    else:
        tilt = {"angry": 5, "effort": 7, "pain": -6}[look]
        svg.line(f"M41 {52 - tilt} L61 {52 + tilt}", 5, colour)
        svg.line(f"M79 {52 + tilt} L99 {52 - tilt}", 5, colour)
    return turned(svg.crop(35, 39, 70, 26))


def hair_art(style, colour, back=False):
    """Front (or back) hair for a style; the shapes are the silhouette's first read."""
    svg = Svg(FACE, FACE)
    c = colour
    if back:
        if style == "ponytail":
            svg.shape("path", {"d": "M100 40 Q138 44 132 88 Q128 120 112 132 Q118 96 98 70 Z"}, c)
        elif style == "long":
            svg.shape("path", {"d": "M22 56 Q20 120 38 134 L102 134 Q120 120 118 56 Z"}, c)
        elif style == "braid":
            for i, y in enumerate((70, 90, 110, 128)):
                svg.shape("ellipse", {"cx": 108 + i * 3, "cy": y, "rx": 10, "ry": 11}, c, shading=False, stroke=3)
        elif style == "bun":
            svg.shape("circle", {"cx": 70, "cy": 18, "r": 17}, c)
        elif style == "zigzag":
            svg.shape("path", {"d": "M96 36 L134 22 L118 52 L138 50 L114 84 L120 62 L100 66 Z"}, c)
        return svg
    if style == "spiky":
        svg.shape("path", {"d": "M22 70 L20 40 L36 46 L40 16 L56 36 L70 8 L82 34 L100 14 L104 44 L120 38 L118 70 "
                                "Q96 50 70 52 Q44 50 22 70 Z"}, c)
    elif style == "flame":
        svg.shape("path", {"d": "M22 72 Q14 40 34 30 Q30 50 44 44 Q40 14 64 2 Q60 28 74 30 Q80 6 104 10 Q90 30 "
                                "106 38 Q126 40 118 72 Q96 52 70 54 Q44 52 22 72 Z"}, c)
        svg.flat("path", {"d": "M56 40 Q62 22 72 18 Q70 34 80 38 Q68 44 56 40 Z"}, "#ffcb3d", 0.9)
    elif style == "bob":
        svg.shape("path", {"d": "M18 96 Q12 30 70 24 Q128 30 122 96 L104 96 Q106 60 92 52 Q70 62 38 52 Q32 70 "
                                "36 96 Z"}, c)
    elif style == "pixel":
        svg.shape("path", {"d": "M18 100 L18 40 L34 40 L34 28 L54 28 L54 20 L96 20 L96 28 L112 28 L112 44 L122 44 "
                                "L122 78 L106 78 L106 56 L40 56 L40 100 Z"}, c)
    elif style == "curls":
        for cx, cy in ((30, 56), (46, 40), (66, 34), (88, 36), (106, 46), (116, 62)):
            svg.shape("circle", {"cx": cx, "cy": cy, "r": 15}, c, shading=False, stroke=3)
    elif style == "mohawk":
        svg.shape("path", {"d": "M54 50 L48 4 L62 20 L66 0 L76 18 L84 2 L88 24 L96 10 L90 52 Z"}, c)
        svg.flat("path", {"d": "M26 70 Q32 52 54 50 L54 56 Q36 60 30 74 Z"}, shade(c), 0.6)
    elif style == "afro":
        svg.shape("ellipse", {"cx": 70, "cy": 44, "rx": 58, "ry": 38}, c)
    elif style == "wild":
        svg.shape("path", {"d": "M14 88 Q2 52 24 36 Q22 8 54 14 Q70 -2 88 14 Q120 6 118 36 Q140 52 126 88 Q118 62 "
                                "100 52 Q70 60 40 52 Q22 62 14 88 Z"}, c)
    elif style == "side":
        svg.shape("path", {"d": "M22 74 Q18 30 66 24 Q116 22 118 64 Q100 44 60 48 Q40 50 22 74 Z"}, c)
    elif style in ("ponytail", "long", "braid", "bun", "zigzag"):
        svg.shape("path", {"d": "M22 76 Q18 26 70 24 Q122 26 118 76 Q106 50 80 46 Q60 58 30 58 Q24 64 22 76 Z"}, c)
    elif style == "tall":
        svg.shape("path", {"d": "M24 70 L30 10 L44 40 L52 -2 L64 36 L74 0 L84 36 L98 4 L100 42 L116 20 L116 70 "
                                "Q96 50 70 52 Q44 50 24 70 Z"}, c)
    elif style == "flat":
        svg.shape("rect", {"x": 24, "y": 16, "width": 92, "height": 40, "rx": 8}, c)
    elif style == "buzz":
        svg.shape("path", {"d": "M26 66 Q26 28 70 26 Q114 28 114 66 Q96 48 70 48 Q44 48 26 66 Z"}, c)
    return svg


def hat_art(kind, colour, band=None):
    svg = Svg(FACE, FACE)
    if kind == "cap":
        svg.shape("path", {"d": "M24 58 Q26 20 70 20 Q110 22 112 58 Z"}, colour)
        svg.shape("path", {"d": "M8 60 Q30 50 70 56 L70 62 Q36 60 8 66 Z"}, shade(colour), shading=False)
    elif kind == "fedora":
        svg.shape("ellipse", {"cx": 70, "cy": 46, "rx": 62, "ry": 12}, colour)
        svg.shape("path", {"d": "M34 46 Q34 8 70 10 Q106 8 106 46 Z"}, colour)
        svg.flat("rect", {"x": 36, "y": 34, "width": 68, "height": 8}, band or "#ef4f5f")
    elif kind == "wide":
        svg.shape("ellipse", {"cx": 70, "cy": 44, "rx": 70, "ry": 14}, colour)
        svg.shape("path", {"d": "M38 44 Q40 12 70 12 Q100 12 102 44 Z"}, colour)
    elif kind == "hood":
        svg.shape("path", {"d": "M12 110 Q4 20 70 14 Q136 20 128 110 L110 110 Q112 50 70 46 Q28 50 30 110 Z"},
                  colour)
    elif kind == "dino":
        svg.shape("path", {"d": "M10 100 Q2 20 70 16 Q138 20 130 100 L112 100 Q112 54 70 50 Q28 54 28 100 Z"},
                  colour)
        for x, y in ((40, 20), (62, 10), (86, 12), (108, 24)):
            svg.shape("path", {"d": f"M{x - 10} {y + 8} L{x} {y - 14} L{x + 10} {y + 8} Z"}, band or "#ffd36b",
                      shading=False, stroke=3)
        for x in (36, 56, 76, 96):
            svg.shape("path", {"d": f"M{x} 52 L{x + 8} 64 L{x + 16} 52 Z"}, "#ffffff", shading=False, stroke=2)
    elif kind == "beret":
        svg.shape("ellipse", {"cx": 64, "cy": 30, "rx": 46, "ry": 16}, colour)
        svg.flat("circle", {"cx": 64, "cy": 12, "r": 5}, shade(colour))
    elif kind == "visor":
        svg.shape("rect", {"x": 28, "y": 58, "width": 84, "height": 28, "rx": 14}, colour)
        svg.flat("rect", {"x": 36, "y": 64, "width": 40, "height": 8, "rx": 4}, "#ffffff", 0.6)
    elif kind == "plate":
        svg.shape("path", {"d": "M70 24 Q114 26 116 70 L116 96 L86 96 L86 60 Q80 40 70 40 Z"}, colour)
        svg.shape("circle", {"cx": 100, "cy": 72, "r": 8}, band or "#ef4f5f", shading=False, stroke=3)
    elif kind == "band":
        svg.shape("rect", {"x": 24, "y": 46, "width": 92, "height": 12, "rx": 6}, colour, shading=False)
    elif kind == "flower":
        svg.shape("circle", {"cx": 96, "cy": 30, "r": 12}, colour, shading=False, stroke=3)
        svg.flat("circle", {"cx": 96, "cy": 30, "r": 5}, band or "#ffcb3d")
        svg.shape("path", {"d": "M108 40 Q124 40 126 52 Q112 54 108 40 Z"}, "#5cc94a", shading=False, stroke=3)
    elif kind == "tricorn":
        svg.shape("path", {"d": "M4 56 Q70 30 136 56 Q120 4 70 10 Q20 4 4 56 Z"}, colour)
        svg.flat("path", {"d": "M56 30 L70 20 L84 30 L70 40 Z"}, "#ffffff")
    elif kind == "horns":
        svg.shape("path", {"d": "M26 50 Q8 30 14 6 Q30 28 40 40 Z"}, colour, shading=False, stroke=3)
        svg.shape("path", {"d": "M114 50 Q132 30 126 6 Q110 28 100 40 Z"}, colour, shading=False, stroke=3)
    elif kind == "croc":
        svg.shape("path", {"d": "M10 86 Q4 40 40 34 L104 30 Q138 34 136 70 Q120 96 40 100 Q16 100 10 86 Z"},
                  colour)
        for x in range(22, 120, 14):
            svg.shape("path", {"d": f"M{x} 84 L{x + 6} 96 L{x + 12} 84 Z"}, "#ffffff", shading=False, stroke=2)
        svg.shape("circle", {"cx": 46, "cy": 44, "r": 10}, "#ffe14d", shading=False, stroke=3)
        svg.flat("rect", {"x": 44, "y": 36, "width": 4, "height": 16}, INK)
    return svg


def mask_art(colour):
    svg = Svg(FACE, FACE)
    svg.shape("path", {"d": "M26 64 Q70 50 114 64 L112 84 Q92 90 80 80 L60 80 Q48 90 28 84 Z"}, colour,
              shading=False)
    for cx in (52, 86):
        svg.flat("ellipse", {"cx": cx, "cy": 73, "rx": 9, "ry": 7}, "#ffffff")
    return turned(svg.crop(22, 52, 96, 42))


def torso_outline(shape, w, h, p):
    """The torso's outline in a canvas padded by p: its shoulders on top, its waist at the bottom."""
    x0, x1, y0, y1 = p, p + w, p, p + h
    if shape == "broad":  # wide shoulders over a narrow waist
        return (f"M{x0} {y0 + 14} Q{x0} {y0} {x0 + 16} {y0} L{x1 - 16} {y0} Q{x1} {y0} {x1} {y0 + 14} "
                f"L{x1 - w * 0.16:.1f} {y1 - 8} Q{x1 - w * 0.17:.1f} {y1} {x1 - w * 0.26:.1f} {y1} "
                f"L{x0 + w * 0.26:.1f} {y1} Q{x0 + w * 0.17:.1f} {y1} {x0 + w * 0.16:.1f} {y1 - 8} Z")
    if shape == "barrel":  # a round chest and belly
        return (f"M{x0 + w * 0.22:.1f} {y0} L{x1 - w * 0.22:.1f} {y0} Q{x1 + p * 0.9:.1f} {y0 + h * 0.45:.1f} "
                f"{x1 - w * 0.12:.1f} {y1} L{x0 + w * 0.12:.1f} {y1} Q{x0 - p * 0.9:.1f} {y0 + h * 0.45:.1f} "
                f"{x0 + w * 0.22:.1f} {y0} Z")
    if shape == "pear":  # narrow shoulders, wide at the hips
        return (f"M{x0 + w * 0.2:.1f} {y0 + 10} Q{x0 + w * 0.22:.1f} {y0} {x0 + w * 0.36:.1f} {y0} "
                f"L{x1 - w * 0.36:.1f} {y0} Q{x1 - w * 0.22:.1f} {y0} {x1 - w * 0.2:.1f} {y0 + 10} "
                f"L{x1} {y1 - 10} Q{x1} {y1} {x1 - 12} {y1} L{x0 + 12} {y1} Q{x0} {y1} {x0} {y1 - 10} Z")
    if shape == "hulk":  # sloping traps into two great shoulder balls, a deep chest, a narrow waist
        return (f"M{x0 + w * 0.34:.1f} {y0} Q{x0 + w * 0.1:.1f} {y0 + h * 0.02:.1f} {x0 + w * 0.02:.1f} "
                f"{y0 + h * 0.2:.1f} Q{x0 - w * 0.03:.1f} {y0 + h * 0.44:.1f} {x0 + w * 0.17:.1f} {y0 + h * 0.48:.1f} "
                f"L{x0 + w * 0.27:.1f} {y1 - 8} Q{x0 + w * 0.28:.1f} {y1} {x0 + w * 0.35:.1f} {y1} "
                f"L{x1 - w * 0.35:.1f} {y1} Q{x1 - w * 0.28:.1f} {y1} {x1 - w * 0.27:.1f} {y1 - 8} "
                f"L{x1 - w * 0.17:.1f} {y0 + h * 0.48:.1f} Q{x1 + w * 0.03:.1f} {y0 + h * 0.44:.1f} "
                f"{x1 - w * 0.02:.1f} {y0 + h * 0.2:.1f} Q{x1 - w * 0.1:.1f} {y0 + h * 0.02:.1f} "
                f"{x1 - w * 0.34:.1f} {y0} Z")
    if shape == "ball":  # a round creature: one ball of a body
        cx, cy, rx, ry = x0 + w / 2, y0 + h / 2, w / 2, h / 2
        return (f"M{cx - rx:.1f} {cy:.1f} A{rx:.1f} {ry:.1f} 0 1 1 {cx + rx:.1f} {cy:.1f} "
                f"A{rx:.1f} {ry:.1f} 0 1 1 {cx - rx:.1f} {cy:.1f} Z")
    if shape == "blob":  # one round mass
        return (f"M{x0 + w / 2:.1f} {y0} Q{x1 + p * 0.6:.1f} {y0} {x1} {y0 + h * 0.62:.1f} "
                f"Q{x1 - w * 0.04:.1f} {y1} {x0 + w / 2:.1f} {y1} Q{x0 + w * 0.04:.1f} {y1} {x0} {y0 + h * 0.62:.1f} "
                f"Q{x0 - p * 0.6:.1f} {y0} {x0 + w / 2:.1f} {y0} Z")
    r = min(w, h) * (0.42 if shape == "slim" else 0.22)
    return (f"M{x0 + r:.1f} {y0} L{x1 - r:.1f} {y0} Q{x1} {y0} {x1} {y0 + r:.1f} L{x1} {y1 - 8} Q{x1} {y1} {x1 - 8} "
            f"{y1} L{x0 + 8} {y1} Q{x0} {y1} {x0} {y1 - 8} L{x0} {y0 + r:.1f} Q{x0} {y0} {x0 + r:.1f} {y0} Z")


# A torso turns three-quarters towards the way the figure faces, as the head does: its middle line comes round this
# share of its width towards that side, the far half narrowing and the near half widening, so the outline keeps its
# extent (and the figure its silhouette) while the chest and its marks turn.
TORSO_TURN = 0.07


def turn_x(x, x0, w, k=TORSO_TURN):
    """Where a point of a front-on torso lies once the torso is turned: points across its width slide towards the
    facing side (left, unmirrored) by a sine of their place, its edges stay."""
    u = (x - x0) / w
    return x - (w * k * math.sin(math.pi * u) if 0.0 <= u <= 1.0 else 0.0)


def turned_path(d, x0, w, k=TORSO_TURN):
    """A path's points (M, L and Q, absolute coordinates) after the torso's turn."""
    out, index = [], 0
    for token in re.findall(r"[A-Za-z]|-?\d+(?:\.\d+)?", d):
        if token.isalpha():
            out.append(token)
            index = 0
            continue
        value = float(token)
        if index % 2 == 0:
            value = turn_x(value, x0, w, k)
        out.append(f"{value:.1f}")
        index += 1
    return re.sub(r"([A-Za-z]) ", r"\1", " ".join(out))


def croc_outline(w, h, p):
    """The crocodile man's trunk: a hunched back rising into a hump behind the head, round shoulders rolled forward
    and a great belly hanging out in front, low and heavy."""
    x0, x1, y0, y1 = p, p + w, p, p + h
    return (f"M{x0 + w * 0.34:.1f} {y0 + h * 0.04:.1f} Q{x0 + w * 0.08:.1f} {y0 + h * 0.04:.1f} {x0 + w * 0.05:.1f} "
            f"{y0 + h * 0.26:.1f} Q{x0 - p * 0.9:.1f} {y0 + h * 0.56:.1f} {x0 + w * 0.04:.1f} {y1 - h * 0.1:.1f} "
            f"Q{x0 + w * 0.12:.1f} {y1 + p * 0.4:.1f} {x0 + w * 0.4:.1f} {y1} L{x1 - w * 0.14:.1f} {y1} "
            f"Q{x1 + p * 0.2:.1f} {y1:.1f} {x1 - w * 0.02:.1f} {y0 + h * 0.5:.1f} "
            f"Q{x1 + p * 0.5:.1f} {y0 - p * 0.6:.1f} {x1 - w * 0.36:.1f} {y0 + h * 0.02:.1f} Z")


def frock_outline(w, h, p, skirt):
    """The captain's long coat: squared shoulders under epaulettes wider than the chest, a belted waist, and the coat's
    skirts flaring past the hips, down over the thighs."""
    x0, x1, y0, y1 = p, p + w, p, p + h
    return (f"M{x0 + w * 0.1:.1f} {y0} L{x1 - w * 0.1:.1f} {y0} Q{x1 + p * 0.6:.1f} {y0} {x1 + p * 0.4:.1f} "
            f"{y0 + h * 0.2:.1f} L{x1 - w * 0.12:.1f} {y1 - h * 0.06:.1f} Q{x1 - w * 0.02:.1f} {y1 + skirt * 0.5:.1f} "
            f"{x1 + p * 0.6:.1f} {y1 + skirt} L{x0 - p * 0.6:.1f} {y1 + skirt} Q{x0 + w * 0.02:.1f} "
            f"{y1 + skirt * 0.5:.1f} {x0 + w * 0.12:.1f} {y1 - h * 0.06:.1f} L{x0 - p * 0.4:.1f} {y0 + h * 0.2:.1f} "
            f"Q{x0 - p * 0.6:.1f} {y0} {x0 + w * 0.1:.1f} {y0} Z")


def torso_art(colour, trim, kind="shirt", width=1.0, height=1.0, shape="box"):
    w, h = int(84 * width), int(66 * height)
    # A belly or a coat's epaulettes stand out past the chest: they need a wider margin.
    p = {"croc": int(w * 0.14), "frock": int(max(10, w * 0.09))}.get(shape, 10)
    skirt = int(h * 0.55) if shape == "frock" else 0
    svg = Svg(w + 2 * p, h + 2 * p)
    if skirt:
        # The coat's skirts hang below the waist: the picture grows downwards, its centre moving down with it.
        svg.crop(0, 0, w + 2 * p, h + 2 * p + skirt)
    if kind == "dress":
        d = (f"M{w * 0.22 + p:.1f} {p} L{w * 0.78 + p:.1f} {p} Q{w * 0.86 + p:.1f} {h * 0.4 + p:.1f} {w + p + 6} "
             f"{h + p} L{p - 6} {h + p} Q{w * 0.14 + p:.1f} {h * 0.4 + p:.1f} {w * 0.22 + p:.1f} {p} Z")
    elif shape == "croc":
        d = croc_outline(w, h, p)
    elif shape == "frock":
        d = frock_outline(w, h, p, skirt)
    else:
        d = torso_outline(shape, w, h, p)
    turn = shape != "ball"
    if turn:
        d = turned_path(d, p, w)
    svg.shape("path", {"d": d}, colour, outline=False)
    # The costume's marks stay inside the outline, which is drawn over them.
    clip = svg.last_clip()
    svg.raw(f'<g clip-path="url(#{clip})">')
    # The marks were laid out on a canvas padded by 4 and front on; their middle line comes round with the torso.
    x, y = p - 4 - (TORSO_TURN * w if turn else 0), p - 4
    g = f'<g transform="translate({x:.1f} {y})">'
    svg.raw(g)
    if kind == "coat":
        svg.flat("rect", {"x": w / 2 - 2, "y": 8, "width": 10, "height": h - 8}, trim)
    elif kind == "stripes":
        for yy in range(14, h, 14):
            svg.flat("rect", {"x": 0, "y": yy, "width": w + 8, "height": 5, "rx": 2}, trim, 0.9)
    elif kind == "vest":
        svg.flat("path", {"d": f"M{w / 2 + 4} 6 L{w / 2 - 10} {h / 2} L{w / 2 + 4} {h} L{w / 2 + 18} {h / 2} Z"},
                 trim)
    elif kind == "tie":
        svg.flat("path", {"d": f"M{w / 2 + 4} 8 L{w / 2 - 2} {h * 0.7} L{w / 2 + 4} {h * 0.8} L{w / 2 + 10} "
                               f"{h * 0.7} Z"}, trim)
    elif kind == "stripe":
        svg.flat("rect", {"x": 0, "y": h * 0.45, "width": w + 8, "height": 9}, trim)
    elif kind == "tank":
        svg.flat("path", {"d": f"M14 4 Q{w / 2 + 4} {h * 0.45} {w - 6} 4 Z"}, trim)
    elif kind == "singlet":  # a strongman's singlet: straps over bare shoulders, a chest line, a belt
        svg.flat("path", {"d": f"M{w * 0.3:.1f} 0 L{w * 0.7 + 8:.1f} 0 L{w * 0.74 + 8:.1f} {h} L{w * 0.26:.1f} {h} Z"},
                 trim)
        svg.raw(f'<path d="M{w * 0.36:.1f} {h * 0.36:.1f} Q{w / 2 + 4:.1f} {h * 0.46:.1f} {w * 0.64 + 8:.1f} '
                f'{h * 0.36:.1f}" fill="none" stroke="{shade(trim)}" stroke-width="4" stroke-linecap="round"/>')
        svg.flat("rect", {"x": w * 0.22, "y": h - 22, "width": w * 0.56 + 8, "height": 12, "rx": 4}, "#ffcb3d")
    elif kind == "belly":  # the crocodile man: scaly shoulders, a pale ridged belly, an open waistcoat and a belt
        for i, (sx, sy) in enumerate(((0.62, 0.1), (0.76, 0.18), (0.88, 0.3), (0.7, 0.3), (0.82, 0.44), (0.94, 0.56))):
            svg.flat("ellipse", {"cx": w * sx + 4, "cy": h * sy + 4, "rx": 6 + i % 2 * 2, "ry": 4}, shade(colour),
                     0.8)
        belly = (f"M{w * 0.18:.1f} {h * 0.22:.1f} Q{w * 0.52:.1f} {h * 0.1:.1f} {w * 0.62:.1f} {h * 0.3:.1f} "
                 f"Q{w * 0.7:.1f} {h * 0.7:.1f} {w * 0.58:.1f} {h + 4:.1f} L{w * 0.06:.1f} {h + 4:.1f} "
                 f"Q{-w * 0.06:.1f} {h * 0.5:.1f} {w * 0.18:.1f} {h * 0.22:.1f} Z")
        svg.flat("path", {"d": belly}, "#f2e2a6")
        for yy in (0.42, 0.56, 0.7, 0.84):
            svg.raw(f'<path d="M{w * 0.04:.1f} {h * yy:.1f} Q{w * 0.34:.1f} {h * (yy + 0.05):.1f} {w * 0.64:.1f} '
                    f'{h * yy:.1f}" fill="none" stroke="{shade("#f2e2a6")}" stroke-width="3" '
                    f'stroke-linecap="round"/>')
        svg.flat("path", {"d": f"M{w * 0.56:.1f} 0 Q{w * 0.7:.1f} {h * 0.5:.1f} {w * 0.62:.1f} {h + 4:.1f} "
                               f"L{w + 8} {h + 4} L{w + 8} 0 Z"}, trim)
        svg.flat("path", {"d": f"M0 0 L{w * 0.2:.1f} 0 Q{w * 0.06:.1f} {h * 0.3:.1f} 0 {h * 0.5:.1f} Z"}, trim)
        svg.flat("rect", {"x": -4, "y": h - 16, "width": w + 16, "height": 12, "rx": 4}, "#3b2a1e")
        svg.shape("rect", {"x": w * 0.3, "y": h - 20, "width": 22, "height": 20, "rx": 5}, "#ffcb3d", shading=False,
                  stroke=3)
    elif kind == "frock":  # the captain's coat: lapels, two rows of gold buttons, a sash, epaulettes, a belt
        svg.flat("path", {"d": f"M{w * 0.32:.1f} 0 L{w / 2 + 4:.1f} {h * 0.42:.1f} L{w * 0.68 + 8:.1f} 0 Z"},
                 "#fff4dc")
        svg.flat("path", {"d": f"M{w * 0.4:.1f} 0 L{w / 2 + 4:.1f} {h * 0.3:.1f} L{w * 0.6 + 8:.1f} 0 Z"}, "#ef4f5f")
        for side in (-1, 1):
            svg.flat("path", {"d": f"M{w / 2 + 4 + side * w * 0.2:.1f} 0 L{w / 2 + 4 + side * 4:.1f} {h * 0.46:.1f} "
                                   f"L{w / 2 + 4 + side * w * 0.12:.1f} {h * 0.46:.1f} "
                                   f"L{w / 2 + 4 + side * w * 0.3:.1f} 0 Z"}, shade(colour))
            for yy in (0.5, 0.66, 0.82, 1.0, 1.2):
                svg.shape("circle", {"cx": w / 2 + 4 + side * w * 0.14, "cy": h * yy, "r": 4}, trim,
                          shading=False, stroke=2)
        svg.flat("path", {"d": f"M{w * 0.02:.1f} {h * 0.12:.1f} L{w * 0.16:.1f} {h * 0.02:.1f} "
                               f"L{w + 6:.1f} {h * 0.8:.1f} L{w - 8:.1f} {h * 0.94:.1f} Z"}, trim, 0.9)
        svg.flat("rect", {"x": -4, "y": h - 6, "width": w + 16, "height": 10, "rx": 3}, "#2b1d3a")
        for ex in (0.1, 0.9):
            cx = ex * w + 4
            svg.shape("rect", {"x": cx - w * 0.18, "y": -4, "width": w * 0.36, "height": 14, "rx": 6}, trim,
                      shading=False, stroke=3)
            for i in range(5):
                fx = cx - w * 0.15 + i * w * 0.075
                svg.line(f"M{fx:.1f} 10 L{fx:.1f} 20", 3, trim)
    svg.flat("rect", {"x": -4, "y": h - 6, "width": w + 16, "height": 14, "rx": 3}, shade(colour), 0.8)
    svg.raw("</g>")
    if turn:
        # The side turned towards us from the near shoulder down: a plane in the shade, so the chest reads as
        # coming round towards the way the figure faces.
        edge = p + w * 0.8
        bottom = h + 2 * p + skirt
        svg.raw(f'<path d="M{edge:.1f} {p - 4} Q{edge - w * 0.05:.1f} {p + h * 0.5:.1f} {edge + w * 0.02:.1f} '
                f'{bottom} L{w + 2 * p + 8} {bottom} L{w + 2 * p + 8} {p - 4} Z" fill="{shade(colour)}" '
                f'opacity="0.45"/>')
    svg.raw("</g>")
    svg.raw(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    return svg


def foot_art(colour):
    svg = Svg(44, 26)
    svg.shape("path", {"d": "M6 22 Q2 6 18 6 L34 6 Q40 6 40 14 L40 22 Z"}, colour)
    svg.flat("rect", {"x": 5, "y": 18, "width": 35, "height": 5, "rx": 2}, "#ffffff")
    return svg


# A tail's picture, drawn from its root (left) out to its tip (right), the tip curling up.
TAIL = (150, 70)


def tail_art(colour, ridge, size=1.0):
    """A thick tail tapering from the root to a tip that curls up, a pale underside and a row of ridge spikes along
    its top."""
    svg = Svg(*TAIL)
    for x, y in ((30, 12), (58, 15), (84, 18), (106, 19)):
        svg.shape("path", {"d": f"M{x - 10} {y + 4} L{x - 2} {y - 12} L{x + 8} {y + 4} Z"}, ridge, shading=False,
                  stroke=3)
    d = "M6 8 Q64 12 112 20 Q136 16 146 4 Q144 34 114 44 Q64 60 6 66 Z"
    svg.shape("path", {"d": d}, colour, outline=False)
    svg.raw(f'<path d="M6 50 Q64 48 114 38 Q132 32 140 22 Q136 38 114 44 Q64 60 6 66 Z" fill="{light(colour)}" '
            f'opacity="0.7" clip-path="url(#{svg.last_clip()})"/>')
    svg.raw(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    svg.zoom = size
    return svg


def add_tail(rig, skin, sprite, colour, ridge, size=1.0, turn=-22):
    """A tail out of the small of the back, pointing behind and down: the cape's bone moves onto the lower back
    (the clips' cape keys swing it), the picture's root on the bone's start."""
    bones = {b[0]: list(b) for b in rig.bones}
    bones["cape"][2], bones["cape"][3], bones["cape"][4] = 0.42 * rig.width * 0.45, 0.12, turn
    rig.bones = [tuple(bones[b[0]]) for b in rig.bones]
    svg = tail_art(colour, ridge, size)
    rig.sprites[sprite] = svg
    rig.skins.setdefault(skin, []).append(("cape", "cape", sprite, TAIL[0] / 200.0 * size - 0.06,
                                           (TAIL[1] / 2 - 37) / 100.0 * size, 0))


def cape_art(colour, kind="cape", size=1.0):
    if kind == "pack":
        svg = Svg(50, 60)
        svg.shape("rect", {"x": 6, "y": 4, "width": 40, "height": 52, "rx": 10}, colour)
        svg.shape("rect", {"x": 2, "y": 2, "width": 48, "height": 14, "rx": 7}, "#c94a4a", shading=False)
        return svg
    svg = Svg(70, 44)
    svg.shape("path", {"d": "M4 6 L64 2 Q68 22 60 40 L4 38 Z"}, colour)
    svg.zoom = size
    return svg


def prop_art(kind, a, b):
    """Held things. Weapons carry exactly one weapon word in their names; props none."""
    if kind == "torch_lamp":
        svg = Svg(30, 70)
        svg.shape("rect", {"x": 10, "y": 30, "width": 10, "height": 36, "rx": 4}, "#8a5a3a")
        svg.shape("path", {"d": "M15 2 Q30 18 24 30 Q15 36 6 30 Q0 18 15 2 Z"}, "#ff7a2f")
        svg.flat("path", {"d": "M15 12 Q22 22 18 28 Q15 30 12 28 Q9 22 15 12 Z"}, "#ffe14d")
        return svg, 90
    if kind == "coil_rod":
        svg = Svg(26, 80)
        svg.shape("rect", {"x": 9, "y": 14, "width": 8, "height": 62, "rx": 3}, "#c98a4a")
        for y in (22, 32, 42):
            svg.flat("rect", {"x": 5, "y": y, "width": 16, "height": 4, "rx": 2}, "#e39a3f")
        svg.shape("path", {"d": "M13 0 L22 10 L15 10 L20 18 L6 8 L12 8 Z"}, "#35c6f4", shading=False, stroke=2)
        return svg, 90
    if kind == "sprout_wand":
        svg = Svg(36, 86)
        svg.shape("rect", {"x": 14, "y": 16, "width": 8, "height": 66, "rx": 4}, "#7a5a2e")
        svg.shape("path", {"d": "M18 18 Q2 12 4 0 Q18 2 18 18 Z"}, "#5cc94a", shading=False, stroke=3)
        svg.shape("path", {"d": "M18 18 Q34 12 32 0 Q18 2 18 18 Z"}, "#7ee06a", shading=False, stroke=3)
        svg.shape("circle", {"cx": 18, "cy": 10, "r": 5}, "#ff8fb0", shading=False, stroke=2)
        return svg, 90
    if kind == "console":
        svg = Svg(48, 30)
        svg.shape("rect", {"x": 3, "y": 3, "width": 42, "height": 24, "rx": 8}, "#b8f03d")
        svg.flat("rect", {"x": 14, "y": 7, "width": 20, "height": 14, "rx": 3}, "#2b1d3a")
        svg.flat("rect", {"x": 17, "y": 10, "width": 6, "height": 4}, "#d94fd0")
        return svg, 0
    if kind == "lucky_die":
        svg = Svg(34, 34)
        svg.shape("rect", {"x": 3, "y": 3, "width": 28, "height": 28, "rx": 7}, "#ffffff")
        for cx, cy in ((11, 11), (17, 17), (23, 23)):
            svg.flat("circle", {"cx": cx, "cy": cy, "r": 3}, "#ef4f5f")
        return svg, 0
    if kind == "longbow":
        svg = Svg(30, 96)
        svg.line("M20 4 Q-6 48 20 92", 7, "#8a5a3a")
        svg.line("M20 4 Q-6 48 20 92", 3, "#c98a4a")
        svg.line("M20 4 L20 92", 2, "#fff4dc")
        return svg, 90
    if kind == "wrench":
        svg = Svg(24, 70)
        svg.shape("rect", {"x": 8, "y": 14, "width": 8, "height": 54, "rx": 3}, "#9aa7c7")
        svg.shape("path", {"d": "M2 16 L2 4 L8 8 L16 8 L22 4 L22 16 Q12 22 2 16 Z"}, "#9aa7c7", shading=False)
        return svg, 90
    if kind == "blaster":
        svg = Svg(56, 30)
        svg.shape("rect", {"x": 3, "y": 6, "width": 46, "height": 14, "rx": 6}, "#9aa7c7")
        svg.shape("rect", {"x": 30, "y": 14, "width": 10, "height": 14, "rx": 3}, "#3b3552", shading=False)
        svg.flat("circle", {"cx": 8, "cy": 13, "r": 4}, "#ff3d5a")
        return svg, 0
    if kind == "robot_fist":
        # A fist bigger than the head's eye-line is wide: a wrist plate, four knuckle plates and a glowing seam.
        svg = Svg(64, 60)
        svg.shape("rect", {"x": 2, "y": 16, "width": 18, "height": 28, "rx": 5}, "#4a5670")
        svg.shape("rect", {"x": 14, "y": 4, "width": 46, "height": 52, "rx": 14}, "#6c7a96")
        for y in (8, 20, 32, 44):
            svg.shape("rect", {"x": 44, "y": y, "width": 16, "height": 10, "rx": 5}, "#9aa7c7", shading=False,
                      stroke=3)
        svg.flat("rect", {"x": 20, "y": 27, "width": 22, "height": 5, "rx": 2.5}, "#35c6f4")
        return svg, 0
    if kind == "violin_case":
        svg = Svg(36, 80)
        svg.shape("path", {"d": "M18 4 Q34 6 30 30 Q34 50 30 70 Q18 80 6 70 Q2 50 6 30 Q2 6 18 4 Z"}, "#3b2a1e")
        svg.flat("rect", {"x": 8, "y": 34, "width": 20, "height": 4}, "#ffcb3d")
        return svg, 90
    if kind == "guitar":
        svg = Svg(40, 96)
        svg.shape("rect", {"x": 16, "y": 2, "width": 8, "height": 50, "rx": 3}, "#3b3552")
        svg.shape("path", {"d": "M20 44 Q38 44 36 64 Q38 90 20 92 Q2 90 4 64 Q2 44 20 44 Z"}, "#ff3d8b")
        svg.flat("circle", {"cx": 20, "cy": 66, "r": 5}, "#2b1d3a")
        return svg, 90
    if kind == "flask":
        svg = Svg(36, 44)
        svg.shape("path", {"d": "M13 3 L23 3 L23 16 L33 38 Q33 42 28 42 L8 42 Q3 42 3 38 L13 16 Z"}, "#ffffff")
        svg.flat("path", {"d": "M8 30 L28 30 L32 39 L4 39 Z"}, "#8a5cf0")
        return svg, 0
    if kind == "compass":
        svg = Svg(34, 34)
        svg.shape("circle", {"cx": 17, "cy": 17, "r": 14}, "#ffcb3d")
        svg.flat("circle", {"cx": 17, "cy": 17, "r": 9}, "#fff4dc")
        svg.flat("path", {"d": "M17 9 L20 17 L17 25 L14 17 Z"}, "#ef4f5f")
        return svg, 0
    if kind == "drone":
        svg = Svg(60, 30)
        svg.shape("ellipse", {"cx": 30, "cy": 18, "rx": 16, "ry": 10}, a)
        svg.line("M6 8 L24 12 M54 8 L36 12", 4)
        svg.flat("ellipse", {"cx": 8, "cy": 6, "rx": 8, "ry": 3}, "#35c6f4")
        svg.flat("ellipse", {"cx": 52, "cy": 6, "rx": 8, "ry": 3}, "#35c6f4")
        return svg, 0
    # Weapons of the fighting students and foes.
    if kind == "pistol":
        svg = Svg(44, 30)
        svg.shape("path", {"d": "M3 4 L40 4 L40 14 L22 14 L20 27 L10 27 L10 14 L3 14 Z"}, "#4a4e63")
        return svg, 0
    if kind == "shotgun":
        svg = Svg(72, 24)
        svg.shape("rect", {"x": 3, "y": 4, "width": 56, "height": 8, "rx": 3}, "#4a4e63")
        svg.shape("path", {"d": "M46 8 L68 8 L68 20 L50 20 Z"}, "#8a5a3a")
        return svg, 0
    if kind == "dagger":
        svg = Svg(20, 50)
        svg.shape("path", {"d": "M10 2 L16 34 L4 34 Z"}, "#dfe6f5")
        svg.shape("rect", {"x": 2, "y": 32, "width": 16, "height": 6, "rx": 2}, "#ffcb3d", shading=False)
        svg.shape("rect", {"x": 7, "y": 38, "width": 6, "height": 10, "rx": 2}, "#8a5a3a", shading=False)
        return svg, 90
    if kind == "staff":
        svg = Svg(24, 100)
        svg.shape("rect", {"x": 8, "y": 12, "width": 8, "height": 86, "rx": 4}, "#8a5a3a")
        svg.shape("circle", {"cx": 12, "cy": 12, "r": 9}, "#b98cff")
        return svg, 90
    if kind == "katana":
        svg = Svg(18, 100)
        svg.shape("path", {"d": "M9 2 Q15 30 13 70 L5 70 Q4 30 9 2 Z"}, "#dfe6f5")
        svg.shape("rect", {"x": 1, "y": 68, "width": 16, "height": 5, "rx": 2}, "#ffcb3d", shading=False)
        svg.shape("rect", {"x": 5, "y": 73, "width": 8, "height": 24, "rx": 3}, "#2b1d3a", shading=False)
        return svg, 90
    if kind == "baton":
        svg = Svg(20, 70)
        svg.shape("rect", {"x": 5, "y": 2, "width": 10, "height": 66, "rx": 5}, "#3b3552")
        svg.flat("rect", {"x": 5, "y": 50, "width": 10, "height": 4}, "#ffcb3d")
        return svg, 90
    if kind == "shield":
        svg = Svg(50, 60)
        svg.shape("path", {"d": "M25 3 L46 10 Q46 42 25 57 Q4 42 4 10 Z"}, a)
        svg.flat("path", {"d": "M25 14 L36 18 Q36 36 25 46 Q14 36 14 18 Z"}, b)
        return svg, 0
    raise ValueError(kind)


# ---------------------------------------------------------------------------------------------------------------
# Dressing a rig


# The faces every part skin of a face provides, by attachment name; clips switch between them.
EYES = (("eyes", "open"), ("eyes_closed", "closed"), ("eyes_focus", "focus"), ("eyes_pain", "pain"))
MOUTHS = (("mouth", "smile"), ("mouth_open", "open"), ("mouth_grin", "grin"), ("mouth_effort", "effort"),
          ("mouth_pain", "pain"), ("mouth_focus", "focus"))
BROWS = (("brows_effort", "effort"), ("brows_pain", "pain"), ("brows_focus", "focus"))


def add_face(rig, g, eyes_colour="#2b1d3a", glasses=None):
    for attachment, look in EYES:
        suffix = "" if look == "open" else f"_{look}"
        rig.add(f"{g}_eyes_1", "eyes", f"{rig.page}_{g}_eyes_1{suffix}", eyes_art(look, eyes_colour, glasses),
                attachment)
    for attachment, look in MOUTHS:
        name = "smile" if look == "smile" else look
        rig.add(f"{g}_mouth_smile", "mouth", f"{rig.page}_{g}_mouth_{name}", mouth_art(look), attachment)


def add_body(rig, g, tone_key, tone=None):
    tone = tone or TONES[tone_key]
    skin = f"{g}_body_{tone_key}"
    rig.add(skin, "head", f"{rig.page}_{g}_head_{tone_key}", head_art(tone))
    rig.add(skin, "hand1", f"{rig.page}_{g}_hand_{tone_key}", hand_art(tone, rig.limbs), "hand")
    rig.add(skin, "hand2", f"{rig.page}_{g}_hand_{tone_key}", hand_art(tone, rig.limbs), "hand")
    forearm = capsule(limb(rig.lower, -2), limb(16, rig=rig), tone)
    rig.add(skin, "arm1_2", f"{rig.page}_{g}_forearm_{tone_key}", forearm, "forearm")
    rig.add(skin, "arm2_2", f"{rig.page}_{g}_forearm_{tone_key}", forearm, "forearm")
    rig.add(f"{g}_nose_1", "nose", f"{rig.page}_{g}_nose_{tone_key}", nose_art(tone))


def limb(value, extra=0, rig=None):
    """A limb picture's size in pixels: a bone length in figure units (plus extra pixels), or a thickness scaled
    by the rig's build."""
    if rig is not None:
        return int(round(value * rig.limbs))
    return int(round(value * 100)) + extra


def hand_art(tone, size=1.0):
    r = 8 * size
    side = int(2 * r + 6)
    svg = Svg(side, side)
    svg.shape("circle", {"cx": side / 2, "cy": side / 2, "r": r}, tone, shading=False)
    return svg


def add_clothes(rig, skin, colour, trim, pants, shoes, kind="shirt", sleeves=None, long_sleeves=False):
    p = f"{rig.page}_{skin}"
    rig.add(skin, "body", f"{p}_torso", torso_art(colour, trim, kind, rig.width, rig.torso, rig.shape))
    sleeve = sleeves or colour
    for slot in ("arm1_1", "arm2_1"):
        rig.add(skin, slot, f"{p}_sleeve", capsule(limb(rig.upper, -2), limb(20, rig=rig), sleeve))
    if long_sleeves:
        for slot in ("arm1_2", "arm2_2"):
            rig.add(skin, slot, f"{p}_cuff", capsule(limb(rig.lower, -2), limb(17, rig=rig), sleeve, cuff=trim),
                    "forearm")
    thigh = int(rig.thigh * 100)
    shin = int(rig.shin * 100)
    for slot in ("leg1_1", "leg2_1"):
        rig.add(skin, slot, f"{p}_thigh", capsule(thigh, limb(22, rig=rig), pants))
    for slot in ("leg1_2", "leg2_2"):
        rig.add(skin, slot, f"{p}_shin", capsule(shin, limb(19, rig=rig), pants, cuff=shade(pants)))
    for slot in ("foot1", "foot2"):
        rig.add(skin, slot, f"{p}_foot", foot_art(shoes))


def add_hair(rig, skin, style, colour):
    rig.add(skin, "hair", f"{rig.page}_{skin}", hair_art(style, colour))
    if style in ("ponytail", "long", "braid", "bun", "zigzag"):
        rig.add(skin, "hair_back", f"{rig.page}_{skin}_back", hair_art(style, colour, back=True))


def add_brows(rig, skin, colour, angry=False):
    rig.add(skin, "brows", f"{rig.page}_{skin}", brows_art(colour, "angry" if angry else "rest"))
    for attachment, look in BROWS:
        rig.add(skin, "brows", f"{rig.page}_{skin}_{look}", brows_art(colour, look), attachment)


def add_masks(rig, classname, colour):
    for g in ("m", "f"):
        rig.add(f"{g}_{classname}_hero_mask", "mask", f"{rig.page}_{g}_{classname}_mask", mask_art(colour))


def add_weapons(rig):
    for kind in ("pistol", "shotgun", "dagger", "staff", "katana", "baton"):
        svg, rot = prop_art(kind, None, None)
        rig.add_default("item1", f"{kind}_1", f"{rig.page}_{kind}_1", svg, x=0.1, rotation=rot)
    svg, _ = prop_art("shield", "#9aa7c7", "#ef4f5f")
    rig.add_default("item1_1", "shield_1", f"{rig.page}_shield_1", svg, x=0.14, y=0.1)


# ---------------------------------------------------------------------------------------------------------------
# The cast

STUDENT_CLOTHES = {
    # type: (torso, trim, pants, shoes, kind, long sleeves)
    "bully": ("#ef4f5f", "#ffffff", "#3b3552", "#2b1d3a", "stripe", True),
    "geek": ("#4a8df0", "#ffcb3d", "#6a5a8a", "#ef4f5f", "vest", False),
    "nerd": ("#5cc94a", "#ef4f5f", "#8a6a4a", "#3b3552", "tie", True),
    "bohema": ("#ffb03d", "#6a4fc4", "#2f3e8f", "#ffffff", "stripes", False),
    "muscles": ("#ffffff", "#ef4f5f", "#4a8df0", "#ffcb3d", "tank", False),
}
LOCATIONS = {
    # location: (torso, trim, pants)
    "Loc1": ("#7a8b6e", "#c9d36b", "#4a4e63"),
    "Loc2": ("#ffd23d", "#3b3552", "#3b3552"),
    "Loc3": ("#3d6fb0", "#dfe6f5", "#2b3552"),
    "Loc4": ("#3b2a3a", "#ef4f5f", "#1e1a2a"),
}
ROLES = (("melee", ("dagger_1", "staff_1", "katana_1", "baton_1")), ("ranged", ("pistol_1", "shotgun_1")),
         ("support", ("staff_1", "pistol_1")))

HEROES = [
    # class, type, gender, hair, hair colour, hat, hat colour, torso, trim, pants, shoes, kind, prop, cape, width,
    # legs, eyes, drone
    ("Torch", "Bully", "Boy", "flame", "#ff5a2f", None, None, "#ef4f5f", "#ffcb3d", "#3b3552", "#2b1d3a", "stripe",
     "torch_lamp", ("cape", "#ffb03d"), 1.05, 1.0, None, False),
    ("Static", "Geek", "Girl", "zigzag", "#35c6f4", None, None, "#2f3e8f", "#35c6f4", "#2f3e8f", "#35c6f4", "stripe",
     "coil_rod", None, 0.95, 1.05, None, True),
    ("Flora", "Nerd", "Girl", "bun", "#4a9e3a", "flower", "#ff8fb0", "#5cc94a", "#ff8fb0", "#3f7a3a", "#ff8fb0",
     "dress", "sprout_wand", None, 1.0, 1.0, None, False),
    ("Glitch", "Geek", "Girl", "pixel", "#d94fd0", None, None, "#6a4fc4", "#b8f03d", "#2b1d3a", "#b8f03d", "vest",
     "console", None, 0.95, 0.95, None, True),
    ("Lucky", "Bohema", "Boy", "curls", "#c06a2a", "cap", "#1f9e6e", "#1f9e6e", "#ffb03d", "#fff4dc", "#8a5a3a",
     "vest", "lucky_die", None, 1.0, 1.0, None, False),
    ("Archer", "Geek", "Girl", "braid", "#7a4a2a", "hood", "#7a8b2e", "#7a8b2e", "#c98a4a", "#5a4a2a", "#5a3a2a",
     "coat", "longbow", ("cape", "#5a6b1e"), 0.95, 1.1, None, False),
    ("Rick", "Bully", "Boy", "mohawk", "#ff7a2f", None, None, "#3b3552", "#ff7a2f", "#2f3e8f", "#2b1d3a", "vest",
     "wrench", None, 1.1, 0.95, None, False),
    ("Laser", "Geek", "Boy", "side", "#2b1d3a", "visor", "#ff3d5a", "#9aa7c7", "#ff3d5a", "#6c7a96", "#ff3d5a",
     "stripe", "blaster", None, 1.0, 1.05, None, True),
    ("Saurus", "Muscles", "Boy", "buzz", "#3f9e5a", "dino", "#3f9e5a", "#3f9e5a", "#ffd36b", "#2f7a4a", "#ffd36b",
     "tank", None, ("tail", "#3f9e5a"), 1.3, 0.9, None, False),
    ("Cyborg", "Muscles", "Boy", "flat", "#2b1d3a", "plate", "#6c7a96", "#6c7a96", "#4a8df0", "#3b4563", "#4a8df0",
     "stripe", "robot_fist", None, 1.25, 1.0, "#4a8df0", False),
    ("Gangster", "Bully", "Boy", "side", "#2b1d3a", "fedora", "#4b2a6b", "#4b2a6b", "#f2e6c9", "#4b2a6b", "#1e1a2a",
     "coat", "violin_case", None, 1.0, 1.05, None, False),
    ("Punkgirl", "Bohema", "Girl", "tall", "#ff3d8b", None, None, "#2e2438", "#ff3d8b", "#2e2438", "#ff3d8b",
     "vest", "guitar", None, 0.95, 1.0, None, False),
    ("Scientist", "Nerd", "Girl", "wild", "#d8c8ff", None, None, "#f4f1ff", "#8a5cf0", "#8a5cf0", "#3b3552", "coat",
     "flask", None, 1.0, 1.0, None, False),
    ("Wanderer", "Bohema", "Boy", "long", "#5a3a2a", "wide", "#8a5a3a", "#8a5a3a", "#2fc4c4", "#5a4a3a", "#3b2a1e",
     "stripes", "compass", ("pack", "#2fc4c4"), 1.0, 1.05, None, False),
]

# A student's head, as a share of the old one: large heads and eyes, as the target pictures draw them.
KID_HEAD = 1.32

# Each hero's build, as its line says (what is left out is a student's).
HERO_BODIES = {
    "Torch": dict(shape="broad", width=1.62, torso=1.05, limbs=1.35, arms=1.05, lean=-5),
    "Static": dict(shape="slim", width=0.7, legs=1.42, torso=1.12, arms=1.12, limbs=0.72, lean=3),
    "Flora": dict(shape="pear", width=1.12, legs=0.86, limbs=0.9),
    "Glitch": dict(shape="box", width=0.8, legs=0.62, torso=0.78, arms=0.85, limbs=0.85, head=1.3, lean=-7),
    "Lucky": dict(shape="box", width=1.0, legs=1.0, lean=5, stance=1.3),
    "Archer": dict(shape="slim", width=0.84, legs=1.55, torso=0.95, arms=1.1, limbs=0.85),
    "Rick": dict(shape="barrel", width=1.78, legs=0.6, torso=0.86, limbs=1.45, stance=1.35, head=1.15),
    "Laser": dict(shape="box", width=0.92, legs=1.08, torso=1.06, arms=1.25, limbs=0.88, lean=-7),
    "Saurus": dict(shape="barrel", width=2.1, legs=0.84, torso=1.12, limbs=1.55, stance=1.45, lean=-4),
    "Cyborg": dict(shape="box", width=1.58, legs=1.2, torso=1.18, limbs=1.45, arms=1.08, stance=1.3),
    "Gangster": dict(shape="broad", width=1.16, legs=1.26, torso=1.1, limbs=0.95, lean=6),
    "Punkgirl": dict(shape="slim", width=0.8, legs=1.18, limbs=0.8, lean=-6, stance=1.45),
    "Scientist": dict(shape="frock", width=0.95, legs=1.02, torso=1.1, limbs=0.85, lean=-8),
    "Wanderer": dict(shape="box", width=0.96, legs=1.2, torso=1.0, arms=1.1, limbs=0.9, stance=1.75),
}

# Each boss's own large shape: a hulk, a crocodile man bent over his belly, a tall captain in a long coat.
BOSS_BODIES = {
    "Boss_1": dict(shape="hulk", width=1.75, legs=0.95, torso=1.65, limbs=2.1, arms=1.15, stance=1.45, head=1.1,
                   lean=-6),
    "Boss_2": dict(shape="croc", width=1.85, legs=0.66, torso=1.4, limbs=1.5, stance=1.6, lean=-12, head=1.1),
    "Boss_3": dict(shape="frock", width=1.1, legs=1.45, torso=1.3, limbs=1.0, arms=1.2, lean=4, head=0.95),
}

# No two heroes idle alike: breathing, weight shift, bounce and head tilt of each (a student's by default).
HERO_IDLES = {
    "Torch": dict(period=1.0, depth=0.04, bounce=0.02, tilt=-3, pose=dict(arm1_1=12, arm1_2=25, arm2_1=-12)),
    "Static": dict(period=0.75, depth=0.02, sway=0.02, blink_at=1.1, pose=dict(arm2_1=-25, arm2_2=-60)),
    "Flora": dict(period=1.5, depth=0.03, sway=0.03, tilt=4, pose=dict(arm1_1=22, arm1_2=45, arm2_1=18)),
    "Glitch": dict(period=0.75, depth=0.025, bounce=0.03, tilt=-5, blink_at=0.6,
                   pose=dict(arm1_1=40, arm1_2=70, arm2_1=35, arm2_2=60)),
    "Lucky": dict(period=1.5, depth=0.03, sway=0.05, tilt=3, pose=dict(arm1_1=-20, arm1_2=-35, arm2_1=-15)),
    "Archer": dict(period=3.0, depth=0.035, tilt=-1.5, pose=dict(arm1_1=8)),
    "Rick": dict(period=1.0, depth=0.05, sway=0.035, pose=dict(arm1_1=-30, arm1_2=95, arm2_1=30, arm2_2=-95)),
    "Laser": dict(period=1.5, depth=0.025, tilt=-4, blink_at=1.7, pose=dict(arm1_1=30, arm1_2=10)),
    "Saurus": dict(period=3.0, depth=0.06, sway=0.045, pose=dict(arm1_1=14, arm2_1=-14)),
    "Cyborg": dict(period=3.0, depth=0.015, tilt=2, blink_at=2.8, pose=dict(arm1_1=35, arm1_2=50)),
    "Gangster": dict(period=1.5, depth=0.02, sway=0.015, tilt=-5, pose=dict(arm2_1=20, arm2_2=70)),
    "Punkgirl": dict(period=0.75, depth=0.03, bounce=0.04, tilt=5, pose=dict(arm1_1=35, arm1_2=60)),
    "Scientist": dict(period=1.0, depth=0.03, tilt=6, blink_at=0.9, pose=dict(arm1_1=45, arm1_2=85)),
    "Wanderer": dict(period=1.5, depth=0.035, sway=0.025, tilt=-2, pose=dict(arm1_1=40, arm1_2=50)),
}

# The heroes whose blow lands where they stand (their hit shows as the attack ends); the others shoot.
MELEE_HEROES = ("Torch", "Lucky", "Saurus", "Cyborg", "Punkgirl")

# The teachers are grown-ups, taller than any student, each built for what they teach.
TEACHER_SIZE = 1.15
TEACHER_BODIES = {
    "CrafterSkill": dict(shape="pear", width=1.1, legs=1.55, torso=1.3, limbs=1.05),
    "WorkerSkill": dict(shape="broad", width=1.3, legs=1.6, torso=1.35, limbs=1.25),
    "CollectorSkill": dict(shape="box", width=1.0, legs=1.65, torso=1.3, lean=-4),
    "FighterSkill": dict(shape="broad", width=1.4, legs=1.65, torso=1.4, limbs=1.35, stance=1.3),
    "CookSkill": dict(shape="barrel", width=1.45, legs=1.45, torso=1.35, limbs=1.15),
    "PointsCollectorSkill": dict(shape="slim", width=0.85, legs=1.75, torso=1.35, arms=1.1, limbs=0.85, lean=-5),
}

# What hangs behind a boss: the crocodile man's tail, the captain's coat tails.
BOSS_CAPES = {"Boss_2": ("tail", "#6aa04a"), "Boss_3": ("cape", "#5a1428")}

BOSSES = [
    # name, hat, hat colour, hair, torso, trim, pants, tone, width, legs, head, prop
    ("Boss_1", "band", "#ef4f5f", "buzz", "#b8323f", "#ffcb3d", "#3b3552", "#e8b48a", 1.5, 0.9, 1.0, "wrench"),
    ("Boss_2", "croc", "#4a8a3a", None, "#8a6a2e", "#3b3552", "#5a4a2e", "#6aa04a", 1.4, 0.95, 1.1, "baton"),
    ("Boss_3", "tricorn", "#2b1d3a", "long", "#8a1f3a", "#ffcb3d", "#2b2a3a", "#ffd9b8", 1.2, 1.05, 1.0, "katana"),
]

TEACHERS = [
    # parameter, hair, hair colour, torso, trim, glasses
    ("CrafterSkill", "bun", "#8a8a9a", "#c98a4a", "#fff4dc", "#2b1d3a"),
    ("WorkerSkill", "buzz", "#5a3a2a", "#4a8df0", "#ffcb3d", None),
    ("CollectorSkill", "side", "#c06a2a", "#ffb03d", "#3b3552", "#6a4fc4"),
    ("FighterSkill", "flat", "#2b1d3a", "#ef4f5f", "#ffffff", None),
    ("CookSkill", "curls", "#3b2a1e", "#ffffff", "#ef4f5f", None),
    ("PointsCollectorSkill", "wild", "#dfe6f5", "#6a4fc4", "#ffcb3d", "#2b1d3a"),
]


def student_rig(gender):
    g = "m" if gender == "Boy" else "f"
    rig = Rig(f"student_{'boy' if g == 'm' else 'girl'}", f"cast_student_{g}", legs=1.0 if g == "m" else 0.97,
              head=KID_HEAD, width=1.0 if g == "m" else 0.94)
    for tone in TONES:
        add_body(rig, g, tone)
    add_face(rig, g)
    styles = ("spiky", "side", "curls", "buzz") if g == "m" else ("ponytail", "bob", "long", "bun")
    for style, colour in zip(styles, ("#5a3a2a", "#2b1d3a", "#c06a2a", "#ffcb3d")):
        add_hair(rig, f"{g}_hair_{style}", style, colour)
    add_brows(rig, f"{g}_brows_1", "#3b2a1e")
    add_brows(rig, f"{g}_brows_angry", "#2b1d3a", angry=True)
    for type_word, (torso, trim, pants, shoes, kind, long_sleeves) in STUDENT_CLOTHES.items():
        add_clothes(rig, f"{g}_clothes_{type_word}_1", torso, trim, pants, shoes,
                    "dress" if g == "f" and type_word == "bohema" else kind, long_sleeves=long_sleeves)
    for location, (torso, trim, pants) in LOCATIONS.items():
        for role, _ in ROLES:
            add_clothes(rig, f"{g}_clothes_foe_{location}_{role}", torso, trim, pants, "#2b1d3a",
                        "coat" if role == "support" else "stripe" if role == "melee" else "vest", long_sleeves=True)
    rig.add(f"{g}_decor_glasses", "decor", f"{rig.page}_{g}_decor_glasses", glasses_art())
    rig.add(f"{g}_decor_cap", "decor", f"{rig.page}_{g}_decor_cap", hat_art("cap", "#4a8df0"))
    rig.add(f"{g}_decor_beret", "decor", f"{rig.page}_{g}_decor_beret", hat_art("beret", "#6a4fc4"))
    rig.add(f"{g}_decor_sweatband", "decor", f"{rig.page}_{g}_decor_sweatband", hat_art("band", "#ef4f5f"))
    add_masks(rig, "Kid", "#6a4fc4")
    add_weapons(rig)
    return rig


def beard_art(colour):
    """A full beard on the face's canvas: from the sideburns down round the jaw to a point under the chin, open round
    the mouth."""
    svg = Svg(FACE, FACE)
    svg.shape("path", {"d": "M26 70 Q22 112 50 128 L70 142 L90 128 Q118 112 114 70 Q108 92 94 98 Q86 94 70 96 "
                            "Q54 94 46 98 Q32 92 26 70 Z"}, colour, shading=False)
    svg.raw(f'<path d="M58 99 Q70 95 82 99 Q80 116 70 118 Q60 116 58 99 Z" fill="{mix(colour, "#ffd9b8", 0.25)}"/>')
    # A few strands of light through it, so it reads as hair and not a hole.
    for d in ("M38 96 Q42 110 52 118", "M102 96 Q98 110 88 118", "M66 124 L70 134"):
        svg.line(d, 3, mix(colour, "#6a4fc4", 0.45))
    return turned(svg.crop(20, 64, 100, 80))


def glasses_art():
    svg = Svg(FACE, FACE)
    for cx in (52, 86):
        svg.raw(f'<circle cx="{cx}" cy="75" r="17" fill="#ffffff" fill-opacity="0.2" stroke="{INK}" '
                f'stroke-width="4"/>')
    svg.line("M68 75 L70 75", 4)
    return turned(svg.crop(31, 54, 78, 42))


def hero_rig(look):
    (cls, _type, gender, hair, hair_colour, hat, hat_colour, torso, trim, pants, shoes, kind, prop, cape, width,
     legs, eyes, drone) = look
    body = dict(HERO_BODIES[cls])
    body["head"] = KID_HEAD * body.get("head", 1.0)
    rig = Rig(f"hero_{cls.lower()}", f"cast_{cls.lower()}", legs=legs, width=width, body=body)
    g = cls
    add_body(rig, g, "1" if cls not in ("Lucky", "Rick", "Gangster") else "2" if cls != "Rick" else "3")
    add_face(rig, g, eyes or "#2b1d3a", glasses="#6a4fc4" if cls == "Scientist" else None)
    add_hair(rig, f"{g}_hair_1", hair, hair_colour)
    add_brows(rig, f"{g}_brows_1", mix(hair_colour, "#2b1d3a", 0.5), angry=cls in ("Rick", "Gangster", "Torch"))
    add_clothes(rig, f"{g}_clothes_{_type.lower()}_1", torso, trim, pants, shoes, kind,
                long_sleeves=kind in ("coat", "stripe"))
    decor = []
    if hat:
        rig.add(f"{g}_decor_hat", "decor", f"{rig.page}_{g}_decor_hat", hat_art(hat, hat_colour, trim))
        decor.append(f"{g}_decor_hat")
    if cape and cape[0] == "tail":
        add_tail(rig, f"{g}_decor_tail", f"{rig.page}_{g}_decor_tail", cape[1], trim, 0.8)
        decor.append(f"{g}_decor_tail")
    elif cape:
        rig.add(f"{g}_decor_{cape[0]}", "cape", f"{rig.page}_{g}_decor_{cape[0]}", cape_art(cape[1], cape[0]))
        decor.append(f"{g}_decor_{cape[0]}")
    add_masks(rig, cls, trim)
    if cls in ENEMY_HERO_CLASSES:
        add_foe_copies(rig, cls, kind)
    attachments = []
    if prop:
        svg, rot = prop_art(prop, torso, trim)
        rig.add_default("item1", prop, f"{rig.page}_{prop}", svg, x=0.1, rotation=rot)
        attachments.append(("item1", prop))
    if drone:
        svg, _ = prop_art("drone", trim, torso)
        rig.add_default("dron", "drone_1", f"{rig.page}_drone_1", svg)
        attachments.append(("dron", "drone_1"))
    return rig, decor, attachments


def enemy_hero_classes():
    """The hero classes that campaign enemies are drawn as (their monster rows' player visual class)."""
    path = os.path.join(ROOT, "assets", "balance", "BattleBalance", "MonsterPrototypes.tsv")
    with open(path) as f:
        header = f.readline().rstrip("\n").split("\t")
        column = header.index("PlayerVisualClass")
        return {cells[column] for cells in (line.rstrip("\n").split("\t") for line in f)
                if len(cells) > column and cells[column] not in ("None", "Kid")}


ENEMY_HERO_CLASSES = enemy_hero_classes()


def add_foe_copies(rig, cls, kind):
    """The hero's foe clothes: its own cut in each campaign location's colours ("{cls}_clothes_foe_{location}",
    worn by the enemy copies of the hero). A unit drawn on this rig in a student foe's skin (whose parts are named
    for the student rigs) gets the same clothes under the student names, and the hero's head, hair, hat and cape
    from the default skin."""
    for skin in list(rig.skins):
        if "_clothes_" not in skin and "_hero_mask" not in skin:
            rig.default += rig.skins[skin]
    # The hero's own clothes too, so a copy that no foe skin fits still shows the hero whole.
    rig.default += [e for skin, entries in rig.skins.items() if "_clothes_" in skin for e in entries]
    for location, (torso, trim, pants) in LOCATIONS.items():
        own = f"{cls}_clothes_foe_{location}"
        add_clothes(rig, own, torso, trim, pants, "#2b1d3a", kind, long_sleeves=True)
        entries = rig.skins[own]
        for g in ("m", "f"):
            for role, _ in ROLES:
                rig.skins[f"{g}_clothes_foe_{location}_{role}"] = list(entries)
    add_weapons(rig)


def boss_rig(look):
    name, hat, hat_colour, hair, torso, trim, pants, tone, width, legs, head, prop = look
    # Bosses are shown at the special scale (1 where others have 6), and stand a fifth taller than a student.
    rig = Rig(name.lower(), f"cast_{name.lower()}", legs=legs, width=width, head=head, scale=FIGURE_SCALE * 6 * 1.2,
              body=BOSS_BODIES[name])
    g = name
    add_body(rig, g, "1", tone)
    add_face(rig, g, glasses=None)
    if hair:
        add_hair(rig, f"{g}_hair_1", hair, "#2b1d3a")
    add_brows(rig, f"{g}_brows_1", "#2b1d3a", angry=True)
    if name == "Boss_3":
        # The captain's black beard round the jaw, under his mouth, which still speaks over it.
        rig.add(f"{g}_face_1", "face", f"{rig.page}_{g}_beard", beard_art("#2b1d3a"))
    if name == "Boss_1":
        # The hulk shows his bare arms: his sleeves are his skin.
        add_clothes(rig, f"{g}_clothes_boss_1", tone, torso, pants, "#2b1d3a", "singlet", sleeves=tone)
    elif name == "Boss_2":
        # The crocodile man's arms are bare and scaly under an open waistcoat.
        add_clothes(rig, f"{g}_clothes_boss_1", tone, torso, pants, "#2b1d3a", "belly", sleeves=tone)
    else:
        add_clothes(rig, f"{g}_clothes_boss_1", torso, trim, pants, "#2b1d3a", "frock", long_sleeves=True)
    rig.add(f"{g}_decor_hat", "decor", f"{rig.page}_{g}_decor_hat", hat_art(hat, hat_colour, trim))
    if name in BOSS_CAPES and BOSS_CAPES[name][0] == "tail":
        add_tail(rig, f"{g}_decor_tail", f"{rig.page}_{g}_decor_tail", BOSS_CAPES[name][1], "#f2e2a6", 1.1, -30)
    elif name in BOSS_CAPES:
        kind, colour = BOSS_CAPES[name]
        rig.add(f"{g}_decor_{kind}", "cape", f"{rig.page}_{g}_decor_{kind}", cape_art(colour, kind, 1.6))
    svg, rot = prop_art(prop, None, None)
    rig.add_default("item1", f"{prop}_boss", f"{rig.page}_{prop}_boss", svg, x=0.1, rotation=rot)
    add_weapons(rig)
    # A boss wears its own look in the default skin: as a leader nothing dresses it, and an enemy skin composed on
    # it as a unit names parts it does not have, so its shape stays its own.
    for skin, entries in list(rig.skins.items()):
        rig.default += entries
    rig.skins.clear()
    add_masks(rig, "Kid", "#6a4fc4")
    return rig


# The monster's ball of a body, in figure units: its diameter, and how high its middle stands over the hip.
MONSTER_BALL = 2.0
MONSTER_BALL_RISE = 0.78


def monster_rig():
    # A round creature on stubby legs, not a student's body: one ball that is body and head at once, a single big
    # eye and a wide grin on its front, stubby arms at its sides and paws for feet.
    ball = MONSTER_BALL * 100
    rig = Rig("monster", "cast_monster", body=dict(shape="ball", width=ball / 84, torso=ball / 66, legs=0.42,
                                                   limbs=1.35, arms=0.62, stance=1.9, head=1.55))
    reshape_monster(rig)
    g = "monster"
    tone = "#8fd16a"
    for slot in ("hand1", "hand2"):
        rig.add(f"{g}_body_1", slot, f"{rig.page}_claw", claw_art(tone), "hand")
    for slot in ("arm1_2", "arm2_2"):
        rig.add(f"{g}_body_1", slot, f"{rig.page}_forearm", capsule(limb(rig.lower, -2), 22, tone), "forearm")
    rig.add(f"{g}_eyes_1", "eyes", f"{rig.page}_eye", monster_eye(False), "eyes")
    rig.add(f"{g}_eyes_1", "eyes", f"{rig.page}_eye_closed", monster_eye(True), "eyes_closed")
    rig.add(f"{g}_eyes_1", "eyes", f"{rig.page}_eye_closed", monster_eye(True), "eyes_pain")
    rig.add(f"{g}_eyes_1", "eyes", f"{rig.page}_eye", monster_eye(False), "eyes_focus")
    rig.add(f"{g}_mouth_1", "mouth", f"{rig.page}_mouth", monster_mouth(False), "mouth")
    rig.add(f"{g}_mouth_1", "mouth", f"{rig.page}_mouth", monster_mouth(False), "mouth_focus")
    for attachment in ("mouth_open", "mouth_grin", "mouth_effort", "mouth_pain"):
        rig.add(f"{g}_mouth_1", "mouth", f"{rig.page}_mouth_open", monster_mouth(True), attachment)
    rig.add(f"{g}_decor_horns", "decor", f"{rig.page}_horns", monster_horns("#fff4dc"))
    for location, (torso, trim, pants) in LOCATIONS.items():
        monster_clothes(rig, f"{g}_clothes_foe_{location}_1", tone, torso, trim)
    add_masks(rig, "Monster", "#6a4fc4")
    add_masks(rig, "Kid", "#6a4fc4")
    add_weapons(rig)
    return rig


def reshape_monster(rig):
    """Moves the monster's bones onto its ball: the face sits on the ball's front rather than above a neck, the
    arms come out of its sides at the middle, and the legs stand under it."""
    r = MONSTER_BALL / 2
    bones = {b[0]: list(b) for b in rig.bones}
    # The torso picture is centred half the trunk up the body bone: the trunk is the ball's rise, doubled.
    rig.trunk = 2 * MONSTER_BALL_RISE
    bones["body"][5] = rig.trunk
    # The eye a fifth of the ball over its middle, so the horns on the face's canvas stand on top of the ball.
    bones["head"][3] = MONSTER_BALL_RISE + r * 0.28 - 0.5 * rig.headScale
    for arm, side in (("arm1_1", 1), ("arm2_1", -1)):
        bones[arm][2] = side * r * 0.9
        bones[arm][3] = MONSTER_BALL_RISE - r * 0.15
    # Short stubby arms, whatever the ball's size.
    rig.upper, rig.lower = 0.26, 0.22
    for arm, hand in (("arm1_2", "hand1"), ("arm2_2", "hand2")):
        bones[arm][2], bones[arm][5] = rig.upper, rig.lower
        bones[hand][2] = rig.lower
    for arm in ("arm1_1", "arm2_1"):
        bones[arm][5] = rig.upper
    bones["cape"][3] = MONSTER_BALL_RISE
    bones["dron"][3] = MONSTER_BALL_RISE + r + 0.6
    rig.bones = [tuple(bones[b[0]]) for b in rig.bones]


def monster_clothes(rig, skin, tone, colour, trim):
    """The monster's look in a location: its own green belly with a band across it in the location's colours,
    furry legs and round paws."""
    p = f"{rig.page}_{skin}"
    svg = torso_art(tone, trim, "plain", rig.width, rig.torso, "ball")
    w, h = int(84 * rig.width), int(66 * rig.torso)
    # A belt low round the ball, under the grin, and a soft sheen on its crown.
    svg.parts.insert(-1, f'<path d="M10 {h * 0.8:.1f} Q{w / 2 + 10:.1f} {h * 0.92:.1f} {w + 10} {h * 0.8:.1f} '
                         f'L{w + 10} {h * 0.96:.1f} Q{w / 2 + 10:.1f} {h * 1.08:.1f} 10 {h * 0.96:.1f} Z" '
                         f'fill="{colour}" clip-path="url(#{svg.last_clip()})"/>')
    svg.parts.insert(-1, f'<ellipse cx="{w * 0.4 + 10:.1f}" cy="{h * 0.2 + 10:.1f}" rx="{w * 0.2:.1f}" '
                         f'ry="{h * 0.09:.1f}" fill="{light(tone)}" opacity="0.6"/>')
    rig.add(skin, "body", f"{p}_torso", svg)
    for slot in ("arm1_1", "arm2_1"):
        rig.add(skin, slot, f"{p}_sleeve", capsule(limb(rig.upper, -2), limb(22, rig=rig), tone))
    for slot in ("leg1_1", "leg2_1"):
        rig.add(skin, slot, f"{p}_thigh", capsule(int(rig.thigh * 100), limb(26, rig=rig), tone))
    for slot in ("leg1_2", "leg2_2"):
        rig.add(skin, slot, f"{p}_shin", capsule(int(rig.shin * 100), limb(24, rig=rig), tone, cuff=trim))
    for slot in ("foot1", "foot2"):
        rig.add(skin, slot, f"{p}_foot", paw_art(tone))


def monster_horns(colour):
    """Two horns standing on the ball's crown, on the face's canvas."""
    svg = Svg(FACE, FACE)
    svg.shape("path", {"d": "M26 46 Q16 22 24 2 Q38 24 46 38 Z"}, colour, shading=False, stroke=3)
    svg.shape("path", {"d": "M114 46 Q124 22 116 2 Q102 24 94 38 Z"}, colour, shading=False, stroke=3)
    return svg.crop(14, 0, 112, 50)


def paw_art(tone):
    svg = Svg(52, 30)
    svg.shape("path", {"d": "M4 26 Q2 6 26 6 Q50 6 48 26 Z"}, tone)
    for x in (16, 26, 36):
        svg.shape("path", {"d": f"M{x - 4} 26 L{x} 18 L{x + 4} 26 Z"}, "#fff4dc", shading=False, stroke=2)
    return svg


def monster_head(tone):
    svg = Svg(FACE, FACE)
    svg.shape("path", {"d": "M14 96 Q6 30 70 24 Q134 30 126 96 Q116 128 70 128 Q24 128 14 96 Z"}, tone)
    svg.shape("ellipse", {"cx": 14, "cy": 70, "rx": 12, "ry": 18}, tone, shading=False)
    svg.shape("ellipse", {"cx": 126, "cy": 70, "rx": 12, "ry": 18}, tone, shading=False)
    return svg


def monster_eye(closed, tone="#8fd16a"):
    """The monster's one big eye: a white shaded round from below, its upper lid's shadow, a red iris darker at its
    rim and lighter under the pupil, two catch lights; closed, a lid of the ball's own green comes down over it."""
    svg = Svg(FACE, FACE)
    if closed:
        svg.shape("path", {"d": "M48 68 Q48 46 70 46 Q92 46 92 68 Q70 76 48 68 Z"}, tone, shading="soft", stroke=4)
        svg.line("M46 69 Q70 82 94 69", 5)
        for x, tip in ((56, 80), (70, 84), (84, 80)):
            svg.line(f"M{x} {tip - 6} L{x + (x - 70) * 0.15:.1f} {tip}", 3)
    else:
        svg.shape("circle", {"cx": 70, "cy": 68, "r": 22}, "#ffffff", shading="soft", stroke=4)
        # The upper lid's shadow falls across the top of the white.
        svg.raw(f'<path d="M50 60 Q70 40 90 60 Q70 52 50 60 Z" fill="{shade("#ffffff")}" opacity="0.55" '
                f'clip-path="url(#{svg.last_clip()})"/>')
        svg.flat("circle", {"cx": 66, "cy": 70, "r": 11.5}, shade("#ef4f5f"))
        svg.flat("circle", {"cx": 66, "cy": 70, "r": 9.5}, "#ef4f5f")
        svg.flat("ellipse", {"cx": 67, "cy": 75, "rx": 6.5, "ry": 3.5}, light("#ef4f5f"), 0.8)
        svg.flat("circle", {"cx": 66, "cy": 70, "r": 5}, INK)
        svg.flat("circle", {"cx": 62, "cy": 64, "r": 3.5}, "#ffffff")
        svg.flat("circle", {"cx": 71, "cy": 75, "r": 1.6}, "#ffffff", 0.85)
        # A heavy brow of the ball's green over the eye gives it its look.
        svg.shape("path", {"d": "M44 50 Q70 34 96 50 Q70 44 44 54 Z"}, shade(tone), shading=False, stroke=3)
    return turned(svg.crop(40, 32, 60, 62), -8)


def monster_mouth(open_):
    svg = Svg(FACE, FACE)
    if open_:
        svg.shape("path", {"d": "M38 100 Q70 94 102 100 Q96 124 70 124 Q44 124 38 100 Z"}, "#8a2f4a",
                  shading=False, stroke=4)
    else:
        svg.line("M40 104 Q70 116 100 104", 5)
    for x in (52, 84):
        svg.shape("path", {"d": f"M{x - 6} 102 L{x} 114 L{x + 6} 102 Z"}, "#ffffff", shading=False, stroke=2)
    return turned(svg.crop(34, 92, 72, 36), -8)


def claw_art(tone):
    svg = Svg(30, 28)
    svg.shape("circle", {"cx": 14, "cy": 14, "r": 10}, tone, shading=False)
    svg.shape("path", {"d": "M20 6 L28 2 L24 12 Z"}, "#fff4dc", shading=False, stroke=2)
    return svg


# How each teacher dresses for the subject: the crafts teacher's smock, the workshop's overalls, the collector's
# shirt and tie, the gym teacher's tracksuit with bare forearms, the cook's white jacket, the scholar's tie.
TEACHER_DRESS = {
    # parameter: (costume marks, trousers, shoes, long sleeves)
    "CrafterSkill": ("vest", "#6a5a8a", "#8a5a3a", True),
    "WorkerSkill": ("singlet", "#3d6fb0", "#5a3a2a", True),
    "CollectorSkill": ("tie", "#3b3552", "#2b1d3a", True),
    "FighterSkill": ("stripe", "#b8323f", "#ffffff", False),
    "CookSkill": ("coat", "#5a5a6a", "#2b1d3a", True),
    "PointsCollectorSkill": ("tie", "#2b1d3a", "#3b2a1e", True),
}

# What the teachers wear on their heads for the subject they teach (the cook's toque is drawn on its own): the
# workshop's work cap, the crafts teacher's beret, the gym teacher's sweatband.
TEACHER_HATS = {"WorkerSkill": ("cap", "#ffcb3d"), "CrafterSkill": ("beret", "#6a4fc4"),
                "FighterSkill": ("band", "#ef4f5f")}


def teacher_rig(look):
    param, hair, hair_colour, torso, trim, glasses = look
    # Grown-ups: longer in the leg and the trunk than any student, with a smaller head for their height, and
    # drawn a size up, so a teacher stands a head and more over the class.
    rig = Rig(f"teacher_{param.lower()}", f"cast_teacher_{param.lower()}", legs=1.35, torso=1.15, head=1.0,
              scale=FIGURE_SCALE * TEACHER_SIZE, body=TEACHER_BODIES[param])
    g = "t"
    add_body(rig, g, "2" if param in ("WorkerSkill", "CookSkill") else "1")
    add_face(rig, g, glasses=glasses)
    add_hair(rig, f"{g}_hair_1", hair, hair_colour)
    add_brows(rig, f"{g}_brows_1", mix(hair_colour, "#2b1d3a", 0.5))
    kind, pants, shoes, long_sleeves = TEACHER_DRESS[param]
    add_clothes(rig, f"{g}_clothes_1", torso, trim, pants, shoes, kind, long_sleeves=long_sleeves)
    if param == "CookSkill":
        rig.add(f"{g}_decor_toque", "decor", f"{rig.page}_toque", chef_hat())
    elif param in TEACHER_HATS:
        kind, colour = TEACHER_HATS[param]
        rig.add(f"{g}_decor_hat", "decor", f"{rig.page}_hat", hat_art(kind, colour))
    # A teacher wears its default skin: the parts go in it directly.
    for skin, entries in list(rig.skins.items()):
        rig.default += entries
    rig.skins.clear()
    return rig


def chef_hat():
    svg = Svg(FACE, FACE)
    svg.shape("path", {"d": "M36 40 Q24 10 50 12 Q60 -2 80 10 Q108 6 104 40 Z"}, "#ffffff")
    svg.shape("rect", {"x": 36, "y": 36, "width": 68, "height": 16, "rx": 4}, "#ffffff", shading=False)
    return svg


# ---------------------------------------------------------------------------------------------------------------
# Writing


def write(path, text):
    path = os.path.join(OUT, os.path.relpath(path, ASSETS))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def skin_xml(name, gender, cls, type_, parts, decor=(), attachments=()):
    attrs = " ".join(f'{k}="{v}"' for k, v in parts.items() if v)
    d = f' decor="{";".join(decor)}"' if decor else ""
    inner = "".join(f'\n      <Attachment slot="{s}" name="{a}"/>' for s, a in attachments)
    close = f"{inner}\n    </Skin>" if inner else "/>"
    tag = "/>" if not inner else ">"
    return f'    <Skin name="{name}" gender="{gender}" class="{cls}" type="{type_}" {attrs}{d}{tag if inner else ""}' \
           f'{close}'


def main():
    clips = humanoid_library()
    rigs = []
    player, enemy = [], []

    for gender in ("Boy", "Girl"):
        rig = student_rig(gender)
        rigs.append(rig)
        g = "m" if gender == "Boy" else "f"
        styles = ("spiky", "side", "curls", "buzz") if g == "m" else ("ponytail", "bob", "long", "bun")
        decor_by_type = {"geek": "glasses", "bohema": "beret", "muscles": "sweatband", "bully": "cap"}
        for i, type_word in enumerate(STUDENT_CLOTHES):
            # The prototypes' own student looks ("Kid_<Type>"), each unlike the random students of its type.
            proto_gender = PROTOTYPE_GENDERS.get(f"Kid_{type_word.capitalize()}")
            if proto_gender == gender:
                parts = {"body": f"{g}_body_{'123'[(i + 1) % 3]}", "hair": f"{g}_hair_{styles[(i + 2) % 4]}",
                         "nose": f"{g}_nose_1", "mouth": f"{g}_mouth_smile", "brows": f"{g}_brows_1",
                         "eyes": f"{g}_eyes_1", "clothes": f"{g}_clothes_{type_word}_1"}
                player.append(skin_xml(f"Kid_{type_word.capitalize()}", gender, "Kid", type_word.capitalize(), parts,
                                       [f"{g}_decor_cap"] if type_word == "bully" else []))
            tone = "123"[i % 3]
            parts = {"body": f"{g}_body_{tone}", "hair": f"{g}_hair_{styles[i % 4]}", "nose": f"{g}_nose_1",
                     "mouth": f"{g}_mouth_smile", "brows": f"{g}_brows_1", "eyes": f"{g}_eyes_1",
                     "clothes": f"{g}_clothes_{type_word}_1"}
            decor = [f"{g}_decor_{decor_by_type[type_word]}"] if type_word in ("geek", "bohema", "muscles") else []
            player.append(skin_xml(f"{g}_kid_{type_word}", gender, "Kid", type_word.capitalize(), parts, decor))
        for location in LOCATIONS:
            for k, (role, weapons) in enumerate(ROLES):
                tone = "123"[(k + len(location)) % 3]
                parts = {"body": f"{g}_body_{tone}", "hair": f"{g}_hair_{styles[(k + 1) % 4]}",
                         "nose": f"{g}_nose_1", "mouth": f"{g}_mouth_smile", "brows": f"{g}_brows_angry",
                         "eyes": f"{g}_eyes_1", "clothes": f"{g}_clothes_foe_{location}_{role}"}
                weapon = weapons[(int(location[-1]) + k) % len(weapons)]
                attachments = [("item1", weapon)]
                if role == "melee" and location in ("Loc3", "Loc4"):
                    attachments.append(("item1_1", "shield_1"))
                enemy.append(skin_xml(f"foe_{location.lower()}_{role}_{g}", gender, "Kid",
                                      {"melee": "Bully", "ranged": "Geek", "support": "Nerd"}[role], parts,
                                      attachments=attachments))

    for look in HEROES:
        rig, decor, attachments = hero_rig(look)
        rigs.append(rig)
        cls, type_, gender = look[0], look[1], look[2]
        g = cls
        parts = {"body": f"{g}_body_{'1' if cls not in ('Lucky', 'Rick', 'Gangster') else '2' if cls != 'Rick' else '3'}",
                 "hair": f"{g}_hair_1", "nose": f"{g}_nose_1", "mouth": f"{g}_mouth_smile", "brows": f"{g}_brows_1",
                 "eyes": f"{g}_eyes_1", "clothes": f"{g}_clothes_{type_.lower()}_1"}
        parts["special"] = f"{g}_special_hero"  # never dressed on a student who has no skin of its own
        player.append(skin_xml(f"Hero_{cls}", gender, cls, type_, parts, decor, attachments))

    # The enemy copies of the heroes that campaign enemies are drawn as: the hero in a location's colours.
    for look in HEROES:
        cls, type_, gender = look[0], look[1], look[2]
        if cls not in ENEMY_HERO_CLASSES:
            continue
        body = '1' if cls not in ('Lucky', 'Rick', 'Gangster') else '2' if cls != 'Rick' else '3'
        for location in LOCATIONS:
            parts = {"body": f"{cls}_body_{body}", "hair": f"{cls}_hair_1", "nose": f"{cls}_nose_1",
                     "mouth": f"{cls}_mouth_smile", "brows": f"{cls}_brows_1", "eyes": f"{cls}_eyes_1",
                     "clothes": f"{cls}_clothes_foe_{location}"}
            decor = [f"{cls}_decor_hat"] if look[5] else []
            if look[13]:
                decor.append(f"{cls}_decor_{look[13][0]}")
            enemy.append(skin_xml(f"foe_{location.lower()}_{cls.lower()}", gender, cls, type_, parts, decor))

    monster = monster_rig()
    rigs.append(monster)
    for location in LOCATIONS:
        parts = {"body": "monster_body_1", "eyes": "monster_eyes_1", "mouth": "monster_mouth_1",
                 "clothes": f"monster_clothes_foe_{location}_1"}
        enemy.append(skin_xml(f"monster_{location.lower()}", "Boy", "Monster", "Bully", parts,
                              ["monster_decor_horns"], [("item1", "pistol_1")]))

    bosses = [boss_rig(look) for look in BOSSES]
    rigs += bosses
    teachers = [teacher_rig(look) for look in TEACHERS]
    rigs += teachers

    share_sprites(rigs)
    for rig in rigs:
        for sprite, svg in rig.sprites.items():
            write(os.path.join(ART, rig.page, f"{sprite}.svg"), svg.text())
        hero = rig.name[len("hero_"):].capitalize() if rig.name.startswith("hero_") else None
        own = humanoid_library(HERO_IDLES[hero], melee=hero in MELEE_HEROES) if hero else \
            humanoid_library(stubby=True) if rig.name == "monster" else clips
        write(os.path.join(FIGURES, f"{rig.name}.figure.xml"), rig.xml(own))

    # The ground shadow every figure stands on, one picture shared by all rigs.
    write(os.path.join(ART, "cast_common", "cast_shadow.svg"),
          f'<svg xmlns="http://www.w3.org/2000/svg" width="120" height="30" viewBox="0 0 120 30">\n'
          f'  <ellipse cx="60" cy="15" rx="56" ry="12" fill="{INK}" opacity="0.28"/>\n</svg>\n')

    write(os.path.join(FIGURES, "skins.xml"),
          "<!-- Every look of the cast: written by tools/figures/cast.py. -->\n<UnitSkins>\n  <Player>\n" +
          "\n".join(player) + "\n  </Player>\n  <Enemy>\n" + "\n".join(enemy) + "\n  </Enemy>\n</UnitSkins>\n")
    write_info(clips)
    write_snapshot_offsets(player + enemy, rigs)
    write_view_offsets()
    write_unit_assets()
    art = {"FACE": FACE, "head_art": head_art, "eyes_art": eyes_art, "nose_art": nose_art, "mouth_art": mouth_art,
           "brows_art": brows_art, "hair_art": hair_art, "hat_art": hat_art, "beard_art": beard_art}
    portraits = write_all(ART, art, BOSSES, write)
    print(f"{len(rigs)} rigs, {sum(len(r.sprites) for r in rigs)} parts, {len(player)} player skins, "
          f"{len(enemy)} enemy skins, {len(clips)} clips, {len(portraits)} portraits")


def share_sprites(rigs):
    """One picture for parts drawn alike on several rigs (weapons, mouths, eyes of a colour): the first rig keeps
    it, the others' skins point at it, so the cast page holds each picture once."""
    first = {}  # svg text -> sprite name
    for rig in rigs:
        renamed = {}
        for sprite, svg in list(rig.sprites.items()):
            text = svg.text()
            if text in first and first[text] != sprite:
                renamed[sprite] = first[text]
                del rig.sprites[sprite]
            else:
                first.setdefault(text, sprite)
        if not renamed:
            continue
        for entries in [rig.default] + list(rig.skins.values()):
            for i, (slot, att, sprite, x, y, rot) in enumerate(entries):
                if sprite in renamed:
                    entries[i] = (slot, att, renamed[sprite], x, y, rot)


def prototype_genders():
    """The gender of the first prototype of each visual."""
    path = os.path.join(ROOT, "assets", "balance", "UnitsBalance", "Prototypes.tsv")
    with open(path) as f:
        header = f.readline().rstrip("\n").split("\t")
        visual, gender = header.index("Visual"), header.index("Gender")
        found = {}
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) > max(visual, gender):
                found.setdefault(cells[visual], cells[gender])
    return found


PROTOTYPE_GENDERS = prototype_genders()

# The avatar camera frames head and shoulders: the large heads come down into it, and the monster's ball (lower
# than a student's head, its horns on top) is brought up a little less.
SHOT_DROP = -0.03
MONSTER_SHOT_LIFT = -0.02
# The highest a look's head may stand once moved by its row (world units of the figure at its own scale, feet at
# 0): the snapshot camera's top edge (its height 0.16 and half size 0.105 in the resource catalogue) less a margin,
# so a flame, a crest or a hat's crown is never cut off.
SHOT_TOP = 0.16 + 0.105 - 0.012


def bone_frames(rig):
    """Each bone's place and turn in the figure's setup pose, in figure units: (x, y, degrees)."""
    frames = {}
    for name, parent, x, y, rot, _length in rig.bones:
        px, py, pa = frames[parent] if parent else (0.0, 0.0, 0.0)
        a = math.radians(pa)
        frames[name] = (px + x * math.cos(a) - y * math.sin(a), py + x * math.sin(a) + y * math.cos(a), pa + rot)
    return frames


def drawn_top(svg):
    """The highest point a picture draws, in its canvas's pixels: its shapes' tops (a curve's control points count,
    so it errs high) less half an outline."""
    ys = []
    for part in svg.parts:
        for tag, text in re.findall(r"<(path|ellipse|circle|rect)\s([^>]*)>", part):
            attrs = dict(re.findall(r'([\w-]+)="([^"]*)"', text))
            if tag == "path":
                values = re.findall(r"[A-Za-z]|-?\d+(?:\.\d+)?", attrs.get("d", ""))
                index = 0
                for token in values:
                    if token.isalpha():
                        index = 0
                        continue
                    if index % 2 == 1:
                        ys.append(float(token))
                    index += 1
            elif tag == "rect":
                ys.append(float(attrs.get("y", 0)))
            elif tag == "circle":
                ys.append(float(attrs["cy"]) - float(attrs["r"]))
            else:
                ys.append(float(attrs["cy"]) - float(attrs["ry"]))
    return (min(ys) if ys else 0.0) - 2.0


def head_top(rig, parts, sprites):
    """How high the top of a look's head stands (hair, hat, horns), in the world units of the figure at its own
    scale, from the setup pose: the default skin and the named part skins' resting pictures on the head's slots."""
    frames = bone_frames(rig)
    bones = {slot: bone for slot, bone, _ in rig.slots}
    resting = {slot: attachment for slot, _, attachment in rig.slots}
    top = 0.0
    for name in [None] + list(parts):
        for slot, attachment, sprite, x, y, _rot in rig.default if name is None else rig.skins.get(name, []):
            if slot not in HEAD_SLOTS or attachment != resting[slot] or sprite not in sprites:
                continue
            svg = sprites[sprite]
            _, box_y, _, box_h = svg.box or (0, 0, svg.width, svg.height)
            # The picture's centre stands at the region's place; its drawing reaches this far above it.
            above = (box_y + box_h / 2 - max(box_y, drawn_top(svg))) * svg.zoom / 100.0
            bx, by, ba = frames[bones[slot]]
            a = math.radians(ba)
            top = max(top, by + x * math.sin(a) + y * math.cos(a) + above)
    return top * rig.scale


def shot_looks(skin_lines, rigs):
    """Each shot skin's rig and the part skins it names, read back from its line of the skins file."""
    by_name = {rig.name: rig for rig in rigs}
    looks = {}
    for line in skin_lines:
        attrs = dict(re.findall(r'(\w+)="([^"]*)"', line.split(">")[0]))
        cls, gender = attrs["class"], attrs["gender"]
        rig = by_name["student_boy" if gender == "Boy" else "student_girl"] if cls == "Kid" else \
            by_name["monster"] if cls == "Monster" else by_name[f"hero_{cls.lower()}"]
        parts = [v for k, v in attrs.items() if k in ("body", "hair", "nose", "mouth", "brows", "eyes", "clothes")]
        parts += [d for d in attrs.get("decor", "").split(";") if d]
        looks[attrs["name"]] = (rig, parts)
    return looks


def write_snapshot_offsets(skin_lines, rigs):
    """Every shot picture's framing: students and heroes as they stand, bosses brought to a student's size, and a
    look whose hair or hat stands higher than the frame's top brought down until it fits."""
    names = [line.split('name="')[1].split('"')[0] for line in skin_lines]
    looks = shot_looks(skin_lines, rigs)
    sprites = {}
    for rig in rigs:
        sprites.update(rig.sprites)
    # The monster stands lower than a student under its big head: it is lifted so its pistol shows below the grin.
    monster = [n for n in names if n.lower().startswith("monster_")] + ["Default"]
    looks["Default"] = looks[monster[0]]
    rows = []
    for n in names + ["Default"]:
        rig, parts = looks[n]
        top = head_top(rig, parts, sprites)
        y = min(MONSTER_SHOT_LIFT if n in monster else SHOT_DROP, SHOT_TOP - top)
        rows.append(f'  <Row visual="{n.lower()}" x="0" y="{y:.3f}" sx="1" sy="1" sz="1"/>')
    boss = 1.0 / (6 * 1.2)
    by_name = {rig.name: rig for rig in rigs}
    for b in BOSSES:
        # A boss, brought to a student's size, fills the frame as a student does: its head's top at the margin.
        y = SHOT_TOP - head_top(by_name[b[0].lower()], [], sprites) * boss
        rows.append(f'  <Row visual="{b[0].lower()}" x="0" y="{y:.3f}" sx="{boss:.4f}" sy="{boss:.4f}" sz="1"/>')
    write(os.path.join(ROOT, "assets", "settings", "unit_snapshot_offsets.xml"),
          "<!-- Framing of each avatar shot, by skin name: written by tools/figures/cast.py. -->\n"
          "<UnitSnapshotOffsets>\n" + "\n".join(rows) + "\n</UnitSnapshotOffsets>\n")


# The school unit copies that screens show (team building, offers) whose figure overflows its frame: wide
# silhouettes come down in scale, tall ones sit lower. Keyed by the prototypes wearing that hero's look.
VIEW_NUDGES = {
    # class: (x, y, scale, why)
    "Saurus": (0.05, 0.0, 0.82, "the tail and the widest shoulders"),
    "Rick": (0.0, 0.0, 0.88, "the barrel chest"),
    "Torch": (0.0, 0.0, 0.9, "the broad shoulders"),
    "Cyborg": (0.0, 0.0, 0.86, "the robot fist and broad plates"),
    "Archer": (0.0, -0.04, 0.94, "the longbow above the head"),
    "Punkgirl": (0.0, -0.05, 0.95, "the tall hair"),
    "Wanderer": (-0.04, 0.0, 0.94, "the pack and the wide hat"),
}


def write_view_offsets():
    path = os.path.join(ROOT, "assets", "balance", "UnitsBalance", "Prototypes.tsv")
    with open(path) as f:
        header = f.readline().rstrip("\n").split("\t")
        name, visual = header.index("Name"), header.index("Visual")
        rows = []
        for line in f:
            cells = line.rstrip("\n").split("\t")
            cls = cells[visual][len("Hero_"):] if cells[visual].startswith("Hero_") else None
            if cls in VIEW_NUDGES:
                x, y, k, why = VIEW_NUDGES[cls]
                rows.append(f'  <!-- {cells[visual]}: {why}. -->\n'
                            f'  <Row visual="{cells[name].lower()}" x="{x}" y="{y}" sx="{k}" sy="{k}" sz="1"/>')
    write(os.path.join(ROOT, "assets", "settings", "unit_view_offsets.xml"),
          "<!-- Nudges of the school unit copies that screens show, by prototype name: written by "
          "tools/figures/cast.py. -->\n<UnitViewOffsets>\n" + "\n".join(rows) + "\n</UnitViewOffsets>\n")


# The unit types a school unit can have; each has a body template that the unit's view copies.
SCHOOL_UNIT_TYPES = ("Bully", "Geek", "Nerd", "Bohema", "Muscles")


def write_unit_assets():
    for type_ in SCHOOL_UNIT_TYPES:
        write(os.path.join(ROOT, "assets", "templates", "units", f"meta_unit_{type_.lower()}.xml"),
              f"<!-- The body of a school unit of type {type_}: written by tools/figures/cast.py. The figure file\n"
              "     is the one a unit wears until its visual dresses it (by class and gender). -->\n"
              f'<Object name="MetaUnitAsset_{type_}">\n'
              f'  <MetaUnitAsset unitClass="Kid" unitType="{type_}" bodyObj="#Body"/>\n'
              '  <Object name="Body">\n'
              '    <Animator controller="figures/school_unit.animator.xml"/>\n'
              f'    <RigAnimationView baseUnitScale="{UNIT_BODY_SCALE:g}, {UNIT_BODY_SCALE:g}" specialUnitScale="1, 1"/>\n'
              '    <Object name="Figure">\n'
              '      <Figure figure="figures/student_boy.figure.xml" sortingLayer="Unit" animation="idle"/>\n'
              '      <FigureOutline enabled="false" skippedSlots="shadow"/>\n'
              '    </Object>\n'
              '  </Object>\n'
              '</Object>\n')
    write_unit_view()
    write_drag_container()


# The school unit's view round its body, in scene units: a student stands about 1.2 tall from its feet at the
# view's origin, some three fifths of a storey, so that a room reads as a room with people in it. The touch box is
# authored at its largest; the view shrinks it to keep one finger's width on the screen, down to half.
UNIT_BODY_SCALE = 4.6
UNIT_TOUCH_BOX = (0.7, 1.25, 0.2)
UNIT_HEAD = 1.38
# The health bar over the head: the kit's bar on a world canvas, 600 by 56 canvas units brought to 0.48 wide.
HEALTH_BAR_SCALE = 0.0008


def write_unit_view():
    w, h, d = UNIT_TOUCH_BOX
    write(os.path.join(ROOT, "assets", "templates", "units", "meta_unit_view.xml"),
          "<!-- The view of a school unit: written by tools/figures/cast.py. The body it carries is a stand-in, swapped\n"
          "     for the body of the unit's type when the view is made; the touch box is on the units' touch layer,\n"
          "     which is tried before the rooms'. -->\n"
          '<Object name="MetaUnitView">\n'
          '  <MetaUnitView touchTarget="#TouchTarget" healthBar="#HealthBar" gui="#Overlay" widthInCm="1"'
          ' testAnim="Idle"/>\n'
          f'  <Object name="TouchTarget" layer="ITEMS_LAYER" pos="0 {h / 2:g} 0">\n'
          f'    <BoxCollider size="{w:g}, {h:g}, {d:g}"/>\n'
          '    <TouchTarget/>\n'
          '  </Object>\n'
          f'  <Object name="HeadAnchor" pos="0 {UNIT_HEAD:g} 0">\n'
          '    <BubbleAnchor anchorType="UnitHead"/>\n'
          '  </Object>\n'
          f'  <Object name="Overlay" pos="0 {UNIT_HEAD - 0.1:g} -0.05" scale="{HEALTH_BAR_SCALE:g} {HEALTH_BAR_SCALE:g} 1">\n'
          '    <RectTransform sizeDelta="600, 56"/>\n'
          '    <Canvas mode="World"/>\n'
          '    <UnitWorldSpaceGUI/>\n'
          '    <Object name="HealthBar" use="kit/progress_bar">\n'
          '      <HealthBarUI healthSlider="#HealthBar" healthText="#Caption"/>\n'
          '    </Object>\n'
          '  </Object>\n'
          '  <Object name="Body" use="units/meta_unit_bully"/>\n'
          '</Object>\n')


def write_drag_container():
    write(os.path.join(ROOT, "assets", "templates", "units", "drag_container.xml"),
          "<!-- The holder of the unit the finger carries: written by tools/figures/cast.py. It hangs the copy a\n"
          "     little below the finger and in front of the rooms, and lets it swing when the finger jerks. -->\n"
          '<Object name="DragContainer">\n'
          '  <DragContainer yOffset="-0.6" zOffset="-1" k="40" maxAngle="45" friction="0.6" minAngle="1"'
          ' acceleration="1.6" minSpeed="2" maxSpeed="4" changeAngleNum="3" dontScale="false"/>\n'
          '</Object>\n')


# Rows of the animation information: the type, and its clips when not the type's name in lower case.
ROWS = [
    ("Idle", None), ("Walking", "run"), ("Running", "walk"), ("Sit", None), ("Sitting", None), ("Getup", None),
    ("Eating", None), ("Learning", None), ("Needs", None), ("Relaxing", None), ("Drag", None), ("Landing", None),
    ("Toilet", None), ("BattleArenaRevive", None), ("BattleArenaVictory", None), ("BattleArenaDamage", None),
    ("BattleArenaDodge", None), ("BattleArenaKnockdown", None), ("BattleArenaLying", None),
    ("BattleArenaThrow", None), ("Teaching", None), ("IdleSit", None), ("IdleStand", None),
    ("BattleArenaLoose", None), ("Listening", None), ("Note", None), ("TouchScreen", None),
    ("TouchScreenSit", None), ("Talking", None), ("EatingSit", None), ("RelaxingStand", None),
    ("BattleArenaBullyAttack", "battle_attack"), ("BattleArenaGeekAttack", "battle_attack"),
    ("BattleArenaMusclesAttack", "battle_attack"), ("BattleArenaBullyStrongAttack", "battle_attack"),
    ("BattleArenaGeekStrongAttack", "battle_attack"), ("BattleArenaMusclesStrongAttack", "battle_attack"),
    ("BattleArenaBullyUlt", "battle_ultimate"), ("BattleArenaGeekUlt", "battle_ultimate"),
    ("BattleArenaMusclesUlt", "battle_ultimate"), ("BattleArenaGeekAttack2", "battle_attack"),
    ("Monster_staff_raise", None), ("Monster_pistol_win", None), ("Monster_poke", None),
    ("Monster_shoot_handgun", None), ("Monster_strike_top", None), ("Monster_shoot_shotgun", None),
    ("Battle_attack", None), ("Battle_idle", None), ("Battle_run", None), ("Battle_ultimate", None),
    ("Battle_run_invisible", None), ("Battle_idle_invisible", None), ("Battle_attack_invisible", None),
    ("Battle_victory", None), ("Battle_lying", None),
]

# The school unit's transitions: a one-shot goes on when its clip has completed ("GoNext").
SCHOOL_NEXT = {"Landing": "Idle", "Getup": "Idle", "Sit": "IdleSit", "Learning": "Idle", "BattleArenaRevive":
               "Battle_idle", "BattleArenaDamage": "Battle_idle", "BattleArenaDodge": "Battle_idle",
               "BattleArenaKnockdown": "BattleArenaLying", "BattleArenaThrow": "Battle_idle"}


def write_info(clips):
    names = {c.name for c in clips}
    lines = ["<!-- The animation vocabulary tied to the cast's figures: written by tools/figures/cast.py. -->",
             "<AnimationInfo>"]
    for type_, clip in ROWS:
        clip = clip or type_.lower()
        assert clip in names, clip
        lines.append(f'  <State type="{type_}" names="{clip}"/>')
    lines.append('  <Kid gender="Boy" class="Kid" figure="student_boy.figure.xml"/>')
    lines.append('  <Kid gender="Girl" class="Kid" figure="student_girl.figure.xml"/>')
    for look in HEROES:
        lines.append(f'  <Kid gender="{look[2]}" class="{look[0]}" figure="hero_{look[0].lower()}.figure.xml"/>')
    for look in TEACHERS:
        lines.append(f'  <Teacher param="{look[0]}" figure="teacher_{look[0].lower()}.figure.xml"/>')
    for look in BOSSES:
        lines.append(f'  <Boss name="{look[0]}" figure="{look[0].lower()}.figure.xml"/>')
    lines.append('  <Monster name="Default" class="Monster" figure="monster.figure.xml"/>')
    lines.append('  <Visual visual="Default" controller="battle_unit.animator.xml"/>')
    lines.append('  <Visual visual="Monster" controller="monster_unit.animator.xml"/>')
    for look in BOSSES:
        lines.append(f'  <Visual visual="{look[0]}" controller="boss_unit.animator.xml"/>')
    lines.append("</AnimationInfo>")
    write(os.path.join(FIGURES, "animation_info.xml"), "\n".join(lines) + "\n")

    def controller(default, types, extra="", after=SCHOOL_NEXT):
        out = [f'<Animator default="{default}">', '  <Parameter name="GoNext" type="Bool"/>',
               '  <Parameter name="RoomType" type="Int" default="0"/>', '  <Parameter name="IsRunning" type="Bool"/>',
               '  <Parameter name="IsSitting" type="Bool"/>']
        for t in types:
            nxt = after.get(t)
            if nxt and nxt in types:
                out.append(f'  <State name="{t}"><Transition to="{nxt}"><If param="GoNext"/></Transition></State>')
            else:
                out.append(f'  <State name="{t}"/>')
        out.append(extra + "</Animator>\n")
        return "\n".join(out)

    all_types = [t for t, _ in ROWS]
    write(os.path.join(FIGURES, "school_unit.animator.xml"),
          "<!-- A school unit's states, one per animation type; one-shots go on with GoNext. -->\n" +
          controller("Idle", all_types))
    write(os.path.join(FIGURES, "battle_unit.animator.xml"),
          "<!-- A fighter's states; reactions fall back to the fighting idle when their clip ends. -->\n" +
          controller("Battle_idle", all_types))
    # Fighters that are no player's look stand and run as plain figures: their reactions settle back to Idle.
    ai_next = {t: ("Idle" if n == "Battle_idle" else n) for t, n in SCHOOL_NEXT.items()}
    write(os.path.join(FIGURES, "monster_unit.animator.xml"),
          "<!-- The monster's states; it idles as a plain figure and its reactions settle back to Idle. -->\n" +
          controller("Idle", all_types, after=ai_next))
    write(os.path.join(FIGURES, "boss_unit.animator.xml"),
          "<!-- A boss fighting as a unit; it idles as a plain figure and its reactions settle back to Idle. -->\n" +
          controller("Idle", all_types, after=ai_next))
    write(os.path.join(FIGURES, "teacher.animator.xml"),
          "<!-- A teacher idles and teaches. -->\n" + controller("Idle", ["Idle", "Teaching"]))
    write(os.path.join(FIGURES, "leader.animator.xml"),
          "<!-- The battle's leader: idles, cheers a win, sulks at a loss. -->\n" +
          controller("Idle", ["Idle", "BattleArenaVictory", "BattleArenaLoose"]))


if __name__ == "__main__":
    if "--out" in sys.argv:
        OUT = os.path.abspath(sys.argv[sys.argv.index("--out") + 1])
    main()
