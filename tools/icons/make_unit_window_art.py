#!/usr/bin/env python3
"""Writes the pictures of the unit window.

assets/art/unit_window: one icon per ability type (ability_<type>), drawn as a badge whose colour says what the
ability does (strike, guard, heal, shout, stun, fire, shock, shot, drain) and whose glyph says how; one badge per
unit type (unit_type_<type>); the empty equipment slot and the small lock of a piece the student is too young for.

Run it again after changing a drawing: python3 tools/icons/make_unit_window_art.py [--out DIR] (DIR in place of
assets/)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svg_art import INK, assets_folder, write_pictures, writer  # noqa: E402

_picture = writer(__file__)

# What an ability does: its badge colour (base, shade, highlight).
KINDS = {
    "strike": ("#ef4f5f", "#b8324a", "#ff8a94"),
    "guard": ("#4a8df0", "#2f5fb8", "#8ab8ff"),
    "heal": ("#5cc94a", "#3c9434", "#9ce78c"),
    "shout": ("#ffb03d", "#d2801f", "#ffd27a"),
    "stun": ("#b98cff", "#7f58d0", "#d9c0ff"),
    "fire": ("#ff7a2e", "#c9501a", "#ffb27a"),
    "shock": ("#ffcb3d", "#d69a14", "#fff08a"),
    "shot": ("#35c6f4", "#1f8fbd", "#8fe4ff"),
    "drain": ("#c2407a", "#8a2658", "#ec86b4"),
}

# Glyphs on a 100 x 100 grid round (50, 50), white with the ink outline.
GLYPHS = {
    "fist": '<path d="M30 62 L30 40 Q30 32 38 32 L64 32 Q72 32 72 40 L72 56 Q72 70 58 72 L40 72 Q30 72 30 62 Z"/>'
            '<path d="M40 32 L40 46 M50 32 L50 46 M60 32 L60 46" fill="none"/>',
    "shield": '<path d="M50 24 L74 32 L72 54 Q68 70 50 78 Q32 70 28 54 L26 32 Z"/>',
    "cross": '<path d="M42 24 L58 24 L58 42 L76 42 L76 58 L58 58 L58 76 L42 76 L42 58 L24 58 L24 42 L42 42 Z"/>',
    "bolt": '<path d="M56 20 L30 56 L48 56 L42 80 L70 42 L52 42 Z"/>',
    "flame": '<path d="M50 20 Q70 40 68 58 Q66 78 50 80 Q32 78 32 60 Q32 48 44 38 Q44 50 52 52 Q58 38 50 20 Z"/>',
    "arrow": '<path d="M24 72 L62 34 L56 28 L76 24 L72 44 L66 38 L28 76 Z"/>',
    "star": '<path d="M50 20 L58 40 L80 42 L62 56 L68 78 L50 66 L32 78 L38 56 L20 42 L42 40 Z"/>',
    "drop": '<path d="M50 20 Q72 48 72 60 Q72 78 50 80 Q28 78 28 60 Q28 48 50 20 Z"/>',
    "wave": '<path d="M22 44 Q34 30 46 44 Q58 58 70 44 L78 52 Q66 68 50 56 Q38 46 28 56 Z"/>'
            '<path d="M22 64 Q34 52 46 64 Q58 76 70 64 L78 72 Q66 86 50 76 Q38 66 28 76 Z"/>',
    "spiral": '<circle cx="50" cy="50" r="26"/><circle cx="50" cy="50" r="12" fill="none"/>',
    "horn": '<path d="M24 44 L44 44 L72 26 L72 74 L44 56 L24 56 Z"/>',
    "heart": '<path d="M50 78 L26 54 Q16 42 26 32 Q38 22 50 36 Q62 22 74 32 Q84 42 74 54 Z"/>',
    "burst": '<path d="M50 18 L56 38 L78 30 L64 48 L82 60 L60 60 L62 82 L50 66 L38 82 L40 60 L18 60 L36 48 L22 30 L44 38 Z"/>',
    "fang": '<path d="M28 28 L72 28 L64 50 L58 40 L54 74 L50 46 L46 74 L42 40 L36 50 Z"/>',
    "bolts": '<path d="M36 20 L22 48 L34 48 L28 72 L46 40 L36 40 Z"/><path d="M66 28 L52 56 L64 56 L58 80 L76 48 L66 48 Z"/>',
    "disc": '<circle cx="50" cy="50" r="24"/><path d="M50 26 L50 74 M26 50 L74 50" fill="none"/>',
    "sandwich": '<path d="M24 44 Q50 18 76 44 Z"/><path d="M22 52 L78 52 L74 60 L26 60 Z"/><path d="M24 66 L76 66 Q74 78 50 78 Q26 78 24 66 Z"/>',
    "drone": '<path d="M36 44 L64 44 L68 62 L32 62 Z"/><path d="M18 36 L40 36 M60 36 L82 36 M30 36 L38 46 M70 36 L62 46" fill="none"/>',
    "vial": '<path d="M42 20 L58 20 L58 40 L72 70 Q74 80 64 80 L36 80 Q26 80 28 70 L42 40 Z"/>',
    "hammer": '<path d="M26 28 L62 28 L62 46 L26 46 Z"/><path d="M40 46 L48 46 L48 80 L40 80 Z"/>',
}

# Ability type -> (kind, glyph, corner pips that set two abilities of one look apart).
ABILITIES = {
    "Provoke": ("shout", "horn", 0), "Retaliation": ("strike", "fist", 1), "Stunning": ("stun", "spiral", 0),
    "OneForOne": ("guard", "shield", 1), "OneForTwo": ("guard", "shield", 2), "Guardian": ("guard", "shield", 0),
    "VictoryShout": ("shout", "star", 0), "SlowingShout": ("shout", "wave", 0), "InspiringShout": ("shout", "horn", 1),
    "Stun": ("stun", "star", 0), "Shield": ("guard", "disc", 0), "Heal": ("heal", "cross", 0),
    "LightningStrike": ("shock", "bolt", 0), "HeavyThrow": ("strike", "hammer", 0), "Incineration": ("fire", "flame", 1),
    "Sandwich": ("heal", "sandwich", 0), "HeatBeam": ("fire", "arrow", 0), "MightyBlast": ("strike", "burst", 0),
    "FireShield": ("fire", "shield", 0), "Thunderclap": ("shock", "burst", 0), "Restoration": ("heal", "heart", 0),
    "Uppercut": ("strike", "fist", 0), "ZeroAndOne": ("shot", "disc", 1), "Reset": ("shot", "spiral", 0),
    "LightningReflex": ("shock", "bolts", 0), "FastStrike": ("strike", "bolt", 0), "ArrowShot": ("shot", "arrow", 0),
    "DeathFromAbove": ("strike", "arrow", 1), "Vampirism": ("drain", "fang", 0), "StunningFist": ("stun", "fist", 0),
    "Regeneration": ("heal", "drop", 0), "BurningFist": ("fire", "fist", 0), "StrongDot": ("drain", "drop", 1),
    "StrongVamp": ("drain", "fang", 1), "StrongStun": ("stun", "hammer", 0), "StrongHeal": ("heal", "cross", 2),
    "Ram": ("strike", "hammer", 1), "Firebeam": ("fire", "arrow", 1), "Roar": ("shout", "wave", 1),
    "Bite": ("drain", "fang", 2), "Volley": ("shot", "arrow", 2), "LaserBlast": ("shot", "burst", 0),
    "Machinegun": ("shot", "bolts", 0), "StunningShot": ("stun", "arrow", 0), "MassHurricane": ("stun", "wave", 0),
    "GodsPower": ("shock", "star", 0), "DroneRegeneration": ("heal", "drone", 0), "LesserShield": ("guard", "disc", 1),
    "AcidVial": ("drain", "vial", 0), "Firecracker": ("fire", "burst", 0), "Smash": ("strike", "hammer", 2),
    "VampiricTouch": ("drain", "heart", 0),
}

# Unit type -> (base colour, glyph).
UNIT_TYPES = {
    "Bully": ("#ef4f5f", "fist"), "Geek": ("#35c6f4", "disc"), "Nerd": ("#5cc94a", "star"),
    "Bohema": ("#b98cff", "wave"), "Muscles": ("#ffb03d", "hammer"), "Boss": ("#2b1d3a", "burst"),
    "MiniBoss": ("#6a4fc4", "fang"),
}


def svg(size, parts):
    """A square picture drawn on a 100 by 100 grid."""
    return _picture(size, size, parts, view_box="0 0 100 100")


def glyph(name, fill="#ffffff"):
    return (f'<g fill="{fill}" stroke="{INK}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">'
            f'{GLYPHS[name]}</g>')


def ability_icon(kind, glyph_name, pips):
    base, shade, light = KINDS[kind]
    parts = [
        f'<rect x="4" y="4" width="92" height="92" rx="22" fill="{INK}"/>',
        f'<rect x="9" y="9" width="82" height="82" rx="18" fill="{shade}"/>',
        f'<rect x="9" y="9" width="82" height="76" rx="18" fill="{base}"/>',
        f'<ellipse cx="34" cy="22" rx="18" ry="7" fill="{light}" opacity="0.8"/>',
        glyph(glyph_name),
    ]
    for i in range(pips):
        parts.append(f'<circle cx="{80 - i * 12}" cy="80" r="5" fill="#ffffff" stroke="{INK}" stroke-width="3"/>')
    return svg(128, parts)


def unit_type_icon(base, glyph_name):
    return svg(128, [
        f'<circle cx="50" cy="50" r="46" fill="{INK}"/>',
        f'<circle cx="50" cy="50" r="40" fill="{base}"/>',
        f'<ellipse cx="38" cy="26" rx="16" ry="7" fill="#ffffff" opacity="0.45"/>',
        glyph(glyph_name),
    ])


def equip_slot():
    # A shirt's outline, faint: the place a piece will fill.
    return svg(128, [
        '<path d="M34 22 L50 30 L66 22 L84 36 L74 50 L68 46 L68 80 L32 80 L32 46 L26 50 L16 36 Z" '
        'fill="#d9c9b0" stroke="#b8a58a" stroke-width="4" stroke-linejoin="round"/>',
    ])


def lock():
    return svg(64, [
        f'<path d="M32 44 L32 34 Q32 18 50 18 Q68 18 68 34 L68 44" fill="none" stroke="{INK}" stroke-width="12"/>',
        '<path d="M32 44 L32 34 Q32 18 50 18 Q68 18 68 34 L68 44" fill="none" stroke="#c9c3d6" stroke-width="6"/>',
        f'<rect x="20" y="42" width="60" height="46" rx="10" fill="{INK}"/>',
        '<rect x="26" y="48" width="48" height="34" rx="6" fill="#ffb03d"/>',
        f'<circle cx="50" cy="62" r="6" fill="{INK}"/>',
    ])


def pictures():
    out = {}
    for name in sorted(ABILITIES):
        kind, glyph_name, pips = ABILITIES[name]
        out[f"ability_{name.lower()}"] = ability_icon(kind, glyph_name, pips)
    for name in sorted(UNIT_TYPES):
        base, glyph_name = UNIT_TYPES[name]
        out[f"unit_type_{name.lower()}"] = unit_type_icon(base, glyph_name)
    out["equip_slot"] = equip_slot()
    out["unit_window_lock"] = lock()
    return out


def main(argv):
    write_pictures(os.path.join(assets_folder(argv), "art", "unit_window"), pictures().items())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
