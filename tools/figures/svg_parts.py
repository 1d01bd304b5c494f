"""Small drawing helpers for the cast: flat shapes with one plum outline, a violet-leaning shade and one highlight."""

INK = "#2b1d3a"
VIOLET = (0x6a, 0x4f, 0xc4)


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b) if isinstance(b, str) else b
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(colour):
    """The colour's shade: darker and mixed towards violet."""
    return mix(mix(colour, VIOLET, 0.35), "#2b1d3a", 0.18)


def light(colour):
    return mix(colour, "#ffffff", 0.45)


class Svg:
    """One picture: width and height in pixels, shapes added in order back to front."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.parts = []
        self._clip = 0
        self.box = None  # (x, y, w, h) of the canvas kept, when cropped
        self.zoom = 1.0  # drawn this many times its canvas size: heads and their parts grow with their rig

    def crop(self, x, y, w, h):
        """Keeps only a part of the canvas, so the atlas holds no empty margin."""
        self.box = (x, y, w, h)
        return self

    def shift(self):
        """Where the kept part's centre lies from the canvas centre, in figure units (x right, y up)."""
        if not self.box:
            return 0.0, 0.0
        x, y, w, h = self.box
        z = self.zoom
        return (x + w / 2 - self.width / 2) / 100.0 * z, -(y + h / 2 - self.height / 2) / 100.0 * z

    def raw(self, text):
        self.parts.append(text)
        return self

    def shape(self, tag, attrs, colour, outline=True, shading=True, stroke=4):
        """A shape in its base colour, its shade on the lower right, one highlight on the upper left, outlined."""
        a = " ".join(f'{k}="{v}"' for k, v in attrs.items())
        self._clip += 1
        cid = f"c{self._clip}"
        self.parts.append(f'<clipPath id="{cid}"><{tag} {a}/></clipPath>')
        self.parts.append(f'<{tag} {a} fill="{colour}"/>')
        if shading == "soft":
            # A face: the shade fades in from the lower edge instead of ending in a hard band.
            gid = f"g{self._clip}"
            self.parts.append(
                f'<radialGradient id="{gid}" cx="0.62" cy="0.78" r="0.62"><stop offset="0.35" '
                f'stop-color="{shade(colour)}" stop-opacity="0"/><stop offset="1" stop-color="{shade(colour)}" '
                f'stop-opacity="0.75"/></radialGradient>')
            self.parts.append(f'<{tag} {a} fill="url(#{gid})"/>')
            self.parts.append(
                f'<g clip-path="url(#{cid})"><ellipse cx="{self.width * 0.36:.1f}" cy="{self.height * 0.3:.1f}" '
                f'rx="{self.width * 0.12:.1f}" ry="{self.height * 0.07:.1f}" fill="{light(colour)}" '
                f'opacity="0.6"/></g>')
        elif shading:
            w, h = self.width, self.height
            self.parts.append(
                f'<g clip-path="url(#{cid})">'
                f'<ellipse cx="{w * 1.02:.1f}" cy="{h * 1.12:.1f}" rx="{w * 0.58:.1f}" ry="{h * 0.55:.1f}" '
                f'fill="{shade(colour)}"/>'
                f'<ellipse cx="{w * 0.28:.1f}" cy="{h * 0.22:.1f}" rx="{w * 0.14:.1f}" ry="{h * 0.08:.1f}" '
                f'fill="{light(colour)}" opacity="0.85"/></g>')
        if outline:
            self.parts.append(f'<{tag} {a} fill="none" stroke="{INK}" stroke-width="{stroke}" '
                              f'stroke-linejoin="round" stroke-linecap="round"/>')
        return self

    def last_clip(self):
        """The clip path of the shape added last, for details that must stay inside it."""
        return f"c{self._clip}"

    def flat(self, tag, attrs, colour, opacity=1.0):
        a = " ".join(f'{k}="{v}"' for k, v in attrs.items())
        self.parts.append(f'<{tag} {a} fill="{colour}" opacity="{opacity}"/>')
        return self

    def line(self, d, width=4, colour=INK):
        self.parts.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
                          f'stroke-linecap="round" stroke-linejoin="round"/>')
        return self

    def text(self):
        body = "\n  ".join(self.parts)
        x, y, w, h = self.box or (0, 0, self.width, self.height)
        size = f'width="{w}" height="{h}"' if self.zoom == 1.0 else \
            f'width="{round(w * self.zoom)}" height="{round(h * self.zoom)}"'
        return (f'<svg xmlns="http://www.w3.org/2000/svg" {size} '
                f'viewBox="{x} {y} {w} {h}">\n  {body}\n</svg>\n')


def capsule(length, thickness, colour, cuff=None):
    """A limb piece lying along x (the bone's direction), rounded at both ends."""
    pad = 3
    svg = Svg(length + 2 * pad + int(thickness * 0.2), thickness + 2 * pad)
    r = thickness / 2
    svg.shape("rect", {"x": pad, "y": pad, "width": svg.width - 2 * pad, "height": thickness, "rx": r}, colour)
    if cuff:
        svg.shape("rect", {"x": svg.width - pad - thickness * 0.55, "y": pad, "width": thickness * 0.55,
                           "height": thickness, "rx": r * 0.6}, cuff, shading=False)
    return svg
