"""The icon sheet's drawn portraits: the story characters (one picture each, by character name in lower case), the
campaign bosses' previews ("boss_preview_{location}") and the unit cards' backs ("{type}back"). Faces are drawn
with the cast's own part art, so a boss's portrait is the figure that fights. Called by cast.py; its output is
committed with the rest of the cast.
"""

import os

from svg_parts import INK, Svg, light, mix, shade

PAGE = "portraits"
SIZE = 256


class Picture:
    """One portrait: cast parts laid on a canvas, each in its own frame so their clip names never meet."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.layers = []
        self._count = 0

    def put(self, svg, x, y, scale=1.0, rotate=0):
        """Draws the part's whole canvas with its top left at (x, y), scaled about that corner."""
        self._count += 1
        tag = f"p{self._count}_"
        inner = "\n    ".join(svg.parts).replace('id="c', f'id="{tag}c').replace("url(#c", f"url(#{tag}c")
        r = f" rotate({rotate} {svg.width / 2} {svg.height / 2})" if rotate else ""
        self.layers.append(f'<g transform="translate({x:.1f} {y:.1f}) scale({scale:.3f}){r}">\n    {inner}\n  </g>')
        return self

    def raw(self, text):
        self.layers.append(text)
        return self

    def text(self):
        body = "\n  ".join(self.layers)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n  {body}\n</svg>\n')


def backdrop(picture, colour, ring):
    """A round badge behind a bust: the character's colour, a lighter inner disc, the plum ring."""
    c = SIZE / 2
    picture.raw(f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="{colour}"/>')
    picture.raw(f'<circle cx="{c - 18}" cy="{c - 22}" r="{c - 40}" fill="{light(colour)}" opacity="0.35"/>')
    picture.raw(f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="none" stroke="{ring}" stroke-width="8"/>')
    picture.raw(f'<circle cx="{c}" cy="{c}" r="{c - 2}" fill="none" stroke="{INK}" stroke-width="4"/>')


def shoulders(art, colour, trim, kind, width=1.0, collar=None):
    """The bust's shoulders: a wide rounded torso in the character's clothes."""
    svg = Svg(200, 110)
    w = 150 * width
    x = 100 - w / 2
    svg.shape("path", {"d": f"M{x} 110 Q{x} 30 {x + 40} 22 L{x + w - 40} 22 Q{x + w} 30 {x + w} 110 Z"}, colour)
    if kind == "coat":
        svg.flat("path", {"d": "M100 24 L84 60 L100 110 L116 60 Z"}, trim)
        svg.line("M100 24 L100 110", 4)
    elif kind == "stripe":
        svg.flat("rect", {"x": x + 6, "y": 66, "width": w - 12, "height": 12}, trim)
    elif kind == "stripes":
        for y in (48, 70, 92):
            svg.flat("rect", {"x": x + 8, "y": y, "width": w - 16, "height": 8, "rx": 3}, trim, 0.9)
    elif kind == "vest":
        svg.flat("path", {"d": "M100 26 L82 66 L100 110 L118 66 Z"}, trim)
    elif kind == "tie":
        svg.flat("path", {"d": "M100 28 L92 84 L100 96 L108 84 Z"}, trim)
    elif kind == "tank":
        svg.flat("path", {"d": f"M{x + 26} 24 Q100 80 {x + w - 26} 24 Z"}, trim)
    if collar:
        svg.shape("path", {"d": "M66 22 L100 44 L134 22 L124 14 L100 30 L76 14 Z"}, collar, shading=False, stroke=3)
    return svg


def bust(picture, look, art, x=38, y=26, scale=1.3):
    """Shoulders, then the head with its face, hair and hat, as the figure's parts draw them."""
    s = scale
    face = art["FACE"]
    picture.put(shoulders(art, look["torso"], look["trim"], look.get("kind", "shirt"), look.get("width", 1.0),
                          look.get("collar")), x + face * s / 2 - 100 * s * 0.9, y + face * s * 0.78, s * 0.9)
    if look.get("back"):
        picture.put(art["hair_art"](look["hair"], look["hair_colour"], back=True), x, y, s)
    picture.put(art["head_art"](look["tone"]), x, y, s)
    if look.get("beard"):
        picture.put(art["beard_art"](look["beard"]), x, y, s)
    picture.put(art["eyes_art"]("closed" if look.get("closed", False) else "open", look.get("eyes", INK), look.get("glasses")), x, y, s)
    picture.put(art["nose_art"](look["tone"]), x, y, s)
    picture.put(art["mouth_art"](look.get("mouth", "smile")), x, y, s)
    picture.put(art["brows_art"](mix(look.get("hair_colour", INK), INK, 0.5),
                                  "angry" if look.get("angry", False) else "rest"), x, y, s)
    if look.get("hair"):
        picture.put(art["hair_art"](look["hair"], look["hair_colour"]), x, y, s)
    for extra in look.get("extras", ()):
        extra(picture, x, y, s)
    if look.get("hat"):
        picture.put(art["hat_art"](look["hat"], look["hat_colour"], look.get("band")), x, y, s)


# Extras drawn over a face: each takes the picture and the head's frame.

def goggles(colour):
    def draw(picture, x, y, s):
        svg = Svg(140, 140)
        svg.shape("rect", {"x": 22, "y": 60, "width": 96, "height": 10, "rx": 5}, "#3b2a1e", shading=False)
        for cx in (52, 88):
            svg.shape("circle", {"cx": cx, "cy": 66, "r": 16}, "#9aa7c7", shading=False)
            svg.flat("circle", {"cx": cx, "cy": 66, "r": 10}, colour, 0.9)
            svg.flat("circle", {"cx": cx - 4, "cy": 62, "r": 3}, "#ffffff")
        picture.put(svg, x, y, s)
    return draw


def shades(colour):
    def draw(picture, x, y, s):
        svg = Svg(140, 140)
        svg.shape("path", {"d": "M32 64 L108 64 L104 84 Q90 90 78 80 L62 80 Q50 90 36 84 Z"}, colour, shading=False)
        svg.flat("path", {"d": "M40 68 L56 68 L52 76 Z"}, "#ffffff", 0.7)
        picture.put(svg, x, y, s)
    return draw


def clown_face(picture, x, y, s):
    svg = Svg(140, 140)
    for cx in (52, 86):
        svg.flat("path", {"d": f"M{cx} 52 L{cx + 9} 74 L{cx} 96 L{cx - 9} 74 Z"}, "#5fd0ff", 0.85)
    svg.shape("circle", {"cx": 68, "cy": 90, "r": 11}, "#ef4f5f", shading=False)
    svg.flat("circle", {"cx": 64, "cy": 86, "r": 3}, "#ffffff")
    picture.put(svg, x, y, s)


def scar(picture, x, y, s):
    svg = Svg(140, 140)
    svg.line("M92 48 L104 92", 4, "#8a2f4a")
    for t in (0.3, 0.55, 0.8):
        yy = 48 + 44 * t
        xx = 92 + 12 * t
        svg.line(f"M{xx - 6} {yy} L{xx + 6} {yy - 2}", 3, "#8a2f4a")
    picture.put(svg, x, y, s)


def piercings(picture, x, y, s):
    svg = Svg(140, 140)
    for cx, cy in ((18, 84), (122, 84), (122, 74), (98, 52)):
        svg.shape("circle", {"cx": cx, "cy": cy, "r": 4}, "#dfe6f5", shading=False, stroke=2)
    svg.shape("circle", {"cx": 78, "cy": 104, "r": 3.5}, "#dfe6f5", shading=False, stroke=2)
    picture.put(svg, x, y, s)


def headset(picture, x, y, s):
    svg = Svg(140, 140)
    svg.line("M20 70 Q20 14 70 14 Q120 14 120 70", 6, "#3b3552")
    svg.shape("rect", {"x": 10, "y": 62, "width": 18, "height": 28, "rx": 8}, "#2fc4c4", shading=False)
    svg.line("M20 90 Q26 112 56 110", 4, "#3b3552")
    svg.shape("circle", {"cx": 58, "cy": 110, "r": 5}, "#ffcb3d", shading=False, stroke=3)
    picture.put(svg, x, y, s)


def cat(picture, x, y, s):
    """A ginger cat on the dealer's shoulder, looking out with him."""
    svg = Svg(140, 140)
    fur = "#ff9a3d"
    svg.shape("path", {"d": "M30 40 L36 6 L58 28 Z"}, fur, shading=False)
    svg.shape("path", {"d": "M110 40 L104 6 L82 28 Z"}, fur, shading=False)
    svg.shape("ellipse", {"cx": 70, "cy": 58, "rx": 46, "ry": 38}, fur)
    for cx in (52, 88):
        svg.shape("ellipse", {"cx": cx, "cy": 54, "rx": 9, "ry": 10}, "#d8f06a", shading=False, stroke=3)
        svg.flat("ellipse", {"cx": cx, "cy": 55, "rx": 3, "ry": 8}, INK)
    svg.flat("path", {"d": "M64 70 L76 70 L70 77 Z"}, "#ff8fa3")
    svg.line("M70 77 Q64 86 58 82 M70 77 Q76 86 82 82", 3)
    for d in ("M40 72 L12 68", "M40 78 L14 82", "M100 72 L128 68", "M100 78 L126 82"):
        svg.line(d, 2)
    for sx in (46, 62, 78):
        svg.flat("path", {"d": f"M{sx} 24 Q{sx + 6} 34 {sx + 12} 24"}, shade(fur), 0.7)
    picture.put(svg, x + 92 * s, y + 92 * s, s * 0.62)


def ghost(picture, x, y, s):
    """Only a hood and two glowing eyes show; the rest is a shimmer."""
    svg = Svg(140, 140)
    svg.raw('<ellipse cx="70" cy="76" rx="44" ry="46" fill="#dfe6f5" opacity="0.35"/>')
    for cx in (54, 86):
        svg.flat("ellipse", {"cx": cx, "cy": 76, "rx": 9, "ry": 6}, "#b8f03d")
        svg.flat("ellipse", {"cx": cx, "cy": 76, "rx": 4, "ry": 3}, "#ffffff")
    picture.put(svg, x, y, s)


def helm(colour, trim):
    def draw(picture, x, y, s):
        svg = Svg(140, 140)
        svg.shape("path", {"d": "M18 78 Q16 18 70 14 Q124 18 122 78 L104 78 L104 58 L36 58 L36 78 Z"}, colour)
        svg.shape("rect", {"x": 62, "y": 10, "width": 16, "height": 50, "rx": 6}, trim, shading=False)
        for cx in (26, 114):
            svg.shape("circle", {"cx": cx, "cy": 70, "r": 6}, trim, shading=False, stroke=3)
        picture.put(svg, x, y, s)
    return draw


# The characters: looks invented for their parts in the story.
def characters(boss_looks):
    def boss(name):
        _n, hat, hat_colour, hair, torso, trim, pants, tone, width, _legs, _head, _prop = boss_looks[name]
        return dict(hat=hat, hat_colour=hat_colour, band=trim, hair=hair, hair_colour=INK, torso=torso, trim=trim,
                    tone=tone, kind="coat", width=1.15, angry=True, mouth="grin")

    return {
        # The school's guide who speaks the tutorial: a senior student with a headset and a clipboard smile.
        "lisa": (dict(hair="ponytail", hair_colour="#d8642a", back=True, torso="#2fc4c4", trim="#ffffff",
                      tone="#ffd9b8", kind="vest", collar="#ffffff", extras=[headset]), "#ffcb3d"),
        # The dealer of offers: slicked hair, dark glasses, a violet jacket with a gold lapel.
        "dodge": (dict(hair="side", hair_colour="#3b2a1e", torso="#6a4fc4", trim="#ffcb3d", tone="#e8b48a",
                       kind="coat", mouth="grin", extras=[shades("#2b1d3a")]), "#35c6f4"),
        "dodgewithcat": (dict(hair="side", hair_colour="#3b2a1e", torso="#6a4fc4", trim="#ffcb3d", tone="#e8b48a",
                              kind="coat", mouth="grin", extras=[shades("#2b1d3a"), cat]), "#b8f03d"),
        # The bosses that fight as figures, drawn from their own looks.
        "smith": (dict(boss("Boss_1"), extras=[scar]), "#ef4f5f"),
        "croc": (boss("Boss_2"), "#ffe14d"),
        "pirate": (dict(boss("Boss_3"), beard=INK), "#3d6fb0"),
        # The later locations' bosses.
        "clown": (dict(hair="curls", hair_colour="#ff3d8b", torso="#ffcb3d", trim="#ef4f5f", tone="#fff4dc",
                       kind="stripes", mouth="grin", collar="#5fd0ff", extras=[clown_face]), "#8a5cf0"),
        "colossus": (dict(hair=None, torso="#6c7a96", trim="#ffb03d", tone="#c98a6a", kind="tank", width=1.35,
                          angry=True, extras=[helm("#9aa7c7", "#ffb03d")]), "#3b2a3a"),
        "madmax": (dict(hair="wild", hair_colour="#c06a2a", torso="#3b2a1e", trim="#ff7a2f", tone="#e8b48a",
                        kind="vest", angry=True, mouth="grin", extras=[goggles("#ff7a2f")]), "#7a8b6e"),
        "pierce": (dict(hair="tall", hair_colour="#dfe6f5", torso="#1e1a2a", trim="#d94fd0", tone="#ffd9b8",
                        kind="coat", angry=True, extras=[piercings]), "#d94fd0"),
        "invisible": (dict(hair=None, torso="#9aa7c7", trim="#dfe6f5", tone="#dfe6f5", kind="coat",
                           hat="hood", hat_colour="#6c7a96", closed=True, mouth="smile", extras=[ghost]),
                      "#2f3e8f"),
    }


# The boss of each campaign location, in the order the locations open.
LOCATION_BOSSES = ["smith", "croc", "pirate", "clown", "colossus", "madmax", "pierce"]
LOCATION_SKIES = ["#9fd8a0", "#ffe08a", "#8fc4ff", "#ffb0d0", "#c4b8e8", "#f0b070", "#b890f0"]

# The unit types' card backs: a colour and an emblem each.
TYPE_BACKS = {
    "bully": ("#ef4f5f", "fist"), "geek": ("#4a8df0", "bolt"), "nerd": ("#5cc94a", "book"),
    "bohema": ("#ffb03d", "note"), "muscles": ("#8a5cf0", "dumbbell"), "boss": ("#3b2a3a", "crown"),
    "miniboss": ("#8a1f3a", "star"),
}


def emblem(kind, colour):
    svg = Svg(100, 100)
    c = light(colour)
    if kind == "fist":
        svg.shape("rect", {"x": 22, "y": 30, "width": 56, "height": 44, "rx": 14}, c)
        for x in (30, 44, 58):
            svg.line(f"M{x + 6} 32 L{x + 6} 50", 3)
        svg.shape("rect", {"x": 14, "y": 44, "width": 22, "height": 16, "rx": 8}, c, shading=False)
    elif kind == "bolt":
        svg.shape("path", {"d": "M58 8 L24 56 L48 56 L40 92 L78 40 L54 40 Z"}, c)
    elif kind == "book":
        svg.shape("path", {"d": "M10 24 Q30 16 50 26 Q70 16 90 24 L90 80 Q70 72 50 82 Q30 72 10 80 Z"}, c)
        svg.line("M50 26 L50 82", 4)
    elif kind == "note":
        svg.shape("ellipse", {"cx": 34, "cy": 74, "rx": 16, "ry": 12}, c)
        svg.shape("rect", {"x": 44, "y": 14, "width": 8, "height": 62, "rx": 3}, c, shading=False)
        svg.shape("path", {"d": "M48 14 Q76 20 80 44 Q66 32 52 34 Z"}, c, shading=False)
    elif kind == "dumbbell":
        svg.shape("rect", {"x": 26, "y": 44, "width": 48, "height": 12, "rx": 5}, c, shading=False)
        for x in (10, 70):
            svg.shape("rect", {"x": x, "y": 26, "width": 20, "height": 48, "rx": 7}, c)
    elif kind == "crown":
        svg.shape("path", {"d": "M10 76 L14 28 L34 50 L50 18 L66 50 L86 28 L90 76 Z"}, "#ffcb3d")
        for cx in (30, 50, 70):
            svg.flat("circle", {"cx": cx, "cy": 66, "r": 5}, "#ef4f5f")
    elif kind == "star":
        svg.shape("path", {"d": "M50 8 L61 38 L92 38 L67 57 L76 88 L50 70 L24 88 L33 57 L8 38 L39 38 Z"},
                  "#ffcb3d")
    return svg


def type_back(colour, kind):
    w, h = 200, 260
    picture = Picture(w, h)
    picture.raw(f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="26" fill="{colour}"/>')
    # Soft diagonal bands, the shade towards violet at the foot.
    picture.raw(f'<clipPath id="card"><rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="26"/></clipPath>')
    bands = "".join(f'<rect x="{x}" y="-40" width="18" height="{h + 80}" fill="{light(colour)}" opacity="0.18" '
                    f'transform="rotate(24 {x} 0)"/>' for x in range(-60, w + 80, 46))
    picture.raw(f'<g clip-path="url(#card)">{bands}<ellipse cx="{w}" cy="{h + 30}" rx="{w * 0.9}" ry="{h * 0.42}" '
                f'fill="{shade(colour)}" opacity="0.8"/></g>')
    picture.raw(f'<rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="18" fill="none" '
                f'stroke="{light(colour)}" stroke-width="4" opacity="0.7"/>')
    picture.raw(f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="26" fill="none" stroke="{INK}" '
                f'stroke-width="6"/>')
    picture.put(emblem(kind, colour), w / 2 - 55, 24, 1.1)
    return picture


def boss_preview(name, look, sky, art):
    """A location's boss as the map shows it: a larger bust on a ground of the location's colour."""
    w, h = 320, 360
    picture = Picture(w, h)
    picture.raw(f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="30" fill="{sky}"/>')
    picture.raw(f'<ellipse cx="{w / 2}" cy="{h - 6}" rx="{w * 0.62}" ry="90" fill="{shade(sky)}" opacity="0.8"/>')
    picture.raw(f'<circle cx="{w * 0.78}" cy="70" r="34" fill="{light(sky)}" opacity="0.7"/>')
    bust(picture, look, art, x=w / 2 - 140 * 0.95, y=40, scale=1.9)
    picture.raw(f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="30" fill="none" stroke="{INK}" '
                f'stroke-width="6"/>')
    return picture


def write_all(art_dir, art, boss_looks, write):
    """Writes every portrait into the sheet's page; returns the sprite names."""
    folder = os.path.join(art_dir, PAGE)
    names = []
    looks = characters({look[0]: look for look in boss_looks})
    for name, (look, ring) in looks.items():
        picture = Picture(SIZE, SIZE)
        backdrop(picture, mix(ring, "#ffffff", 0.25), ring)
        # The bust is clipped to the badge, so the shoulders end at its rim.
        inner = Picture(SIZE, SIZE)
        bust(inner, look, art)
        picture.raw(f'<clipPath id="badge"><circle cx="{SIZE / 2}" cy="{SIZE / 2}" r="{SIZE / 2 - 8}"/></clipPath>')
        picture.raw('<g clip-path="url(#badge)">' + "".join(inner.layers) + "</g>")
        picture.raw(f'<circle cx="{SIZE / 2}" cy="{SIZE / 2}" r="{SIZE / 2 - 6}" fill="none" stroke="{ring}" '
                    f'stroke-width="8"/>')
        picture.raw(f'<circle cx="{SIZE / 2}" cy="{SIZE / 2}" r="{SIZE / 2 - 2}" fill="none" stroke="{INK}" '
                    f'stroke-width="4"/>')
        write(os.path.join(folder, f"{name}.svg"), picture.text())
        names.append(name)
    for location, (boss, sky) in enumerate(zip(LOCATION_BOSSES, LOCATION_SKIES)):
        name = f"boss_preview_{location}"
        write(os.path.join(folder, f"{name}.svg"), boss_preview(boss, looks[boss][0], sky, art).text())
        names.append(name)
    for type_word, (colour, kind) in TYPE_BACKS.items():
        name = f"{type_word}back"
        write(os.path.join(folder, f"{name}.svg"), type_back(colour, kind).text())
        names.append(name)
    return names
