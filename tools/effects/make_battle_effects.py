#!/usr/bin/env python3
"""Writes the fight's particle effects into assets/effects/battle and their pictures into assets/art/effects/battle.

Every effect is one <Emitter> with its <Layer>s (see src/engine/particles/emitter_settings.h): the ultimates
(`ult_<class>`), the normal and strong attacks (`attack_<class>`, `strong_<type>`), the weapons, and the small
effects round a fighter (hits, flashes, heal, stun, shields, status effects, dust, the death puff). The battle's
views play them by these names.

Measures are world units of the fight: a fighter stands about 2 units tall with its feet at its node, +x points at
the enemy (the views turn the effect round for the other side), and every effect follows its node's scale, so a
view may grow or shrink one to fit. An effect starts when its object is switched on.

The pictures are white where a colour over life tints them, and drawn in their own colours with the ink outline
where they are things (arrows, coins, beakers).

Run it again after changing a table: python3 tools/effects/make_battle_effects.py [--out DIR] (DIR in place of assets/)
"""

import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INK = "#2b1d3a"


# --- Pictures -------------------------------------------------------------------------------------------------

def svg(w, h, body, defs=""):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
    if defs:
        head += f"  <defs>{defs}</defs>\n"
    return head + "".join(f"  {part}\n" for part in body) + "</svg>\n"


def radial(name, stops):
    inner = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{name}">{inner}</radialGradient>'


def linear(name, stops, x2=0, y2=1):
    inner = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="{x2}" y2="{y2}">{inner}</linearGradient>'


def star_points(cx, cy, outer, inner, points, turn=-90):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        out.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(out)


def gear_path(cx, cy, outer, inner, teeth):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4))
        r = outer if (i % 4) in (1, 2) else inner
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def pictures():
    p = {}
    p["fx_glow"] = svg(128, 128, ['<circle cx="64" cy="64" r="63" fill="url(#g)"/>'],
                       radial("g", [(0, "#ffffff", 1), (0.25, "#ffffff", 0.8), (0.6, "#ffffff", 0.25),
                                    (1, "#ffffff", 0)]))
    p["fx_orb"] = svg(96, 96, ['<circle cx="48" cy="48" r="47" fill="url(#g)"/>'],
                      radial("g", [(0, "#ffffff", 1), (0.45, "#ffffff", 1), (0.6, "#ffffff", 0.55),
                                   (1, "#ffffff", 0)]))
    p["fx_flash"] = svg(128, 128, [
        '<circle cx="64" cy="64" r="60" fill="url(#g)"/>',
        f'<polygon points="{star_points(64, 64, 62, 14, 8, -90)}" fill="#ffffff" opacity="0.9"/>',
        f'<polygon points="{star_points(64, 64, 40, 16, 4, -45)}" fill="#ffffff"/>'],
        radial("g", [(0, "#ffffff", 0.9), (0.5, "#ffffff", 0.35), (1, "#ffffff", 0)]))
    p["fx_streak"] = svg(128, 32, ['<ellipse cx="64" cy="16" rx="63" ry="10" fill="url(#g)"/>',
                                   '<ellipse cx="80" cy="16" rx="44" ry="5" fill="#ffffff"/>'],
                         linear("g", [(0, "#ffffff", 0), (0.6, "#ffffff", 0.7), (1, "#ffffff", 1)], 1, 0))
    p["fx_ring"] = svg(256, 256, ['<circle cx="128" cy="128" r="112" fill="none" stroke="#ffffff" '
                                  'stroke-width="16"/>',
                                  '<circle cx="128" cy="128" r="98" fill="none" stroke="#ffffff" stroke-width="6" '
                                  'opacity="0.45"/>'])
    p["fx_shock"] = svg(256, 256, ['<circle cx="128" cy="128" r="127" fill="url(#g)"/>'],
                        radial("g", [(0, "#ffffff", 0), (0.55, "#ffffff", 0.05), (0.82, "#ffffff", 0.9),
                                     (0.9, "#ffffff", 0.6), (1, "#ffffff", 0)]))
    p["fx_puff"] = svg(128, 128, [
        '<circle cx="64" cy="70" r="46" fill="url(#g)"/>', '<circle cx="42" cy="58" r="30" fill="url(#g)"/>',
        '<circle cx="86" cy="56" r="32" fill="url(#g)"/>', '<circle cx="64" cy="40" r="30" fill="url(#g)"/>'],
        radial("g", [(0, "#ffffff", 0.95), (0.7, "#f4f0f8", 0.7), (1, "#e8e0f0", 0)]))
    p["fx_star"] = svg(96, 96, [
        f'<polygon points="{star_points(48, 50, 44, 19, 5)}" fill="#f0ae2c" stroke="{INK}" stroke-width="6" '
        'stroke-linejoin="round"/>',
        f'<polygon points="{star_points(48, 46, 36, 15, 5)}" fill="#ffe07a"/>',
        '<ellipse cx="40" cy="34" rx="7" ry="5" fill="#ffffff" opacity="0.8"/>'])
    p["fx_bubble"] = svg(256, 256, [
        '<circle cx="128" cy="128" r="122" fill="url(#g)"/>',
        '<circle cx="128" cy="128" r="120" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.8"/>',
        '<path d="M58 86 A84 84 0 0 1 118 46" fill="none" stroke="#ffffff" stroke-width="12" '
        'stroke-linecap="round" opacity="0.9"/>',
        '<circle cx="184" cy="182" r="9" fill="#ffffff" opacity="0.7"/>'],
        radial("g", [(0, "#ffffff", 0.06), (0.7, "#ffffff", 0.16), (0.92, "#ffffff", 0.5), (1, "#ffffff", 0.8)]))
    p["fx_soap"] = svg(64, 64, [
        '<circle cx="32" cy="32" r="28" fill="#ffffff" fill-opacity="0.25" stroke="#ffffff" stroke-width="4"/>',
        '<path d="M16 26 A17 17 0 0 1 28 14" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>'])
    p["fx_drop"] = svg(64, 80, [
        f'<path d="M32 6 C44 26 56 38 56 52 A24 24 0 0 1 8 52 C8 38 20 26 32 6 Z" fill="#ffffff" stroke="{INK}" '
        'stroke-width="5" stroke-linejoin="round"/>',
        '<ellipse cx="24" cy="50" rx="6" ry="9" fill="#ffffff" opacity="0.9"/>',
        '<path d="M40 64 A14 14 0 0 0 48 50" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="6" '
        'stroke-linecap="round"/>'])
    p["fx_flame"] = svg(128, 160, [
        '<path d="M64 4 C78 40 112 62 112 104 A48 48 0 0 1 16 104 C16 72 40 58 44 30 C54 46 58 52 64 4 Z" '
        'fill="url(#o)"/>',
        '<path d="M64 60 C72 82 92 94 92 116 A28 28 0 0 1 36 116 C36 98 50 90 52 74 C58 84 60 86 64 60 Z" '
        'fill="url(#i)"/>'],
        linear("o", [(0, "#ff7a1a", 0.0), (0.25, "#ff7a1a", 0.9), (0.7, "#ffb03d", 1), (1, "#ffcb3d", 1)]) +
        linear("i", [(0, "#ffe07a", 0.9), (1, "#ffffff", 1)]))
    p["fx_bolt"] = svg(64, 192, [
        '<polygon points="40,2 14,84 30,84 10,190 54,70 36,70 56,2" fill="url(#g)" stroke="#ffffff" '
        'stroke-width="3" stroke-linejoin="round"/>',
        '<polygon points="42,10 22,78 36,78 22,160 46,78 32,78 50,10" fill="#ffffff"/>'],
        linear("g", [(0, "#ffffff", 0.85), (1, "#ffffff", 0.5)]))
    p["fx_beam"] = svg(256, 64, ['<rect x="0" y="2" width="256" height="60" rx="30" fill="url(#g)"/>',
                                 '<rect x="0" y="22" width="256" height="20" rx="10" fill="#ffffff"/>'],
                       linear("g", [(0, "#ffffff", 0), (0.3, "#ffffff", 0.55), (0.5, "#ffffff", 0.9),
                                    (0.7, "#ffffff", 0.55), (1, "#ffffff", 0)]))
    # A beam's body for a line drawn between two points: soft across, even along, so its ends are the line's own.
    p["fx_glowline"] = svg(32, 64, ['<rect x="0" y="0" width="32" height="64" fill="url(#g)"/>'],
                           linear("g", [(0, "#ffffff", 0), (0.3, "#ffffff", 0.45), (0.5, "#ffffff", 1),
                                        (0.7, "#ffffff", 0.45), (1, "#ffffff", 0)]))
    p["fx_arrow"] = svg(192, 48, [
        f'<path d="M8 14 L40 14 L52 24 L40 34 L8 34 L18 24 Z" fill="#ef4f5f" stroke="{INK}" stroke-width="4" '
        'stroke-linejoin="round"/>',
        f'<rect x="30" y="20" width="124" height="8" rx="3" fill="#b9824a" stroke="{INK}" stroke-width="4"/>',
        f'<path d="M148 8 L186 24 L148 40 L156 24 Z" fill="#d8dce8" stroke="{INK}" stroke-width="4" '
        'stroke-linejoin="round"/>',
        '<path d="M154 14 L176 24" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'])
    p["fx_leaf"] = svg(96, 96, [
        f'<path d="M10 86 C10 40 40 10 88 8 C86 56 56 86 10 86 Z" fill="#5cc94a" stroke="{INK}" stroke-width="5" '
        'stroke-linejoin="round"/>',
        '<path d="M20 76 C40 56 58 38 78 18" stroke="#3e9e36" stroke-width="5" fill="none" stroke-linecap="round"/>',
        '<path d="M30 40 C40 30 52 22 66 18" stroke="#a8ec8a" stroke-width="5" fill="none" stroke-linecap="round"/>'])
    p["fx_petal"] = svg(64, 64, [
        f'<path d="M32 4 C52 14 58 40 32 60 C6 40 12 14 32 4 Z" fill="#ff9ec8" stroke="{INK}" stroke-width="4" '
        'stroke-linejoin="round"/>',
        '<path d="M32 14 C40 22 42 34 34 46" stroke="#ffd6e8" stroke-width="4" fill="none" stroke-linecap="round"/>'])
    vine = []
    for i in range(3):
        a = i * 120
        vine.append(f'<g transform="rotate({a} 128 128)">'
                    f'<path d="M128 128 C128 60 200 50 210 100 C218 140 176 150 168 124" fill="none" stroke="{INK}" '
                    'stroke-width="20" stroke-linecap="round"/>'
                    '<path d="M128 128 C128 60 200 50 210 100 C218 140 176 150 168 124" fill="none" '
                    'stroke="#3e9e36" stroke-width="11" stroke-linecap="round"/>'
                    f'<path d="M170 62 C180 40 204 38 212 46 C204 62 186 70 170 62 Z" fill="#5cc94a" stroke="{INK}" '
                    'stroke-width="5" stroke-linejoin="round"/></g>')
    vine.append(f'<circle cx="128" cy="128" r="16" fill="#ff9ec8" stroke="{INK}" stroke-width="5"/>')
    vine.append('<circle cx="124" cy="124" r="6" fill="#ffffff"/>')
    p["fx_vine"] = svg(256, 256, vine)
    p["fx_coin"] = svg(96, 96, [
        f'<circle cx="48" cy="48" r="42" fill="#e09a2a" stroke="{INK}" stroke-width="6"/>',
        '<circle cx="48" cy="44" r="36" fill="#ffcb3d"/>',
        f'<polygon points="{star_points(48, 45, 22, 9, 5)}" fill="#f0ae2c"/>',
        '<ellipse cx="34" cy="28" rx="9" ry="5" fill="#ffffff" opacity="0.7"/>'])
    clover = []
    for a in (0, 90, 180, 270):
        clover.append(f'<g transform="rotate({a} 48 48)"><path d="M48 46 C30 40 26 14 40 10 C46 8 48 16 48 16 '
                      f'C48 16 50 8 56 10 C70 14 66 40 48 46 Z" fill="#5cc94a" stroke="{INK}" stroke-width="5" '
                      'stroke-linejoin="round"/></g>')
    clover.append('<circle cx="48" cy="48" r="7" fill="#3e9e36"/>')
    clover.append('<ellipse cx="40" cy="22" rx="5" ry="3" fill="#c8f5b0"/>')
    p["fx_clover"] = svg(96, 96, clover)
    p["fx_pixel"] = svg(32, 32, ['<rect x="1" y="1" width="30" height="30" fill="#ffffff"/>',
                                 '<rect x="1" y="24" width="30" height="7" fill="#000000" opacity="0.18"/>'])
    p["fx_scanline"] = svg(256, 32, ['<rect x="0" y="8" width="96" height="16" fill="#ffffff"/>',
                                     '<rect x="108" y="8" width="40" height="16" fill="#ffffff" opacity="0.7"/>',
                                     '<rect x="160" y="8" width="96" height="16" fill="#ffffff"/>',
                                     '<rect x="40" y="0" width="24" height="8" fill="#ffffff" opacity="0.5"/>'])
    arms = []
    for i in range(4):
        arms.append(f'<path transform="rotate({i * 90} 128 128)" d="M128 128 C150 96 200 96 222 132 '
                    'C196 112 160 116 140 140 Z" fill="#5cf0a0" opacity="0.85"/>')
    p["fx_portal"] = svg(256, 256, [
        '<circle cx="128" cy="128" r="124" fill="url(#g)"/>',
        '<circle cx="128" cy="128" r="104" fill="none" stroke="#b8ff6a" stroke-width="14"/>',
        f'<circle cx="128" cy="128" r="112" fill="none" stroke="{INK}" stroke-width="6" opacity="0.8"/>',
        *arms,
        '<circle cx="128" cy="128" r="30" fill="#eaffd0"/>'],
        radial("g", [(0, "#eaffd0", 1), (0.35, "#4ee08a", 1), (0.8, "#1f9e6a", 1), (1, "#1f9e6a", 0)]))
    p["fx_wind"] = svg(256, 96, [
        '<path d="M6 70 C70 20 170 12 250 40 C180 26 96 34 20 78 Z" fill="#ffffff" opacity="0.95"/>',
        '<path d="M60 84 C120 60 180 56 236 66 C180 66 124 72 70 90 Z" fill="#ffffff" opacity="0.6"/>'])
    p["fx_beaker"] = svg(96, 128, [
        f'<path d="M36 8 L60 8 L60 44 L88 106 A12 12 0 0 1 78 122 L18 122 A12 12 0 0 1 8 106 L36 44 Z" '
        f'fill="#e8f4ff" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>',
        '<path d="M26 78 L70 78 L84 108 A8 8 0 0 1 76 116 L20 116 A8 8 0 0 1 12 108 Z" fill="#8be84a"/>',
        '<circle cx="40" cy="96" r="6" fill="#d8ffb0"/><circle cx="58" cy="104" r="4" fill="#d8ffb0"/>',
        f'<rect x="30" y="4" width="36" height="10" rx="4" fill="#b98cff" stroke="{INK}" stroke-width="5"/>',
        '<path d="M42 50 L30 76" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'])
    p["fx_rock"] = svg(64, 64, [
        f'<path d="M10 40 L18 14 L42 6 L58 24 L54 50 L28 58 Z" fill="#9a8070" stroke="{INK}" stroke-width="5" '
        'stroke-linejoin="round"/>',
        '<path d="M20 18 L40 12 L50 24 L24 30 Z" fill="#c0a898"/>'])
    p["fx_roar"] = svg(128, 256, [
        '<path d="M20 8 C110 60 110 196 20 248 C70 190 70 66 20 8 Z" fill="url(#g)"/>'],
        linear("g", [(0, "#ffffff", 0), (0.3, "#ffffff", 0.9), (0.7, "#ffffff", 0.9), (1, "#ffffff", 0)]))
    p["fx_bill"] = svg(96, 48, [
        f'<rect x="4" y="4" width="88" height="40" rx="6" fill="#6fcf6a" stroke="{INK}" stroke-width="5"/>',
        '<rect x="12" y="11" width="72" height="26" rx="4" fill="none" stroke="#3e9e36" stroke-width="3"/>',
        f'<circle cx="48" cy="24" r="10" fill="#c8f5b0" stroke="#3e9e36" stroke-width="3"/>',
        '<rect x="44" y="17" width="8" height="14" rx="2" fill="#3e9e36"/>'])
    p["fx_fist"] = svg(160, 128, [
        f'<rect x="6" y="40" width="46" height="48" rx="10" fill="#4a8df0" stroke="{INK}" stroke-width="6"/>',
        '<rect x="10" y="48" width="38" height="8" rx="4" fill="#9fd0ff"/>',
        f'<rect x="44" y="18" width="86" height="92" rx="26" fill="#b8c4d8" stroke="{INK}" stroke-width="6"/>',
        f'<path d="M126 34 L126 94" stroke="{INK}" stroke-width="5"/>',
        f'<path d="M100 22 L100 106 M76 20 L76 108" stroke="{INK}" stroke-width="4" opacity="0.6"/>',
        f'<rect x="40" y="70" width="44" height="30" rx="12" fill="#98a6bc" stroke="{INK}" stroke-width="5"/>',
        '<ellipse cx="86" cy="34" rx="22" ry="7" fill="#ffffff" opacity="0.7"/>',
        '<circle cx="26" cy="74" r="6" fill="#35c6f4"/>'])
    p["fx_gear"] = svg(96, 96, [
        f'<path d="{gear_path(48, 48, 44, 34, 8)}" fill="#b8c4d8" stroke="{INK}" stroke-width="5" '
        'stroke-linejoin="round"/>',
        f'<circle cx="48" cy="48" r="13" fill="#4a8df0" stroke="{INK}" stroke-width="5"/>'])
    p["fx_slash"] = svg(256, 128, [
        '<path d="M8 112 C60 20 196 10 250 60 C190 40 90 46 8 112 Z" fill="url(#g)"/>',
        '<path d="M40 96 C90 40 180 30 236 56 C180 46 110 54 40 96 Z" fill="#ffffff"/>'],
        linear("g", [(0, "#ffffff", 0.1), (0.6, "#ffffff", 0.7), (1, "#ffffff", 1)], 1, 0))
    p["fx_claw"] = svg(128, 128, [
        *[f'<path d="M{16 + i * 30} 118 C{30 + i * 30} 80 {60 + i * 30} 30 {96 + i * 24} 6 C{70 + i * 28} 44 '
          f'{44 + i * 30} 84 {26 + i * 30} 120 Z" fill="#ffffff"/>' for i in range(3)]])
    p["fx_bullet"] = svg(64, 24, [
        f'<path d="M4 4 L36 4 C52 4 60 10 60 12 C60 14 52 20 36 20 L4 20 Z" fill="#ffcb3d" stroke="{INK}" '
        'stroke-width="4" stroke-linejoin="round"/>',
        f'<rect x="4" y="4" width="18" height="16" fill="#e09a2a" stroke="{INK}" stroke-width="4"/>',
        '<path d="M26 8 L46 8" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'])
    p["fx_plus"] = svg(64, 64, [
        f'<path d="M24 6 H40 V24 H58 V40 H40 V58 H24 V40 H6 V24 H24 Z" fill="#5cc94a" stroke="{INK}" '
        'stroke-width="5" stroke-linejoin="round"/>',
        '<path d="M28 12 H36 V28" stroke="#c8f5b0" stroke-width="5" fill="none" stroke-linecap="round"/>'])
    p["fx_note"] = svg(80, 96, [
        f'<path d="M34 12 L70 4 L70 20 L42 28 L42 70" fill="none" stroke="{INK}" stroke-width="14" '
        'stroke-linejoin="round" stroke-linecap="round"/>',
        '<path d="M34 12 L70 4 L70 20 L42 28 L42 70" fill="none" stroke="#ff6ab8" stroke-width="6" '
        'stroke-linejoin="round" stroke-linecap="round"/>',
        f'<ellipse cx="28" cy="74" rx="18" ry="14" fill="#ff6ab8" stroke="{INK}" stroke-width="5"/>',
        '<ellipse cx="22" cy="70" rx="6" ry="4" fill="#ffd6e8"/>'])
    p["fx_bulb"] = svg(128, 160, [
        '<circle cx="64" cy="60" r="58" fill="url(#g)"/>',
        f'<path d="M64 14 A40 40 0 0 1 90 84 L84 104 L44 104 L38 84 A40 40 0 0 1 64 14 Z" fill="#ffe07a" '
        f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>',
        '<path d="M50 86 L56 62 L64 74 L72 62 L78 86" fill="none" stroke="#f0ae2c" stroke-width="5" '
        'stroke-linejoin="round"/>',
        f'<rect x="44" y="104" width="40" height="30" rx="6" fill="#b8c4d8" stroke="{INK}" stroke-width="6"/>',
        f'<path d="M46 116 H82 M50 126 H78" stroke="{INK}" stroke-width="4"/>',
        '<ellipse cx="50" cy="38" rx="9" ry="14" fill="#ffffff" opacity="0.85"/>'],
        radial("g", [(0, "#fff6c0", 1), (0.6, "#ffe07a", 0.5), (1, "#ffe07a", 0)]))
    p["fx_atom"] = svg(128, 128, [
        *[f'<ellipse cx="64" cy="64" rx="56" ry="20" transform="rotate({a} 64 64)" fill="none" stroke="#ffffff" '
          'stroke-width="7"/>' for a in (0, 60, 120)],
        '<circle cx="64" cy="64" r="14" fill="#ffffff"/>'])
    p["fx_pow"] = svg(256, 256, [
        f'<polygon points="{star_points(128, 128, 124, 74, 12, -80)}" fill="#ef4f5f" stroke="{INK}" '
        'stroke-width="8" stroke-linejoin="round"/>',
        f'<polygon points="{star_points(128, 128, 92, 58, 12, -65)}" fill="#ffcb3d"/>',
        f'<polygon points="{star_points(128, 128, 54, 32, 8, -90)}" fill="#ffffff"/>'])
    p["fx_dumbbell"] = svg(160, 64, [
        f'<rect x="30" y="26" width="100" height="12" rx="4" fill="#b8c4d8" stroke="{INK}" stroke-width="5"/>',
        *[f'<rect x="{x}" y="6" width="22" height="52" rx="6" fill="#ef4f5f" stroke="{INK}" stroke-width="5"/>'
          for x in (8, 130)],
        *[f'<rect x="{x}" y="14" width="12" height="36" rx="4" fill="#c8354a" stroke="{INK}" stroke-width="4"/>'
          for x in (28, 120)]])
    p["fx_plane"] = svg(96, 64, [
        f'<path d="M4 30 L92 8 L40 40 Z" fill="#ffffff" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>',
        f'<path d="M40 40 L92 8 L50 58 Z" fill="#d8dce8" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'])
    return p


# --- Effects --------------------------------------------------------------------------------------------------

def rng(value):
    if isinstance(value, (tuple, list)):
        return " ".join(fmt(v) for v in value)
    return fmt(value)


def fmt(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, float):
        text = f"{v:.3f}".rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(v)


ORDER = ["duration", "loop", "delay", "rate", "maxParticles", "lifetime", "speed", "drag", "gravity", "size",
         "aspect", "align", "rotation", "spin", "color", "shape", "radius", "angle", "direction", "offset", "local",
         "orbit", "squash", "blend", "sprite"]


def layer(sprite, duration=1.0, bursts=(), size_curve=None, colors=None, **keys):
    return {"sprite": sprite, "duration": duration, "bursts": list(bursts), "curve": size_curve,
            "colors": colors, **keys}


def capacity(desc):
    life = desc.get("lifetime", 1.0)
    longest = max(life) if isinstance(life, (tuple, list)) else life
    rate = desc.get("rate", 0)
    duration = desc["duration"]
    steady = rate * (min(longest, duration) if not desc.get("loop") else longest)
    return int(math.ceil(sum(c for _, c in desc["bursts"]) + steady * 1.15)) + 2


def layer_xml(desc, tag, extra="", indent=""):
    keys = dict(desc)
    keys.setdefault("rate", 0)
    keys.setdefault("loop", False)  # the engine loops unless told
    keys["maxParticles"] = capacity(desc)
    attrs = []
    for name in ORDER:
        if name in keys and keys[name] is not None:
            attrs.append(f'{name}="{rng(keys[name])}"')
    attrs.append(extra)
    lines = [f"{indent}<{tag} " + " ".join(a for a in attrs if a) + ">"]
    for t, count in desc["bursts"]:
        lines.append(f'{indent}  <Burst t="{fmt(float(t))}" count="{count}"/>')
    if desc["curve"]:
        lines.append(f'{indent}  <SizeOverLife curve="{desc["curve"]}"/>')
    if desc["colors"]:
        keys_xml = "".join(f'<Key t="{fmt(float(t))}" color="{c}"/>' for t, c in desc["colors"])
        lines.append(f"{indent}  <ColorOverLife>{keys_xml}</ColorOverLife>")
    return lines


def effect(comment, layers):
    root, rest = layers[0], layers[1:]
    lines = [f"<!-- {comment} Written by tools/effects/make_battle_effects.py. -->"]
    head = layer_xml(root, "Emitter", 'playOnAwake="true" followScale="true"')
    lines += head
    for desc in rest:
        lines += layer_xml(desc, "Layer", "", "  ")
        lines.append("  </Layer>")
    lines.append("</Emitter>")
    return "\n".join(lines) + "\n"


def fade(*stops):
    """Colour keys spread evenly over the life, the last fully clear."""
    n = len(stops)
    return [(i / (n - 1) if n > 1 else 0, c) for i, c in enumerate(stops)]


POP = "0 0; 0.15 1; 1 1"          # grows in fast, then holds
POP_OUT = "0 0; 0.2 1.1; 0.7 1; 1 0"  # grows in fast, shrinks away at the end
GROW = "0 0.3; 1 1.4"
SHRINK = "0 1; 1 0"


def sparks(color_hot, color_cool, count=16, speed=(4, 8), t=0.0, size=(0.1, 0.2), gravity=(0, -6), **more):
    return layer("fx_streak", bursts=[(t, count)], lifetime=(0.25, 0.5), speed=speed, drag=3, gravity=gravity,
                 size=size, aspect=4, align=True, shape="Circle", radius=0.1, blend="Additive", size_curve=SHRINK,
                 colors=[(0, "#FFFFFF"), (0.3, color_hot), (1, color_cool)], **more)


def flash(color, size=1.4, t=0.0, life=0.18, **more):
    return layer("fx_flash", bursts=[(t, 1)], lifetime=life, speed=0, size=size, rotation=(0, 45),
                 blend="Additive", size_curve="0 0.4; 0.3 1; 1 0.8",
                 colors=[(0, "#FFFFFF"), (0.4, color), (1, color[:7] + "00")], **more)


def glow(color, size, life, t=0.0, curve="0 0.2; 0.25 1; 1 1.1", **more):
    return layer("fx_glow", bursts=[(t, 1)], lifetime=life, speed=0, size=size, blend="Additive",
                 size_curve=curve, colors=[(0, color[:7] + "00"), (0.2, color), (0.7, color), (1, color[:7] + "00")],
                 **more)


def ring(color, size, life, t=0.0, sprite="fx_ring", **more):
    return layer(sprite, bursts=[(t, 1)], lifetime=life, speed=0, size=size, blend="Additive",
                 size_curve="0 0.1; 1 1", colors=[(0, "#FFFFFF"), (0.3, color), (1, color[:7] + "00")], **more)


def stars(count, t=0.0, speed=(2, 4), size=(0.2, 0.35), **more):
    return layer("fx_star", bursts=[(t, count)], lifetime=(0.5, 0.8), speed=speed, drag=2.5, gravity=(0, -3),
                 size=size, rotation=(0, 360), spin=(-360, 360), shape="Circle", radius=0.2, size_curve=POP_OUT,
                 **more)


def puff(color, count, t=0.0, size=(0.5, 0.9), speed=(0.6, 1.4), life=(0.5, 0.9), **more):
    keys = dict(lifetime=life, speed=speed, drag=2, size=size, rotation=(0, 360), spin=(-60, 60), shape="Circle",
                radius=0.3)
    keys.update(more)
    return layer("fx_puff", bursts=[(t, count)], size_curve="0 0.4; 0.3 1; 1 1.2",
                 colors=[(0, color), (0.6, color), (1, color[:7] + "00")], **keys)


def beam(length, width, life, outer, inner, core, spot):
    """A line from the node along +x, in the node's space so it turns with it: a coloured glow round a hot core,
    and a glowing spot where it leaves the eye or the visor."""
    keys = dict(bursts=[(0, 1)], duration=life, lifetime=life, speed=0, local=True, blend="Additive")
    thin = width * 0.36
    return [
        layer("fx_beam", size=width, aspect=length / width, offset=(length / 2, 0),
              size_curve="0 0; 0.1 1.2; 0.25 1; 0.9 1; 1 0", colors=[(0, outer), (0.5, inner), (1, outer)], **keys),
        layer("fx_beam", size=thin, aspect=length / thin, offset=(length / 2, 0), size_curve="0 0; 0.1 1; 0.9 1; 1 0",
              colors=[(0, core), (1, "#FFFFFF")], **keys),
        layer("fx_glow", size=spot, size_curve="0 0; 0.1 1.2; 0.9 1; 1 0",
              colors=[(0, "#FFFFFF"), (0.5, inner), (1, outer + "00")], **keys),
    ]


def ultimates():
    e = {}
    e["ult_archer"] = effect(
        "Arrows rain on the enemies from high on the left, a golden glint at the volley and dust where they land.", [
            layer("fx_arrow", duration=1.3, rate=34, lifetime=0.5, speed=(15, 17), size=(0.42, 0.5), aspect=4,
                  align=True, shape="Cone", radius=3.2, angle=4, direction=-160, offset=(-2.7, 7.5),
                  colors=[(0, "#FFFFFF"), (0.85, "#FFFFFF"), (1, "#FFFFFF00")]),
            layer("fx_streak", duration=1.3, rate=34, lifetime=0.3, speed=(15, 17), size=(0.2, 0.26), aspect=8,
                  align=True, shape="Cone", radius=3.2, angle=4, direction=-160, offset=(-2.7, 7.5),
                  blend="Additive", colors=[(0, "#FFE07A00"), (0.5, "#FFE07AA0"), (1, "#FFB03D00")]),
            layer("fx_puff", duration=1.3, delay=0.4, rate=26, lifetime=(0.4, 0.7), speed=(0.5, 1.5), drag=2,
                  size=(0.4, 0.8), rotation=(0, 360), shape="Cone", radius=3.4, angle=60, offset=(0.3, 0.1),
                  size_curve="0 0.4; 0.3 1; 1 1.2", colors=[(0, "#E8D8C0D0"), (1, "#C8B49800")]),
            glow("#FFCB3D", 6.0, 1.6, curve="0 0.6; 0.3 1; 1 1", offset=(0, 2)),
            stars(12, t=0.45, speed=(3, 6), size=(0.35, 0.5), offset=(0, 0.4)),
        ])
    e["ult_torch"] = effect(
        "A pillar of fire round the fighter, taller than two of them, with embers flying up: it burns while it "
        "lasts.", [
            head("fx_glow", size=5.0, offset=(0, 2.0),
                  blend="Additive", size_curve="0 0.9; 0.5 1.1; 1 0.9",
                  colors=[(0, "#FF7A1AA0"), (0.5, "#FFB03DD0"), (1, "#FF7A1AA0")]),
            layer("fx_flame", loop=True, rate=46, lifetime=(0.6, 0.9), speed=(4.5, 6.5), size=(1.1, 1.6),
                  rotation=(-12, 12), shape="Cone", radius=0.9, angle=6, local=True,
                  size_curve="0 0.6; 0.3 1; 0.7 0.8; 1 0.2",
                  colors=[(0, "#FFFFFF"), (0.3, "#FFE8B0"), (0.65, "#FF9A5A"), (1, "#C8354A00")]),
            layer("fx_flame", loop=True, rate=24, lifetime=(0.4, 0.6), speed=(2, 3), size=(0.8, 1.2),
                  rotation=(-8, 8), shape="Cone", radius=1.1, angle=10, local=True, offset=(0, 0.1),
                  blend="Additive", size_curve="0 0.5; 0.3 1; 1 0.1",
                  colors=[(0, "#FFF1A8"), (0.5, "#FF9A2A"), (1, "#EF4F5F00")]),
            layer("fx_flame", loop=True, rate=18, lifetime=(0.5, 0.7), speed=(7, 9), size=(1.6, 2.2), aspect=0.6,
                  rotation=(-6, 6), shape="Cone", radius=0.5, angle=3, offset=(0, 0.6), local=True,
                  blend="Additive", size_curve="0 0.5; 0.3 1; 1 0.3",
                  colors=[(0, "#FFF1A8C0"), (0.5, "#FFB03D90"), (1, "#EF4F5F00")]),
            layer("fx_orb", loop=True, rate=30, lifetime=(0.8, 1.3), speed=(4, 7), size=(0.12, 0.22),
                  shape="Cone", radius=1.0, angle=20, local=True, blend="Additive", size_curve=SHRINK,
                  colors=[(0, "#FFF1A8"), (0.5, "#FFB03D"), (1, "#FF4A1A00")]),
        ])
    e["ult_static"] = effect(
        "Lightning strikes the enemy again and again out of the sky: white-blue bolts, a crackle of sparks and a "
        "ring of charge on the ground.", [
            layer("fx_bolt", duration=1.2, bursts=[(0, 2), (0.18, 2), (0.4, 3), (0.62, 2), (0.9, 3)],
                  lifetime=(0.09, 0.16), speed=0, size=(4.2, 5.0), aspect=0.33, rotation=(-10, 10), shape="Cone",
                  radius=0.5, angle=0, offset=(0, 2.4), blend="Additive",
                  colors=[(0, "#FFFFFF"), (0.5, "#9FE8FF"), (1, "#6A8DFF80")]),
            layer("fx_glow", duration=1.2, bursts=[(0, 1), (0.18, 1), (0.4, 1), (0.62, 1), (0.9, 1)],
                  lifetime=0.25, speed=0, size=(3.0, 3.6), offset=(0, 1.2), blend="Additive", size_curve=SHRINK,
                  colors=[(0, "#FFFFFF"), (0.3, "#5AD8FF"), (1, "#4A5DF000")]),
            layer("fx_streak", duration=1.2, bursts=[(0, 14), (0.4, 14), (0.9, 16)], lifetime=(0.25, 0.45),
                  speed=(5, 10), drag=3, gravity=(0, -8), size=(0.1, 0.18), aspect=5, align=True, shape="Cone",
                  radius=0.3, angle=80, offset=(0, 0.2), blend="Additive", size_curve=SHRINK,
                  colors=[(0, "#FFFFFF"), (0.4, "#7FE0FF"), (1, "#B98CFF00")]),
            layer("fx_ring", duration=1.2, bursts=[(0, 1), (0.4, 1), (0.9, 1)], lifetime=0.45, speed=0,
                  size=3.2, aspect=2.6, offset=(0, 0.1), blend="Additive", size_curve="0 0.2; 1 1",
                  colors=[(0, "#FFFFFF"), (0.4, "#5AD8FF"), (1, "#4A5DF000")]),
        ])
    e["ult_flora"] = effect(
        "Vines curl up out of the ground round the team and bloom, leaves spring up and petals drift down over "
        "them.", [
            layer("fx_vine", duration=0.6, rate=14, lifetime=(1.2, 1.5), speed=0, size=(2.4, 3.2),
                  rotation=(0, 360), spin=(-50, 50), shape="Cone", radius=3.0, angle=0, offset=(0, 0.6),
                  size_curve="0 0; 0.3 1.05; 0.8 1; 1 0", colors=fade("#FFFFFF", "#FFFFFF", "#FFFFFF00")),
            layer("fx_leaf", duration=1.0, rate=36, lifetime=(0.8, 1.2), speed=(3, 6), drag=1.5, gravity=(0, -2),
                  size=(0.5, 0.8), rotation=(0, 360), spin=(-240, 240), shape="Cone", radius=3.0, angle=30,
                  size_curve=POP_OUT),
            layer("fx_petal", duration=1.3, delay=0.2, rate=40, lifetime=(1.0, 1.5), speed=(0.3, 1.0),
                  gravity=(0.4, -1.6), size=(0.6, 0.85), rotation=(0, 360), spin=(-180, 180), shape="Cone",
                  radius=3.6, angle=90, offset=(0, 4.2), size_curve=POP_OUT),
            layer("fx_glow", duration=1.4, rate=6, lifetime=(0.7, 1.0), speed=(0.5, 1.0), size=(1.5, 2.4),
                  shape="Cone", radius=3.0, angle=10, offset=(0, 0.8), blend="Additive",
                  size_curve="0 0.3; 0.4 1; 1 1.2", colors=[(0, "#5CC94A00"), (0.4, "#8BE84A90"),
                                                            (1, "#FF9EC800")]),
        ])
    e["ult_lucky"] = effect(
        "A fountain of gold coins and four-leaf clovers bursts up and rains down, glittering.", [
            glow("#FFCB3D", 6.0, 1.4, offset=(0, 1.5)),
            layer("fx_coin", duration=0.7, rate=45, lifetime=(1.0, 1.4), speed=(7, 10), gravity=(0, -14),
                  size=(0.55, 0.7), rotation=(0, 360), spin=(-500, 500), shape="Cone", radius=0.4, angle=32,
                  size_curve="0 0.3; 0.1 1; 0.9 1; 1 0"),
            layer("fx_clover", duration=0.7, rate=16, lifetime=(1.0, 1.5), speed=(6, 9), drag=0.6,
                  gravity=(0, -9), size=(0.65, 0.85), rotation=(0, 360), spin=(-200, 200), shape="Cone",
                  radius=0.4, angle=40, size_curve="0 0.3; 0.1 1; 0.9 1; 1 0"),
            layer("fx_flash", duration=1.4, rate=20, lifetime=(0.25, 0.4), speed=(0, 0.3), size=(0.3, 0.6),
                  rotation=(0, 45), shape="Circle", radius=2.6, offset=(0, 2.2), blend="Additive",
                  size_curve="0 0; 0.5 1; 1 0", colors=[(0, "#FFFFFF"), (1, "#FFCB3D")]),
            layer("fx_ring", bursts=[(0, 1)], lifetime=0.5, speed=0, size=4.0, aspect=2.4, offset=(0, 0.1),
                  blend="Additive", size_curve="0 0.1; 1 1", colors=[(0, "#FFFFFF"), (0.4, "#FFCB3D"),
                                                                      (1, "#FFB03D00")]),
        ])
    e["ult_glitch"] = effect(
        "The picture breaks up over the enemies: squares of magenta, cyan and lime pop and flicker and scan lines "
        "tear across.", [
            layer("fx_pixel", duration=1.2, rate=70, lifetime=(0.08, 0.3), speed=0, size=(0.35, 0.9),
                  shape="Circle", radius=3.2, offset=(0, 1.8),
                  colors=[(0, "#FF3DD8"), (0.5, "#FF3DD8"), (1, "#FF3DD800")]),
            layer("fx_pixel", duration=1.2, rate=60, lifetime=(0.08, 0.3), speed=0, size=(0.3, 0.8),
                  shape="Circle", radius=3.2, offset=(0.2, 1.9),
                  colors=[(0, "#35F4F4"), (0.5, "#35F4F4"), (1, "#35F4F400")]),
            layer("fx_pixel", duration=1.2, rate=30, lifetime=(0.1, 0.25), speed=0, size=(0.4, 0.7),
                  shape="Circle", radius=3.0, offset=(-0.2, 1.7),
                  colors=[(0, "#B8FF3D"), (1, "#B8FF3D00")]),
            layer("fx_scanline", duration=1.2, rate=22, lifetime=(0.06, 0.14), speed=0, size=(0.3, 0.45),
                  aspect=16, shape="Cone", radius=1.6, angle=0, direction=90, offset=(0, 1.8), blend="Additive",
                  colors=[(0, "#FFFFFFC0"), (1, "#FF3DD860")]),
            layer("fx_pixel", duration=1.2, rate=8, lifetime=(0.15, 0.3), speed=0, size=(1.0, 1.6),
                  aspect=1.6, shape="Circle", radius=1.8, offset=(0, 1.8),
                  colors=[(0, "#2B1D3AD0"), (1, "#2B1D3A00")]),
        ])
    e["ult_rick"] = effect(
        "A green portal swirls open over the enemies, sucking sparks into its eye and spitting goo.", [
            layer("fx_portal", bursts=[(0, 1)], duration=1.6, lifetime=1.6, speed=0, size=5.0, spin=(-320, -320),
                  offset=(0, 2.0), local=True, size_curve="0 0; 0.15 1.1; 0.25 1; 0.85 1; 1 0",
                  colors=[(0, "#FFFFFFE0"), (1, "#FFFFFFE0")]),
            layer("fx_glow", bursts=[(0, 1)], duration=1.6, lifetime=1.6, speed=0, size=6.0, offset=(0, 2.0),
                  local=True, blend="Additive", size_curve="0 0; 0.2 1; 0.85 1; 1 0",
                  colors=[(0, "#4EE08A00"), (0.2, "#4EE08AA0"), (0.85, "#4EE08AA0"), (1, "#4EE08A00")]),
            layer("fx_orb", duration=1.4, delay=0.15, rate=50, lifetime=0.8, speed=(-2.6, -2.2), size=(0.1, 0.2),
                  shape="Ring", radius=2.8, offset=(0, 2.0), local=True, orbit=-260, blend="Additive",
                  size_curve="0 1; 1 0.2", colors=[(0, "#B8FF6A00"), (0.3, "#EAFFD0"), (1, "#4EE08A")]),
            layer("fx_drop", duration=1.2, delay=0.2, rate=16, lifetime=(0.6, 0.9), speed=(3, 6),
                  gravity=(0, -10), size=(0.35, 0.5), aspect=0.8, align=True, rotation=(-90, -90),
                  shape="Ring", radius=1.2, offset=(0, 2.0), size_curve=POP_OUT,
                  colors=[(0, "#8BE84A"), (1, "#5CC94A")]),
        ])
    e["ult_wanderer"] = effect(
        "A gale sweeps across the field from behind the wanderer: wind streaks, tumbling leaves and dust.", [
            layer("fx_wind", duration=1.3, rate=26, lifetime=(0.6, 0.9), speed=(10, 14), drag=0.8,
                  size=(0.9, 1.4), aspect=2.7, align=True, shape="Cone", radius=2.2, angle=4, direction=-90,
                  offset=(-5.0, 1.8), size_curve="0 0.3; 0.3 1; 1 1.3",
                  colors=[(0, "#FFFFFF00"), (0.2, "#E8FFFAD0"), (0.7, "#CFF3EEA0"), (1, "#CFF3EE00")]),
            layer("fx_leaf", duration=1.3, rate=20, lifetime=(0.8, 1.1), speed=(9, 12), drag=0.6,
                  gravity=(0, 0.5), size=(0.4, 0.6), rotation=(0, 360), spin=(-720, 720), shape="Cone",
                  radius=1.6, angle=10, direction=-90, offset=(-5.0, 1.6), size_curve=POP_OUT),
            layer("fx_puff", duration=1.3, rate=16, lifetime=(0.7, 1.0), speed=(6, 9), drag=1.2,
                  size=(0.6, 1.1), rotation=(0, 360), spin=(-90, 90), shape="Cone", radius=0.4, angle=6,
                  direction=-90, offset=(-5.0, 0.4), size_curve="0 0.4; 0.3 1; 1 1.4",
                  colors=[(0, "#E8D8C0A0"), (1, "#E8D8C000")]),
            layer("fx_streak", duration=1.3, rate=30, lifetime=(0.3, 0.5), speed=(16, 20), size=(0.06, 0.1),
                  aspect=12, align=True, shape="Cone", radius=2.0, angle=2, direction=-90, offset=(-5.0, 1.8),
                  blend="Additive", colors=[(0, "#FFFFFF00"), (0.3, "#FFFFFFB0"), (1, "#FFFFFF00")]),
        ])
    e["ult_scientist"] = effect(
        "Flasks fly up and burst into a fizzing green cloud, bubbles rising out of it.", [
            layer("fx_beaker", bursts=[(0, 6)], lifetime=(0.55, 0.7), speed=(6, 8), gravity=(0, -14),
                  size=(0.9, 1.1), aspect=0.75, rotation=(0, 360), spin=(-400, 400), shape="Cone", radius=0.4,
                  angle=35, offset=(-0.5, 1.2), size_curve="0 0.3; 0.1 1; 1 1"),
            puff("#8BE84AC0", 16, t=0.45, size=(1.8, 2.8), speed=(1.5, 3.0), life=(0.9, 1.3), offset=(0, 1.6),
                 radius=1.4),
            layer("fx_soap", duration=1.2, delay=0.45, rate=40, lifetime=(0.8, 1.2), speed=(1.5, 3),
                  gravity=(0, 1.5), size=(0.3, 0.6), shape="Cone", radius=2.6, angle=25, offset=(0, 0.4),
                  size_curve=POP_OUT, colors=[(0, "#D8FFB0"), (0.5, "#B98CFF"), (1, "#8BE84A00")]),
            layer("fx_flash", bursts=[(0.45, 3)], lifetime=0.25, speed=(0.5, 1), size=(1.4, 2.0),
                  rotation=(0, 45), shape="Circle", radius=1.0, offset=(0, 1.4), blend="Additive",
                  size_curve="0 0.3; 0.3 1; 1 0.8", colors=[(0, "#FFFFFF"), (0.4, "#8BE84A"), (1, "#5CC94A00")]),
            layer("fx_orb", duration=1.4, delay=0.45, rate=18, lifetime=(0.6, 1.0), speed=(0.3, 0.8),
                  size=(0.08, 0.14), shape="Circle", radius=2.2, offset=(0, 1.4), blend="Additive",
                  size_curve="0 0; 0.5 1; 1 0", colors=[(0, "#FFFFFF"), (1, "#B98CFF")]),
        ])
    e["ult_saurus"] = effect(
        "A roar: sound waves roll out from the saurus's jaws toward the enemies, the ground shakes and stones "
        "jump.", [
            layer("fx_roar", duration=1.0, bursts=[(i * 0.1, 1) for i in range(10)], lifetime=0.6,
                  speed=(9, 9), size=(1.6, 1.6), aspect=0.5, shape="Cone", radius=0, angle=0, direction=-90,
                  offset=(0.6, 1.5), blend="Additive", size_curve="0 0.5; 1 3.0",
                  colors=[(0, "#FFFFFF00"), (0.15, "#FFE07AE0"), (0.6, "#FFB03DA0"), (1, "#FF7A1A00")]),
            layer("fx_shock", bursts=[(0, 1), (0.35, 1), (0.7, 1)], lifetime=0.6, speed=0, size=6.0,
                  offset=(0.6, 1.5), blend="Additive", size_curve="0 0.1; 1 1",
                  colors=[(0, "#FFF1A8C0"), (0.5, "#FFB03D80"), (1, "#FF7A1A00")]),
            layer("fx_rock", duration=0.9, delay=0.15, rate=26, lifetime=(0.5, 0.8), speed=(4, 7),
                  gravity=(0, -16), size=(0.3, 0.55), rotation=(0, 360), spin=(-400, 400), shape="Cone",
                  radius=4.0, angle=20, offset=(3.5, 0), size_curve="0 0.5; 0.1 1; 1 1"),
            layer("fx_puff", duration=0.9, delay=0.1, rate=20, lifetime=(0.5, 0.8), speed=(0.5, 1.5), drag=2,
                  size=(0.6, 1.0), rotation=(0, 360), shape="Cone", radius=4.0, angle=50, offset=(3.5, 0),
                  size_curve="0 0.4; 0.3 1; 1 1.3", colors=[(0, "#E8D8C0C0"), (1, "#C8B49800")]),
        ])
    e["ult_laser"] = effect(
        "A searing beam from the hero's visor: a magenta glow round a white core, sparks streaming off it.", [
            *beam(18, 1.3, 1.2, "#FF3D9F", "#FF5AD8", "#FFFFFF", 3.2),
            layer("fx_streak", duration=1.1, rate=90, lifetime=(0.2, 0.4), speed=(2, 5), drag=3,
                  size=(0.12, 0.22), aspect=4, align=True, shape="Cone", radius=8.5, angle=70,
                  offset=(9, 0), local=True, blend="Additive", size_curve=SHRINK,
                  colors=[(0, "#FFFFFF"), (0.5, "#FF8AE0"), (1, "#FF3D9F00")]),
            # Pulses run down the beam, so it reads as the visor's charge pouring out and never as a plain line.
            layer("fx_ring", duration=1.1, rate=9, lifetime=(0.9, 1.0), speed=(17, 18), size=2.6, aspect=0.4,
                  shape="Cone", radius=0.05, angle=0, direction=-90, offset=(0.6, 0), local=True, blend="Additive",
                  size_curve="0 0.3; 0.2 1; 1 0.7", colors=[(0, "#FFFFFF"), (0.3, "#FF5AD8"), (1, "#B98CFF00")]),
        ])
    e["ult_gangster"] = effect(
        "A spinning wad of banknotes flies at the enemy, shedding bills and coins behind it.", [
            head("fx_bill", size=1.2, aspect=2, spin=(540, 540)),
            head("fx_glow", size=3.2,
                  blend="Additive", size_curve="0 0.9; 0.5 1.1; 1 0.9",
                  colors=[(0, "#FFCB3D90"), (0.5, "#FFE07AB0"), (1, "#FFCB3D90")]),
            layer("fx_bill", loop=True, rate=22, lifetime=(0.6, 0.9), speed=(1, 3), drag=1.5, gravity=(0, -3),
                  size=(0.45, 0.6), aspect=2, rotation=(0, 360), spin=(-300, 300), shape="Circle", radius=0.4,
                  size_curve=POP_OUT),
            layer("fx_coin", loop=True, rate=14, lifetime=(0.5, 0.8), speed=(1.5, 3.5), drag=1,
                  gravity=(0, -6), size=(0.32, 0.42), rotation=(0, 360), spin=(-400, 400), shape="Circle",
                  radius=0.3, size_curve=POP_OUT),
        ])
    e["ult_cyborg"] = effect(
        "A rocket fist: the hero's steel fist flies at the enemy on a blue jet, crackling.", [
            head("fx_fist", size=1.7, aspect=1.25),
            layer("fx_flame", loop=True, rate=80, lifetime=(0.2, 0.35), speed=(2, 4), size=(0.8, 1.1),
                  rotation=(90, 90), shape="Cone", radius=0.3, angle=8, direction=90, offset=(-1.0, 0),
                  blend="Additive", size_curve="0 1; 1 0.2",
                  colors=[(0, "#FFFFFF"), (0.3, "#9FE8FF"), (1, "#4A8DF000")]),
            layer("fx_glow", loop=True, rate=30, lifetime=(0.25, 0.4), speed=(0.2, 0.5), size=(1.2, 1.8),
                  shape="Circle", radius=0.1, offset=(-1.0, 0), blend="Additive", size_curve=SHRINK,
                  colors=[(0, "#35C6F4C0"), (1, "#4A8DF000")]),
            layer("fx_bolt", loop=True, rate=18, lifetime=0.07, speed=0, size=(1.0, 1.5), aspect=0.33,
                  rotation=(0, 360), shape="Circle", radius=0.9, local=True, blend="Additive",
                  colors=[(0, "#FFFFFF"), (1, "#35C6F4")]),
            layer("fx_gear", loop=True, rate=5, lifetime=(0.5, 0.7), speed=(1, 2), gravity=(0, -6),
                  size=(0.3, 0.42), rotation=(0, 360), spin=(-400, 400), shape="Circle", radius=0.3,
                  size_curve=POP_OUT),
        ])
    e["ult_cyborg_blast"] = effect(
        "The rocket fist lands: a blue-white blast, a shock ring, gears and bolts flung out and smoke.", [
            flash("#35C6F4", size=5.0, life=0.3, offset=(0, 0.2)),
            glow("#4A8DF0", 6.0, 0.8, offset=(0, 0.2)),
            ring("#35C6F4", 7.0, 0.5, offset=(0, 0.2)), ring("#FFB03D", 5.0, 0.5, t=0.1, offset=(0, 0.2)),
            layer("fx_gear", bursts=[(0, 8)], lifetime=(0.7, 1.0), speed=(5, 9), gravity=(0, -12),
                  size=(0.35, 0.55), rotation=(0, 360), spin=(-500, 500), shape="Circle", radius=0.4,
                  size_curve="0 0.3; 0.1 1; 0.9 1; 1 0"),
            sparks("#9FE8FF", "#4A8DF000", count=30, speed=(7, 12), size=(0.16, 0.28)),
            puff("#B8C4D8C0", 10, size=(1.0, 1.6), speed=(1.5, 3.5), life=(0.7, 1.1), radius=0.6),
        ])
    e["ult_punkgirl"] = effect(
        "A power chord played on the enemy's head: a pink stage light floods the spot, four chords ring out in "
        "shock waves wider than the side, the ground ripples, guitar slashes cross the target and music notes, "
        "sparks and stars pour out for the whole smash.", [
            glow("#FF6AB8", 9.0, 1.4, curve="0 0.3; 0.15 1; 0.8 1; 1 0.6", offset=(0, 1.4)),
            *[flash("#FF6AB8" if i % 2 == 0 else "#B98CFF", size=4.6, t=t, life=0.22, offset=(0, 1.3))
              for i, t in enumerate((0, 0.3, 0.6, 0.9))],
            *[ring("#FF6AB8" if i % 2 == 0 else "#B98CFF", 11.0, 0.6, t=t, offset=(0, 1.3))
              for i, t in enumerate((0, 0.3, 0.6, 0.9))],
            layer("fx_shock", bursts=[(0, 1), (0.3, 1), (0.6, 1), (0.9, 1)], lifetime=0.7, speed=0, size=12.0,
                  aspect=3.2, offset=(0, 0.1), blend="Additive", size_curve="0 0.15; 1 1",
                  colors=[(0, "#FFFFFF"), (0.3, "#FF6AB8C0"), (1, "#B98CFF00")]),
            layer("fx_slash", bursts=[(0, 1), (0.3, 1), (0.6, 1), (0.9, 1)], lifetime=0.28, speed=0,
                  size=(3.6, 4.2), aspect=2, rotation=(-40, 40), offset=(0, 1.3), blend="Additive",
                  size_curve="0 0.4; 0.3 1.1; 1 1", colors=[(0, "#FFFFFF"), (0.5, "#FF8AD0"), (1, "#FF6AB800")]),
            layer("fx_note", duration=1.2, bursts=[(0, 10), (0.3, 6), (0.6, 6), (0.9, 8)], lifetime=(1.0, 1.4),
                  speed=(4, 7), drag=1.5, gravity=(0, 1.5), size=(0.9, 1.25), aspect=0.83, rotation=(-25, 25),
                  spin=(-90, 90), shape="Circle", radius=0.4, offset=(0, 1.3), size_curve=POP_OUT),
            layer("fx_bolt", duration=1.2, bursts=[(0, 5), (0.12, 4), (0.3, 5), (0.6, 5), (0.9, 6)], lifetime=0.14,
                  speed=0, size=(2.4, 3.4), aspect=0.33, rotation=(0, 360), shape="Circle", radius=1.8,
                  offset=(0, 1.3), blend="Additive", colors=[(0, "#FFFFFF"), (1, "#FF6AB8")]),
            sparks("#FFFFFF", "#FF6AB8", count=24, speed=(6, 11), size=(0.14, 0.26), offset=(0, 1.3)),
            sparks("#FFFFFF", "#B98CFF", count=24, t=0.6, speed=(6, 11), size=(0.14, 0.26), offset=(0, 1.3)),
            stars(18, t=0.9, speed=(5, 9), size=(0.45, 0.65), offset=(0, 1.3)),
        ])
    e["ult_bully"] = effect(
        "Where the bully's glare burns in: a white-hot spot, sparks sprayed back, a ring of heat and black smoke, "
        "for as long as the beam holds.", [
            layer("fx_glow", loop=True, rate=14, lifetime=(0.25, 0.35), speed=0, size=(2.4, 3.0), local=True,
                  blend="Additive", size_curve="0 0.6; 0.3 1; 1 0.8",
                  colors=[(0, "#FFF1A8"), (0.4, "#FF4A1AD0"), (1, "#EF2F3F00")]),
            layer("fx_flash", loop=True, rate=8, lifetime=(0.12, 0.2), speed=0, size=(1.6, 2.2), rotation=(0, 45),
                  local=True, blend="Additive", size_curve="0 0.4; 0.3 1; 1 0.7",
                  colors=[(0, "#FFFFFF"), (0.5, "#FFB03D"), (1, "#EF2F3F00")]),
            layer("fx_streak", loop=True, rate=90, lifetime=(0.25, 0.45), speed=(5, 9), drag=2.5, gravity=(0, -8),
                  size=(0.14, 0.24), aspect=4, align=True, shape="Cone", radius=0.3, angle=80, direction=90,
                  blend="Additive", size_curve=SHRINK,
                  colors=[(0, "#FFFFFF"), (0.4, "#FFB03D"), (1, "#EF2F3F00")]),
            layer("fx_ring", loop=True, rate=3, lifetime=0.4, speed=0, size=3.2, aspect=2.4, offset=(0, -1.0),
                  blend="Additive", size_curve="0 0.2; 1 1",
                  colors=[(0, "#FFFFFF"), (0.4, "#FF4A1A"), (1, "#EF2F3F00")]),
            layer("fx_puff", loop=True, rate=16, lifetime=(0.6, 0.9), speed=(1.5, 2.5), drag=1.5, gravity=(0, 1.5),
                  size=(0.9, 1.5), rotation=(0, 360), spin=(-60, 60), shape="Circle", radius=0.4,
                  size_curve="0 0.4; 0.3 1; 1 1.4", colors=[(0, "#4A3A50C0"), (1, "#4A3A5000")]),
        ])
    e["ult_bully_glare"] = effect(
        "The bully's eye as the beam leaves it: a red glare with rays flicking round it.", [
            layer("fx_glow", loop=True, rate=12, lifetime=(0.25, 0.35), speed=0, size=(1.8, 2.2), local=True,
                  blend="Additive", size_curve="0 0.7; 0.4 1; 1 0.8",
                  colors=[(0, "#FFFFFF"), (0.4, "#FF4A1AC0"), (1, "#EF2F3F00")]),
            layer("fx_flash", loop=True, rate=10, lifetime=(0.1, 0.16), speed=0, size=(1.0, 1.4), rotation=(0, 45),
                  local=True, blend="Additive", colors=[(0, "#FFFFFF"), (1, "#FF4A1A00")]),
        ])
    e["ult_geek"] = effect(
        "Eureka: a huge light bulb pops on over the geek, flinging rays, atoms circling it in cyan.", [
            layer("fx_bulb", bursts=[(0, 1)], duration=1.5, lifetime=1.5, speed=0, size=3.2, aspect=0.8,
                  offset=(0, 4.2), local=True, size_curve="0 0; 0.12 1.25; 0.22 1; 0.85 1; 1 0"),
            layer("fx_glow", bursts=[(0, 1)], duration=1.5, lifetime=1.5, speed=0, size=6.0, offset=(0, 4.4),
                  local=True, blend="Additive", size_curve="0 0; 0.15 1; 0.85 1; 1 0",
                  colors=[(0, "#FFE07A00"), (0.15, "#FFE07AB0"), (0.85, "#FFE07AB0"), (1, "#FFE07A00")]),
            layer("fx_streak", duration=1.2, delay=0.1, rate=40, lifetime=(0.3, 0.5), speed=(6, 9),
                  size=(0.2, 0.3), aspect=6, align=True, shape="Ring", radius=1.3, offset=(0, 4.4),
                  blend="Additive", size_curve="0 0.3; 0.3 1; 1 0.6",
                  colors=[(0, "#FFFFFF"), (0.5, "#FFE07A"), (1, "#FFB03D00")]),
            layer("fx_atom", duration=1.3, delay=0.15, bursts=[(0, 5)], lifetime=1.2, speed=0, size=(0.8, 1.0),
                  spin=(-180, 180), shape="Ring", radius=2.6, offset=(0, 4.4), local=True, orbit=140,
                  squash=0.45, blend="Additive", size_curve="0 0; 0.15 1; 0.85 1; 1 0",
                  colors=[(0, "#FFFFFF"), (1, "#35F4F4")]),
            layer("fx_ring", duration=1.4, bursts=[(0.1, 1), (0.5, 1), (0.9, 1)], lifetime=0.6, speed=0,
                  size=5.0, offset=(0, 4.4), local=True, blend="Additive", size_curve="0 0.2; 1 1",
                  colors=[(0, "#FFFFFF"), (0.4, "#35F4F4"), (1, "#35C6F400")]),
        ])
    e["ult_muscles"] = effect(
        "A ground slam: a comic burst of red and yellow, a shock ring across the ground, stones and dust thrown "
        "up.", [
            layer("fx_pow", bursts=[(0, 1)], lifetime=1.0, speed=0, size=4.6, rotation=(-10, 10),
                  offset=(0, 1.4), size_curve="0 0; 0.12 1.2; 0.25 1; 0.8 1; 1 0"),
            layer("fx_ring", bursts=[(0, 1), (0.2, 1)], lifetime=0.6, speed=0, size=3.4, aspect=3.0,
                  offset=(0, 0.1), blend="Additive", size_curve="0 0.1; 1 1",
                  colors=[(0, "#FFFFFF"), (0.3, "#FFCB3D"), (1, "#EF4F5F00")]),
            layer("fx_rock", bursts=[(0, 18)], lifetime=(0.6, 0.9), speed=(5, 9), gravity=(0, -16),
                  size=(0.35, 0.6), rotation=(0, 360), spin=(-400, 400), shape="Cone", radius=1.6, angle=45,
                  size_curve="0 0.5; 0.1 1; 1 1"),
            puff("#E8D8C0D0", 16, size=(0.8, 1.4), speed=(2, 5), life=(0.6, 1.0), shape="Cone", radius=1.2,
                 angle=80),
            layer("fx_dumbbell", bursts=[(0.05, 2)], lifetime=0.8, speed=(5, 6), gravity=(0, -12),
                  size=(0.6, 0.7), aspect=2.5, rotation=(0, 360), spin=(-540, 540), shape="Cone", radius=0.5,
                  angle=35, size_curve="0 0.3; 0.1 1; 1 1"),
        ])
    e["ult_default"] = effect(
        "A golden burst: a flash, rays flung out, stars and a widening ring.", [
            flash("#FFCB3D", size=4.0, life=0.4, offset=(0, 1.2)),
            layer("fx_streak", bursts=[(0, 24), (0.2, 16), (0.45, 16)], lifetime=(0.4, 0.6), speed=(8, 11), drag=2,
                  size=(0.3, 0.4), aspect=6, align=True, shape="Ring", radius=0.4, offset=(0, 1.2),
                  blend="Additive", size_curve=SHRINK, colors=[(0, "#FFFFFF"), (0.4, "#FFE07A"),
                                                               (1, "#FFB03D00")]),
            ring("#FFCB3D", 6.5, 0.6, offset=(0, 1.2)), ring("#FFE07A", 6.5, 0.6, t=0.3, offset=(0, 1.2)),
            stars(14, speed=(4, 7), size=(0.35, 0.5), offset=(0, 1.2)),
            glow("#FFB03D", 5.5, 1.2, offset=(0, 1.2)),
        ])
    return e


def head(sprite, **keys):
    """The part of a projectile that rides its node: one particle a loop, reborn as the last one goes."""
    return layer(sprite, loop=True, bursts=[(0, 1)], lifetime=1.02, speed=0, local=True, **keys)


def travelling(comment, head, trail):
    """A projectile: its head rides the node, its trail stays where it was shed."""
    return effect(comment, head + trail)


def attacks():
    e = {}
    e["attack_archer"] = travelling("An arrow in flight with a faint golden trail.", [
        head("fx_arrow", size=0.2, aspect=4)], [
        layer("fx_streak", loop=True, rate=40, lifetime=0.15, speed=0, size=0.1, aspect=6, shape="Circle",
              radius=0, offset=(-0.3, 0), blend="Additive", colors=[(0, "#FFE07A90"), (1, "#FFE07A00")])])
    e["attack_torch"] = travelling("A fireball trailing flames and embers.", [
        head("fx_orb", size=0.5, blend="Additive",
              colors=[(0, "#FFF1A8"), (1, "#FFF1A8")]),
        head("fx_glow", size=1.1, blend="Additive",
              colors=[(0, "#FF7A1AB0"), (1, "#FF7A1AB0")])], [
        layer("fx_flame", loop=True, rate=40, lifetime=(0.2, 0.35), speed=(0.2, 0.6), size=(0.35, 0.5),
              rotation=(80, 100), shape="Circle", radius=0.1, blend="Additive", size_curve=SHRINK,
              colors=[(0, "#FFE07A"), (0.5, "#FF7A1A"), (1, "#C8354A00")]),
        layer("fx_orb", loop=True, rate=20, lifetime=(0.3, 0.5), speed=(0.5, 1.5), gravity=(0, 2),
              size=(0.05, 0.1), shape="Circle", radius=0.15, blend="Additive",
              colors=[(0, "#FFF1A8"), (1, "#FF7A1A00")])])
    e["attack_static"] = travelling("A crackling ball of charge with little bolts flicking off it.", [
        head("fx_orb", size=0.4, blend="Additive",
              colors=[(0, "#E8FAFF"), (1, "#E8FAFF")]),
        layer("fx_bolt", loop=True, rate=24, lifetime=0.06, speed=0, size=(0.4, 0.6), aspect=0.33,
              rotation=(0, 360), shape="Circle", radius=0.25, local=True, blend="Additive",
              colors=[(0, "#FFFFFF"), (1, "#5AD8FF")])], [
        layer("fx_glow", loop=True, rate=40, lifetime=0.2, speed=0, size=0.6, blend="Additive", size_curve=SHRINK,
              colors=[(0, "#5AD8FFA0"), (1, "#4A5DF000")])])
    e["attack_flora"] = travelling("A spinning leaf with petals scattering behind.", [
        head("fx_leaf", size=0.45, spin=(720, 720),
              )], [
        layer("fx_petal", loop=True, rate=14, lifetime=(0.4, 0.6), speed=(0.3, 0.8), gravity=(0, -1.5),
              size=(0.14, 0.2), rotation=(0, 360), spin=(-200, 200), shape="Circle", radius=0.1,
              size_curve=POP_OUT)])
    e["attack_lucky"] = travelling("A tossed coin, spinning and glinting.", [
        head("fx_coin", size=0.36, spin=(600, 600),
              )], [
        layer("fx_flash", loop=True, rate=12, lifetime=0.25, speed=0, size=(0.15, 0.3), rotation=(0, 45),
              shape="Circle", radius=0.15, blend="Additive", size_curve="0 0; 0.5 1; 1 0",
              colors=[(0, "#FFFFFF"), (1, "#FFCB3D")])])
    e["attack_glitch"] = travelling("A jittering clump of coloured pixels.", [
        layer("fx_pixel", loop=True, rate=70, lifetime=(0.05, 0.12), speed=0, size=(0.1, 0.22), shape="Circle",
              radius=0.25, local=True, colors=[(0, "#FF3DD8"), (1, "#FF3DD8")]),
        layer("fx_pixel", loop=True, rate=50, lifetime=(0.05, 0.12), speed=0, size=(0.08, 0.18),
              shape="Circle", radius=0.25, local=True, colors=[(0, "#35F4F4"), (1, "#35F4F4")])], [
        layer("fx_pixel", loop=True, rate=24, lifetime=(0.15, 0.3), speed=0, size=(0.06, 0.12),
              shape="Circle", radius=0.15, colors=[(0, "#B8FF3DC0"), (1, "#B8FF3D00")])])
    e["attack_rick"] = travelling("A blob of glowing goo, dripping.", [
        head("fx_orb", size=0.42,
              colors=[(0, "#8BE84A"), (1, "#8BE84A")]),
        head("fx_glow", size=0.9, blend="Additive",
              colors=[(0, "#4EE08A90"), (1, "#4EE08A90")])], [
        layer("fx_drop", loop=True, rate=10, lifetime=(0.3, 0.5), speed=(0.2, 0.5), gravity=(0, -8),
              size=(0.1, 0.16), aspect=0.8, shape="Circle", radius=0.15, size_curve=POP_OUT,
              colors=[(0, "#8BE84A"), (1, "#5CC94A")])])
    e["attack_wanderer"] = travelling("A gust: a curling wind stroke with a tail of streaks.", [
        head("fx_wind", size=0.4, aspect=2.7,
              colors=[(0, "#F0FFFCE0"), (1, "#F0FFFCE0")])], [
        layer("fx_streak", loop=True, rate=40, lifetime=0.2, speed=0, size=0.06, aspect=10, shape="Circle",
              radius=0.2, blend="Additive", colors=[(0, "#FFFFFFA0"), (1, "#FFFFFF00")])])
    e["attack_scientist"] = travelling("A flask lobbed end over end, dribbling bubbles.", [
        head("fx_beaker", size=0.45, aspect=0.75,
              spin=(-540, -540))], [
        layer("fx_soap", loop=True, rate=16, lifetime=(0.3, 0.5), speed=(0.2, 0.6), gravity=(0, 1),
              size=(0.08, 0.14), shape="Circle", radius=0.15, size_curve=POP_OUT,
              colors=[(0, "#D8FFB0"), (1, "#8BE84A00")])])
    e["attack_saurus"] = effect("A bite: three claw slashes across the target and a puff of dust.", [
        layer("fx_claw", bursts=[(0, 1)], lifetime=0.3, speed=0, size=1.4, rotation=(-10, 10), offset=(0, 1.2),
              size_curve="0 0.4; 0.3 1; 1 1.05",
              colors=[(0, "#FFFFFF"), (0.5, "#FFE07A"), (1, "#FFB03D00")], blend="Additive"),
        sparks("#FFB03D", "#FF7A1A00", count=10, offset=(0, 1.2)),
        puff("#E8D8C0A0", 4, size=(0.4, 0.6), offset=(0, 0.2))])
    e["attack_laser"] = travelling("A short bolt of magenta light.", [
        head("fx_beam", size=0.3, aspect=5,
              blend="Additive", colors=[(0, "#FF5AD8"), (1, "#FF5AD8")]),
        head("fx_beam", size=0.12, aspect=9,
              blend="Additive", colors=[(0, "#FFFFFF"), (1, "#FFFFFF")])], [
        layer("fx_glow", loop=True, rate=30, lifetime=0.15, speed=0, size=0.5, blend="Additive",
              size_curve=SHRINK, colors=[(0, "#FF3D9F80"), (1, "#FF3D9F00")])])
    e["attack_gangster"] = travelling("A bullet with a hot yellow tracer.", [
        head("fx_bullet", size=0.14, aspect=2.67)], [
        layer("fx_streak", loop=True, rate=60, lifetime=0.12, speed=0, size=0.08, aspect=8, offset=(-0.3, 0),
              blend="Additive", colors=[(0, "#FFE07AC0"), (1, "#FFB03D00")])])
    e["attack_cyborg"] = travelling("A plasma shot: a blue bolt in a ring of charge.", [
        head("fx_orb", size=0.36, blend="Additive",
              colors=[(0, "#DFF6FF"), (1, "#DFF6FF")]),
        head("fx_ring", size=0.7, spin=(360, 360),
              blend="Additive", colors=[(0, "#35C6F4C0"), (1, "#35C6F4C0")])], [
        layer("fx_streak", loop=True, rate=50, lifetime=0.15, speed=0, size=0.14, aspect=5, blend="Additive",
              colors=[(0, "#35C6F4A0"), (1, "#4A8DF000")])])
    e["attack_punkgirl"] = effect("A guitar swing: a pink slash with a note and a spark.", [
        layer("fx_slash", bursts=[(0, 1)], lifetime=0.25, speed=0, size=1.2, aspect=2, rotation=(-20, -10),
              offset=(0.2, 1.2), blend="Additive", size_curve="0 0.5; 0.3 1; 1 1.1",
              colors=[(0, "#FFFFFF"), (0.4, "#FF6AB8"), (1, "#B98CFF00")]),
        layer("fx_note", bursts=[(0.05, 2)], lifetime=0.6, speed=(1.5, 2.5), gravity=(0, 1), size=0.35,
              aspect=0.83, shape="Cone", angle=40, offset=(0, 1.4), size_curve=POP_OUT),
        sparks("#FF6AB8", "#B98CFF00", count=8, offset=(0.4, 1.2))])
    e["attack_bully"] = effect("A shove: a red comic burst at the point of contact and a couple of stars.", [
        layer("fx_pow", bursts=[(0, 1)], lifetime=0.3, speed=0, size=0.9, rotation=(-15, 15), offset=(0, 1.2),
              size_curve="0 0; 0.2 1.1; 0.6 1; 1 0"),
        stars(3, speed=(1.5, 3), size=(0.15, 0.22), offset=(0, 1.3))])
    e["strong_bully"] = effect("Where the bully's glare lands: a hot spot with sparks sprayed back off it.", [
        layer("fx_glow", bursts=[(0, 1)], duration=0.6, lifetime=0.6, speed=0, size=1.2, local=True,
              blend="Additive", size_curve="0 0; 0.1 1.2; 0.9 1; 1 0",
              colors=[(0, "#FFFFFF"), (0.5, "#FF4A1A"), (1, "#EF2F3F00")]),
        layer("fx_streak", duration=0.5, rate=40, lifetime=(0.2, 0.35), speed=(3, 6), drag=2.5, gravity=(0, -8),
              size=(0.08, 0.12), aspect=4, align=True, shape="Cone", angle=70, direction=90,
              blend="Additive", size_curve=SHRINK,
              colors=[(0, "#FFFFFF"), (0.4, "#FFB03D"), (1, "#EF2F3F00")])])
    e["attack_geek"] = travelling("A paper plane, gliding with a thin white trail.", [
        head("fx_plane", size=0.42, aspect=1.5)], [
        layer("fx_streak", loop=True, rate=40, lifetime=0.2, speed=0, size=0.05, aspect=10, offset=(-0.3, 0),
              blend="Additive", colors=[(0, "#FFFFFFA0"), (1, "#FFFFFF00")])])
    e["strong_geek"] = travelling("An atom flung at the enemy, its orbits blazing cyan.", [
        head("fx_atom", size=0.8, spin=(400, 400),
              blend="Additive", colors=[(0, "#E8FFFF"), (1, "#E8FFFF")]),
        head("fx_glow", size=1.4,
              blend="Additive", colors=[(0, "#35F4F490"), (1, "#35F4F490")])], [
        layer("fx_orb", loop=True, rate=40, lifetime=(0.2, 0.35), speed=(0.3, 1), size=(0.06, 0.12),
              shape="Circle", radius=0.3, blend="Additive", size_curve=SHRINK,
              colors=[(0, "#FFFFFF"), (1, "#35C6F400")])])
    e["attack_muscles"] = effect("A heavy punch: an impact ring, a shock of dust and stars.", [
        flash("#FFCB3D", size=1.0, offset=(0, 1.2)),
        ring("#FFCB3D", 1.6, 0.3, offset=(0, 1.2)),
        puff("#E8D8C0A0", 4, size=(0.3, 0.5), offset=(0, 1.1), speed=(1, 2)),
        stars(3, speed=(1.5, 3), size=(0.15, 0.22), offset=(0, 1.3))])
    e["strong_muscles"] = effect("A double-fist slam: a ground ring, stones thrown up and a cloud of dust.", [
        layer("fx_pow", bursts=[(0, 1)], lifetime=0.45, speed=0, size=1.8, rotation=(-10, 10), offset=(0, 1.0),
              size_curve="0 0; 0.15 1.15; 0.6 1; 1 0"),
        layer("fx_ring", bursts=[(0, 1)], lifetime=0.45, speed=0, size=3.6, aspect=3.0, offset=(0, 0.1),
              blend="Additive", size_curve="0 0.1; 1 1",
              colors=[(0, "#FFFFFF"), (0.3, "#FFCB3D"), (1, "#EF4F5F00")]),
        layer("fx_rock", bursts=[(0, 8)], lifetime=(0.5, 0.7), speed=(4, 6), gravity=(0, -16),
              size=(0.16, 0.26), rotation=(0, 360), spin=(-400, 400), shape="Cone", radius=0.8, angle=40),
        puff("#E8D8C0C0", 8, size=(0.5, 0.9), speed=(1.5, 3), shape="Cone", radius=0.8, angle=80)])
    return e


def weapons_and_status():
    e = {}
    e["weapon_pistol"] = travelling("A pistol round: a small bullet on a short tracer.", [
        head("fx_bullet", size=0.1, aspect=2.67)], [
        layer("fx_streak", loop=True, rate=60, lifetime=0.1, speed=0, size=0.06, aspect=8, offset=(-0.2, 0),
              blend="Additive", colors=[(0, "#FFF1A8B0"), (1, "#FFB03D00")])])
    e["weapon_shotgun"] = effect("A shotgun blast: a spray of pellets and a puff of smoke.", [
        layer("fx_orb", bursts=[(0, 9)], lifetime=(0.25, 0.35), speed=(12, 16), size=(0.08, 0.12),
              shape="Cone", radius=0.05, angle=12, direction=-90, blend="Additive",
              colors=[(0, "#FFFFFF"), (0.5, "#FFE07A"), (1, "#FFB03D00")]),
        layer("fx_streak", bursts=[(0, 9)], lifetime=(0.15, 0.25), speed=(12, 16), size=(0.06, 0.08), aspect=8,
              align=True, shape="Cone", radius=0.05, angle=12, direction=-90, blend="Additive",
              colors=[(0, "#FFF1A8"), (1, "#FFB03D00")]),
        puff("#D8D0E0A0", 5, size=(0.3, 0.5), speed=(1, 2.5), life=(0.4, 0.7), shape="Cone", radius=0.05,
             angle=30, direction=-90)])
    e["weapon_melee"] = effect("A melee swing: a white slash arc with a glint.", [
        layer("fx_slash", bursts=[(0, 1)], lifetime=0.22, speed=0, size=1.1, aspect=2, rotation=(-25, -15),
              offset=(0.2, 1.2), blend="Additive", size_curve="0 0.5; 0.3 1; 1 1.1",
              colors=[(0, "#FFFFFF"), (0.5, "#E8F0FF"), (1, "#B8C4D800")]),
        layer("fx_flash", bursts=[(0.06, 1)], lifetime=0.15, speed=0, size=0.5, rotation=(0, 45),
              offset=(0.6, 1.5), blend="Additive", size_curve="0 0; 0.4 1; 1 0",
              colors=[(0, "#FFFFFF"), (1, "#FFFFFF00")])])
    e["hit_burst"] = effect("A hit: a white-gold flash, sparks thrown back and a few little stars.", [
        flash("#FFCB3D", size=1.3, life=0.16),
        sparks("#FFE07A", "#FF7A1A00", count=14, speed=(4, 7)),
        stars(4, speed=(1.5, 3.5), size=(0.14, 0.22)),
        glow("#FFCB3D", 1.4, 0.25, curve="0 0.5; 0.3 1; 1 0.8")])
    e["flash_hand"] = effect("A flash at the hand or the muzzle: a quick star and a spit of sparks forward.", [
        layer("fx_flash", bursts=[(0, 1)], lifetime=0.1, speed=0, size=0.7, rotation=(0, 45), blend="Additive",
              size_curve="0 0.5; 0.3 1; 1 0.6", colors=[(0, "#FFFFFF"), (0.5, "#FFE07A"), (1, "#FFB03D00")]),
        layer("fx_streak", bursts=[(0, 6)], lifetime=(0.1, 0.18), speed=(4, 7), size=(0.06, 0.1), aspect=5,
              align=True, shape="Cone", angle=25, direction=-90, blend="Additive", size_curve=SHRINK,
              colors=[(0, "#FFFFFF"), (1, "#FFB03D00")])])
    e["heal"] = effect("A heal: a green glow round the fighter and plus signs rising out of it.", [
        glow("#5CC94A", 3.2, 1.0, offset=(0, 1.0)),
        layer("fx_plus", duration=0.6, rate=18, lifetime=(0.7, 1.0), speed=(1.2, 2.0), size=(0.34, 0.48),
              shape="Cone", radius=0.6, angle=10, offset=(0, 0.4), size_curve=POP_OUT),
        layer("fx_orb", duration=0.8, rate=24, lifetime=(0.5, 0.8), speed=(1.5, 2.5), size=(0.05, 0.1),
              shape="Cone", radius=0.7, angle=5, local=True, blend="Additive", size_curve=SHRINK,
              colors=[(0, "#FFFFFF"), (1, "#5CC94A00")])])
    e["stun"] = effect("Stunned: little stars circling over the fighter's head.", [
        # The stars live as long as a stun could: reborn every second they would jump to new places.
        layer("fx_star", duration=30, loop=True, bursts=[(0, 4)], lifetime=30, speed=0, size=0.32,
              spin=(-120, 120),
              shape="Ring", radius=0.55, offset=(0, 2.2), local=True, orbit=220, squash=0.35,
              colors=[(0, "#FFFFFF"), (1, "#FFFFFF")]),
        layer("fx_orb", loop=True, rate=10, lifetime=0.4, speed=0, size=(0.06, 0.1), shape="Ring", radius=0.55,
              offset=(0, 2.2), local=True, orbit=220, squash=0.35, blend="Additive", size_curve=SHRINK,
              colors=[(0, "#FFF1A8"), (1, "#FFCB3D00")])])
    e["shield"] = effect("A shield: a pale blue bubble round the fighter, breathing, with glints on its skin.", [
        head("fx_bubble", size=2.6, offset=(0, 1.1),
              size_curve="0 1; 0.5 1.04; 1 1", colors=[(0, "#9FD8FFD0"), (0.5, "#BFE8FFE0"),
                                                                    (1, "#9FD8FFD0")]),
        layer("fx_flash", loop=True, rate=3, lifetime=0.4, speed=0, size=(0.2, 0.35), rotation=(0, 45),
              shape="Ring", radius=1.2, offset=(0, 1.1), local=True, blend="Additive",
              size_curve="0 0; 0.5 1; 1 0", colors=[(0, "#FFFFFF"), (1, "#9FD8FF")])])
    e["shield_hit"] = effect("A hit on a shield: rings ripple out from the point and a flash of blue.", [
        ring("#35C6F4", 2.0, 0.4), ring("#9FD8FF", 2.0, 0.4, t=0.1),
        layer("fx_flash", bursts=[(0, 1)], lifetime=0.15, speed=0, size=0.7, rotation=(0, 45),
              blend="Additive", size_curve="0 0.5; 0.3 1; 1 0.6",
              colors=[(0, "#FFFFFF"), (1, "#35C6F400")])])
    e["fire_shield"] = effect("A fire shield: flames licking up round the fighter and circling it.", [
        layer("fx_flame", loop=True, rate=44, lifetime=(0.45, 0.65), speed=(1.0, 1.6), size=(0.6, 0.9),
              rotation=(-8, 8), shape="Ring", radius=0.8, offset=(0, 0.3), local=True, orbit=120, squash=0.3,
              blend="Additive", size_curve="0 0.4; 0.3 1; 1 0.2",
              colors=[(0, "#FFF1A8"), (0.4, "#FFB03D"), (1, "#EF4F5F00")]),
        head("fx_glow", size=2.4, offset=(0, 1.0),
              blend="Additive", size_curve="0 0.95; 0.5 1.05; 1 0.95",
              colors=[(0, "#FF7A1A60"), (0.5, "#FFB03D80"), (1, "#FF7A1A60")]),
        layer("fx_orb", loop=True, rate=10, lifetime=(0.6, 0.9), speed=(1, 2), size=(0.05, 0.09),
              shape="Cone", radius=0.7, angle=15, local=True, blend="Additive", size_curve=SHRINK,
              colors=[(0, "#FFF1A8"), (1, "#FF7A1A00")])])
    e["acid_splash"] = effect("Acid on a fighter: green drops splash off it and it fizzes.", [
        layer("fx_drop", loop=True, rate=8, lifetime=(0.4, 0.6), speed=(1.5, 3), gravity=(0, -10),
              size=(0.14, 0.2), aspect=0.8, shape="Cone", radius=0.4, angle=45, offset=(0, 1.4), local=True,
              size_curve=POP_OUT, colors=[(0, "#B8FF3D"), (1, "#8BE84A")]),
        layer("fx_soap", loop=True, rate=10, lifetime=(0.4, 0.7), speed=(0.4, 0.9), size=(0.08, 0.16),
              shape="Circle", radius=0.5, offset=(0, 1.0), local=True, size_curve=POP_OUT,
              colors=[(0, "#D8FFB0"), (1, "#8BE84A00")]),
        layer("fx_puff", loop=True, rate=4, lifetime=(0.6, 0.9), speed=(0.3, 0.6), size=(0.4, 0.6),
              rotation=(0, 360), shape="Circle", radius=0.4, offset=(0, 1.0), local=True,
              size_curve="0 0.4; 0.4 1; 1 1.2", colors=[(0, "#8BE84A00"), (0.4, "#8BE84A70"),
                                                          (1, "#5CC94A00")])])
    e["move_dust"] = effect("Dust kicked up at a fighter's feet as it sets off.", [
        puff("#E8D8C0B0", 5, size=(0.3, 0.5), speed=(0.6, 1.4), life=(0.35, 0.55), shape="Cone", radius=0.3,
             angle=70, direction=90)])
    e["death_puff"] = effect("A fighter falls out of the fight: a big poof of smoke with stars in it.", [
        puff("#F4EEE6E0", 12, size=(0.8, 1.3), speed=(1.5, 3), life=(0.6, 0.9), offset=(0, 0.9), radius=0.6),
        stars(6, speed=(2.5, 4.5), offset=(0, 1.0)),
        flash("#FFFFFF", size=1.6, offset=(0, 1.0))])
    return e


def main():
    out = os.path.join(ROOT, "assets")
    args = sys.argv[1:]
    if args[:1] == ["--out"] and len(args) == 2:
        out = args[1]
    elif args:
        sys.exit("usage: make_battle_effects.py [--out DIR]")
    art = os.path.join(out, "art", "effects", "battle")
    effects = os.path.join(out, "effects", "battle")
    os.makedirs(art, exist_ok=True)
    os.makedirs(effects, exist_ok=True)
    for name, text in sorted(pictures().items()):
        with open(os.path.join(art, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    everything = {**ultimates(), **attacks(), **weapons_and_status()}
    for name, text in sorted(everything.items()):
        with open(os.path.join(effects, name + ".effect.xml"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


if __name__ == "__main__":
    main()
