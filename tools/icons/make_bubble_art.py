#!/usr/bin/env python3
"""Writes the pictures of the school's screen bubbles and unit cards.

assets/art/bubbles: the head bubble in its three styles (emotion, profession, need), the progress plate, the
off-screen arrow's tip and its two badges (a student, an assault), the fifteen emotion icons and one skill icon per
trained parameter. assets/art/cards: the card's plates and backs (default, locked), the placeholder figure, the star
row's stars, the shards bar with its can-upgrade marker, and one role icon per battle role the students play.

Run it again after changing a drawing: python3 tools/icons/make_bubble_art.py [--out DIR] (DIR in place of assets/)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from svg_art import INK, PANEL, assets_folder, shine, write_pictures, writer  # noqa: E402

svg = writer(__file__)


# ---------------------------------------------------------------------------------------------------------------
# Head bubbles: a round speech bubble with its tail down towards the unit's head.

def head_bubble(base, shade, rim):
    tail = "M62 128 L80 158 L98 128 Z"
    return [
        f'<path d="{tail}" fill="{INK}" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>',
        f'<circle cx="80" cy="72" r="66" fill="{INK}"/>',
        f'<circle cx="80" cy="72" r="60" fill="{rim}"/>',
        f'<path d="M66 126 L80 148 L94 126 Z" fill="{rim}"/>',
        f'<circle cx="80" cy="72" r="52" fill="{shade}"/>',
        f'<circle cx="80" cy="68" r="50" fill="{base}"/>',
        shine(58, 38, 18, 9),
    ]


BUBBLES = {
    "bubble_emotion": head_bubble(PANEL, "#e9d6b4", "#ffffff"),
    "bubble_prof": head_bubble("#ffe7a8", "#f0b84a", "#ffb03d"),
    "bubble_need": head_bubble("#ffd6da", "#f09aa4", "#ef4f5f"),
}


def progress_plate():
    return [
        f'<rect x="3" y="3" width="154" height="58" rx="29" fill="{INK}"/>',
        f'<rect x="8" y="8" width="144" height="48" rx="24" fill="#4a3a66"/>',
        f'<rect x="8" y="8" width="144" height="42" rx="21" fill="#5d4a80"/>',
        '<rect x="24" y="12" width="60" height="8" rx="4" fill="#ffffff" opacity="0.25"/>',
    ]


def pointer_tip():
    # Points right; the arrow turns about the badge's centre, so the tip sits right of it.
    return [
        f'<path d="M8 14 L56 40 L8 66 L20 40 Z" fill="{INK}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>',
        '<path d="M14 22 L48 40 L14 58 L23 40 Z" fill="#ffb03d"/>',
        '<path d="M14 22 L48 40 L23 40 Z" fill="#ffd07a"/>',
    ]


def badge(base, shade, inner):
    return [
        f'<circle cx="48" cy="48" r="44" fill="{INK}"/>',
        f'<circle cx="48" cy="48" r="38" fill="{shade}"/>',
        f'<circle cx="48" cy="45" r="36" fill="{base}"/>',
    ] + inner + [shine(34, 26, 12, 6)]


def pointer_default():
    # A student's face: round head, hair tuft, big eyes.
    face = [
        f'<circle cx="48" cy="50" r="22" fill="#ffd2a8" stroke="{INK}" stroke-width="4"/>',
        f'<path d="M26 46 C26 28 44 22 56 26 C66 28 72 36 70 46 C62 38 50 36 40 40 C34 42 30 44 26 46 Z" '
        f'fill="#7a4a2a" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
        f'<ellipse cx="40" cy="52" rx="3.5" ry="5" fill="{INK}"/>',
        f'<ellipse cx="56" cy="52" rx="3.5" ry="5" fill="{INK}"/>',
        f'<path d="M41 62 Q48 67 55 62" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>',
    ]
    return badge("#4a8df0", "#2f62b8", face)


def pointer_assault():
    # Two crossed blades.
    def blade(rotate):
        return (f'<g transform="rotate({rotate} 48 48)">'
                f'<rect x="44" y="16" width="8" height="46" rx="3" fill="#e8eef8" stroke="{INK}" stroke-width="4"/>'
                f'<rect x="36" y="60" width="24" height="7" rx="3" fill="#ffcb3d" stroke="{INK}" stroke-width="4"/>'
                f'<rect x="44" y="66" width="8" height="14" rx="3" fill="#8f5a3a" stroke="{INK}" stroke-width="4"/>'
                '</g>')
    return badge("#ef4f5f", "#b8303f", [blade(-35), blade(35)])


# ---------------------------------------------------------------------------------------------------------------
# Emotion icons, 64 px: faces for the moods, things for the wishes.

def face(fill, eyes, mouth, extra=()):
    return [f'<circle cx="32" cy="32" r="27" fill="{INK}"/>',
            f'<circle cx="32" cy="32" r="23" fill="{fill}"/>',
            shine(24, 20, 8, 4)] + list(eyes) + list(mouth) + list(extra)


def dots(y=28, ry=4):
    return [f'<ellipse cx="24" cy="{y}" rx="3" ry="{ry}" fill="{INK}"/>',
            f'<ellipse cx="40" cy="{y}" rx="3" ry="{ry}" fill="{INK}"/>']


def line(d, width=3.5):
    return f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def outlined(shape, fill, width=4):
    return shape.replace("/>", f' fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>')


EMOTIONS = {
    "angry": face("#ef4f5f", dots(31, 3.5) + [line("M18 22 L28 26"), line("M46 22 L36 26")],
                  [line("M22 44 Q32 37 42 44")]),
    "happy": face("#ffcb3d", [line("M20 28 Q24 23 28 28"), line("M36 28 Q40 23 44 28")],
                  [f'<path d="M20 38 Q32 52 44 38 Z" fill="{INK}"/>', '<path d="M25 42 Q32 47 39 42 Z" fill="#ef4f5f"/>']),
    "sad": face("#7fb4f0", dots(29), [line("M22 44 Q32 36 42 44")],
                ['<path d="M44 34 Q47 40 44 43 Q41 40 44 34 Z" fill="#35c6f4" stroke="#2b1d3a" stroke-width="2"/>']),
    "scared": face("#b98cff", [f'<circle cx="24" cy="28" r="5" fill="#ffffff" stroke="{INK}" stroke-width="3"/>',
                               f'<circle cx="40" cy="28" r="5" fill="#ffffff" stroke="{INK}" stroke-width="3"/>',
                               f'<circle cx="24" cy="28" r="1.8" fill="{INK}"/>',
                               f'<circle cx="40" cy="28" r="1.8" fill="{INK}"/>'],
                   [line("M20 44 L24 41 L28 44 L32 41 L36 44 L40 41 L44 44", 3)]),
    "surprised": face("#ffb03d", [f'<circle cx="24" cy="27" r="4" fill="{INK}"/>',
                                  f'<circle cx="40" cy="27" r="4" fill="{INK}"/>',
                                  line("M19 19 Q24 16 29 19"), line("M35 19 Q40 16 45 19")],
                      [f'<ellipse cx="32" cy="43" rx="6" ry="7" fill="{INK}"/>']),
    "monkey": [f'<circle cx="12" cy="30" r="9" fill="#b07a4a" stroke="{INK}" stroke-width="4"/>',
               f'<circle cx="52" cy="30" r="9" fill="#b07a4a" stroke="{INK}" stroke-width="4"/>',
               f'<circle cx="32" cy="32" r="25" fill="#8f5a3a" stroke="{INK}" stroke-width="4"/>',
               '<path d="M14 36 C14 24 24 22 32 28 C40 22 50 24 50 36 C50 48 42 54 32 54 C22 54 14 48 14 36 Z" '
               'fill="#f0c896"/>',
               f'<ellipse cx="25" cy="33" rx="3" ry="4" fill="{INK}"/>',
               f'<ellipse cx="39" cy="33" rx="3" ry="4" fill="{INK}"/>',
               line("M26 45 Q32 50 38 45"), shine(24, 16, 7, 3)],
    "banana": [outlined('<path d="M10 18 C14 44 36 56 56 44 C58 42 56 38 52 40 C36 46 22 36 18 16 Z"/>', "#ffe07a"),
               '<path d="M18 22 C24 38 36 44 50 42" fill="none" stroke="#e0a82a" stroke-width="3"/>',
               outlined('<rect x="12" y="10" width="7" height="9" rx="2"/>', "#8f5a3a", 3)],
    "book": [outlined('<path d="M6 16 L30 12 L32 52 L8 56 Z"/>', "#4a8df0"),
             outlined('<path d="M58 16 L34 12 L32 52 L56 56 Z"/>', "#6aa6ff"),
             '<path d="M12 24 L26 22 M12 32 L26 30 M12 40 L26 38" stroke="#ffffff" stroke-width="3" opacity="0.8"/>',
             '<path d="M38 22 L52 24 M38 30 L52 32 M38 38 L52 40" stroke="#ffffff" stroke-width="3" opacity="0.8"/>'],
    "bucks": [outlined('<rect x="6" y="16" width="52" height="32" rx="6" transform="rotate(-8 32 32)"/>', "#5cc94a"),
              outlined('<rect x="6" y="18" width="52" height="32" rx="6" transform="rotate(6 32 32)"/>', "#7ddc6a"),
              f'<circle cx="32" cy="34" r="9" fill="#4aa83a" stroke="{INK}" stroke-width="3"/>',
              '<path d="M32 28 L32 40 M29 31 Q32 28 35 31 Q29 34 35 37 Q32 40 29 37" fill="none" stroke="#ffffff" '
              'stroke-width="2.5" stroke-linecap="round"/>'],
    "cake": [outlined('<rect x="10" y="30" width="44" height="24" rx="5"/>', "#ffd6da"),
             '<path d="M10 38 Q16 44 21 38 Q26 44 32 38 Q38 44 43 38 Q48 44 54 38" fill="none" stroke="#ef4f5f" '
             'stroke-width="5"/>',
             outlined('<rect x="29" y="14" width="6" height="16" rx="2"/>', "#4a8df0", 3),
             '<path d="M32 4 Q37 10 32 13 Q27 10 32 4 Z" fill="#ffb03d"/>'],
    "donut": [f'<circle cx="32" cy="32" r="26" fill="#d8945a" stroke="{INK}" stroke-width="4"/>',
              '<path d="M8 30 C10 14 24 8 34 8 C48 8 58 20 56 32 C52 28 48 34 42 30 C36 36 30 28 24 34 C18 28 12 36 8 30 Z" '
              'fill="#ff7ab0"/>',
              f'<circle cx="32" cy="32" r="8" fill="#fff4dc" stroke="{INK}" stroke-width="4"/>',
              '<path d="M20 18 l4 2 M40 16 l3 3 M46 26 l4 0 M18 26 l2 3" stroke="#ffffff" stroke-width="3" '
              'stroke-linecap="round"/>'],
    "gamepad": [outlined('<path d="M10 26 C10 18 18 16 24 18 L40 18 C46 16 54 18 54 26 L58 42 C60 50 50 54 46 46 '
                         'L42 40 L22 40 L18 46 C14 54 4 50 6 42 Z"/>', "#6a4fc4"),
                '<path d="M16 29 L26 29 M21 24 L21 34" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>',
                '<circle cx="42" cy="26" r="3.5" fill="#ef4f5f"/><circle cx="48" cy="32" r="3.5" fill="#5cc94a"/>'],
    "forks": [outlined('<rect x="14" y="30" width="7" height="28" rx="3"/>', "#c8d0e0", 3),
              outlined('<path d="M10 8 L10 26 Q17 34 24 26 L24 8 L21 8 L21 22 L19 22 L19 8 L15 8 L15 22 L13 22 L13 8 Z"/>',
                       "#e8eef8", 3),
              outlined('<rect x="42" y="30" width="7" height="28" rx="3"/>', "#c8d0e0", 3),
              outlined('<path d="M45 6 C54 10 54 28 46 32 L44 32 Z"/>', "#e8eef8", 3)],
    "molecule": ['<path d="M32 32 L14 16 M32 32 L52 20 M32 32 L28 54" stroke="#2b1d3a" stroke-width="5"/>',
                 f'<circle cx="32" cy="32" r="11" fill="#5cc94a" stroke="{INK}" stroke-width="4"/>',
                 f'<circle cx="14" cy="16" r="8" fill="#35c6f4" stroke="{INK}" stroke-width="4"/>',
                 f'<circle cx="52" cy="20" r="8" fill="#ef4f5f" stroke="{INK}" stroke-width="4"/>',
                 f'<circle cx="28" cy="54" r="7" fill="#ffcb3d" stroke="{INK}" stroke-width="4"/>',
                 shine(28, 27, 4, 2)],
    "toilet": [outlined('<rect x="14" y="6" width="22" height="20" rx="4"/>', "#e8eef8"),
               outlined('<path d="M8 28 L48 28 C48 44 40 50 32 50 L30 58 L18 58 L18 48 C12 44 8 38 8 28 Z"/>', "#ffffff"),
               outlined('<ellipse cx="28" cy="29" rx="20" ry="5"/>', "#c8d0e0", 3),
               '<path d="M50 14 Q56 8 58 16" fill="none" stroke="#35c6f4" stroke-width="3" stroke-linecap="round"/>'],
}


# Skill icons, 64 px, by the parameter a training room teaches.
SKILLS = {
    "fighter": [outlined('<path d="M14 50 L44 10 L52 14 L24 56 Z"/>', "#e8eef8"),
                outlined('<rect x="8" y="44" width="22" height="7" rx="3" transform="rotate(35 19 47)"/>', "#ffcb3d", 3),
                outlined('<rect x="6" y="52" width="8" height="10" rx="3" transform="rotate(35 10 57)"/>', "#8f5a3a", 3)],
    "collector": [f'<circle cx="24" cy="38" r="17" fill="#ffcb3d" stroke="{INK}" stroke-width="4"/>',
                  f'<circle cx="42" cy="26" r="17" fill="#ffcb3d" stroke="{INK}" stroke-width="4"/>',
                  '<circle cx="42" cy="26" r="10" fill="#f0ae2c"/>', shine(36, 18, 5, 2.5)],
    "cook": [outlined('<path d="M14 34 C6 34 6 20 16 20 C16 8 34 6 36 16 C44 8 58 16 50 28 C56 34 50 40 46 38 L44 50 '
                      'L20 50 Z"/>', "#ffffff"),
             outlined('<rect x="18" y="48" width="28" height="8" rx="3"/>', "#e8eef8", 3)],
    "crafter": [outlined('<rect x="26" y="28" width="9" height="30" rx="3" transform="rotate(-35 30 43)"/>', "#8f5a3a", 3),
                outlined('<path d="M14 18 L40 6 L50 16 L26 30 Z"/>', "#c8d0e0")],
    "worker": [outlined('<path d="M8 44 C8 22 24 12 32 12 C40 12 56 22 56 44 Z"/>', "#ffcb3d"),
               outlined('<rect x="4" y="42" width="56" height="9" rx="4"/>', "#f0ae2c", 3),
               '<rect x="28" y="14" width="8" height="28" rx="3" fill="#ffe07a"/>'],
    "points": [outlined('<path d="M32 6 L39 23 L57 24 L43 36 L48 54 L32 44 L16 54 L21 36 L7 24 L25 23 Z"/>', "#b98cff"),
               shine(28, 20, 5, 2.5)],
}


# ---------------------------------------------------------------------------------------------------------------
# Cards.

def card_back(top, bottom, pattern):
    return [
        '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
        '<clipPath id="inside"><rect x="9" y="9" width="182" height="242" rx="17"/></clipPath></defs>',
        f'<rect x="3" y="3" width="194" height="254" rx="22" fill="{INK}"/>',
        '<rect x="9" y="9" width="182" height="242" rx="17" fill="url(#g)"/>',
        '<g clip-path="url(#inside)">',
    ] + pattern + ['</g>','<rect x="20" y="14" width="120" height="10" rx="5" fill="#ffffff" opacity="0.25"/>']


def rays(colour):
    return [f'<path d="M100 130 L{100 + 140 * dx} {130 + 140 * dy} L{100 + 140 * ex} {130 + 140 * ey} Z" '
            f'fill="{colour}" opacity="0.18"/>'
            for dx, dy, ex, ey in [(-1, -1, -0.5, -1), (0.5, -1, 1, -1), (1, 0.2, 1, 0.7), (-1, 0.2, -1, 0.7),
                                   (-0.3, 1, 0.3, 1)]]


def lock_icon():
    return [f'<path d="M76 118 L76 98 C76 70 124 70 124 98 L124 118" fill="none" stroke="{INK}" stroke-width="18"/>',
            '<path d="M76 118 L76 98 C76 70 124 70 124 98 L124 118" fill="none" stroke="#c8d0e0" stroke-width="9"/>',
            f'<rect x="62" y="114" width="76" height="62" rx="12" fill="#ffcb3d" stroke="{INK}" stroke-width="6"/>',
            f'<circle cx="100" cy="140" r="8" fill="{INK}"/><rect x="96" y="142" width="8" height="18" rx="3" fill="{INK}"/>']


def placeholder():
    return [f'<circle cx="64" cy="44" r="26" fill="#b8a8d8" stroke="{INK}" stroke-width="6"/>',
            f'<path d="M18 124 C18 86 40 74 64 74 C88 74 110 86 110 124 Z" fill="#b8a8d8" stroke="{INK}" '
            'stroke-width="6" stroke-linejoin="round"/>',
            '<path d="M56 36 Q64 26 72 36 Q72 44 64 48 L64 54" fill="none" stroke="#ffffff" stroke-width="6" '
            'stroke-linecap="round"/>', '<circle cx="64" cy="62" r="3.5" fill="#ffffff"/>']


def star(fill, shade):
    d = "M32 4 L40 22 L60 24 L45 37 L50 57 L32 47 L14 57 L19 37 L4 24 L24 22 Z"
    return [f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>',
            f'<path d="{d}" fill="{shade}"/>',
            f'<path d="M32 8 L38.5 23.5 L55 25.5 L43 36 L46 50 L32 42 L18 50 L21 36 L9 25.5 L25.5 23.5 Z" fill="{fill}"/>',
            shine(26, 22, 6, 3)]


def plate(fill, shade):
    return [f'<rect x="2" y="2" width="116" height="44" rx="14" fill="{INK}"/>',
            f'<rect x="6" y="6" width="108" height="36" rx="11" fill="{shade}"/>',
            f'<rect x="6" y="6" width="108" height="31" rx="11" fill="{fill}"/>']


def bar(fill, shade):
    return [f'<rect x="2" y="2" width="116" height="36" rx="18" fill="{INK}"/>',
            f'<rect x="6" y="6" width="108" height="28" rx="14" fill="{shade}"/>',
            f'<rect x="6" y="6" width="108" height="22" rx="11" fill="{fill}"/>',
            '<rect x="16" y="9" width="50" height="6" rx="3" fill="#ffffff" opacity="0.35"/>']


def can_upgrade():
    return [f'<circle cx="24" cy="24" r="21" fill="{INK}"/>', '<circle cx="24" cy="24" r="17" fill="#5cc94a"/>',
            '<path d="M24 11 L35 24 L28 24 L28 36 L20 36 L20 24 L13 24 Z" fill="#ffffff"/>']


def role(inner, colour):
    return [f'<circle cx="32" cy="32" r="29" fill="{INK}"/>', f'<circle cx="32" cy="32" r="24" fill="{colour}"/>'] + \
        inner + [shine(24, 18, 8, 3.5)]


ROLES = {
    "meleetank": role([outlined('<path d="M32 12 L48 18 L46 38 C44 46 38 50 32 54 C26 50 20 46 18 38 L16 18 Z"/>',
                                "#c8d0e0")], "#4a8df0"),
    "meleedps": role([outlined('<path d="M20 46 L42 14 L48 18 L26 50 Z"/>', "#e8eef8", 3),
                      outlined('<rect x="14" y="42" width="16" height="6" rx="2" transform="rotate(35 22 45)"/>',
                               "#ffcb3d", 3)], "#ef4f5f"),
    "rangeddps": role([f'<path d="M22 14 C40 20 40 44 22 50" fill="none" stroke="{INK}" stroke-width="5"/>',
                       '<path d="M22 14 C40 20 40 44 22 50" fill="none" stroke="#b97a4a" stroke-width="2.5"/>',
                       '<path d="M22 14 L22 50" stroke="#ffffff" stroke-width="2"/>',
                       outlined('<path d="M16 32 L48 32 L42 27 M48 32 L42 37"/>', "none", 3)], "#5cc94a"),
    "support": role([outlined('<path d="M26 14 L38 14 L38 26 L50 26 L50 38 L38 38 L38 50 L26 50 L26 38 L14 38 '
                              'L14 26 L26 26 Z"/>', "#ffffff")], "#35c6f4"),
    "debuff": role([outlined('<path d="M32 10 C40 22 48 28 48 38 C48 48 40 54 32 54 C24 54 16 48 16 38 '
                             'C16 28 24 22 32 10 Z"/>', "#b98cff"),
                    f'<circle cx="27" cy="38" r="3" fill="{INK}"/><circle cx="37" cy="38" r="3" fill="{INK}"/>'],
                   "#6a4fc4"),
}


def main():
    assets = assets_folder(sys.argv)
    bubbles, cards = [], []
    for name, parts in sorted(BUBBLES.items()):
        bubbles.append((name, svg(160, 164, parts)))
    bubbles.append(("progress_bubble", svg(160, 64, progress_plate(), "30 30 30 30")))
    bubbles.append(("pointer_tip", svg(64, 80, pointer_tip())))
    bubbles.append(("pointer_default", svg(96, 96, pointer_default())))
    bubbles.append(("pointer_assault", svg(96, 96, pointer_assault())))
    for name, parts in sorted(EMOTIONS.items()):
        bubbles.append((f"emotion_{name}", svg(64, 64, parts)))
    for name, parts in sorted(SKILLS.items()):
        bubbles.append((f"skill_{name}", svg(64, 64, parts)))

    cards.append(("card_default_back", svg(200, 260, card_back("#a89ad8", "#6a4fc4", rays("#ffffff")))))
    cards.append(("card_lock_back", svg(200, 260, card_back("#8a8498", "#4a4458", lock_icon()))))
    cards.append(("card_placeholder", svg(128, 128, placeholder())))
    cards.append(("card_plate", svg(120, 48, plate("#6a4fc4", "#4a3590"), "18 18 18 18")))
    cards.append(("card_plate_light", svg(120, 48, plate(PANEL, "#e9d6b4"), "18 18 18 18")))
    cards.append(("star_on", svg(64, 64, star("#ffcb3d", "#e09a2a"))))
    cards.append(("star_off", svg(64, 64, star("#8a7aa8", "#5d4a80"))))
    cards.append(("shards_back", svg(120, 40, bar("#4a3a66", "#3a2c52"), "19 19 19 19")))
    cards.append(("shards_fill", svg(120, 40, bar("#b98cff", "#8a5ad8"), "19 19 19 19")))
    cards.append(("can_upgrade", svg(48, 48, can_upgrade())))
    for name, parts in sorted(ROLES.items()):
        cards.append((f"role_{name}", svg(64, 64, parts)))

    write_pictures(os.path.join(assets, "art", "bubbles"), bubbles)
    write_pictures(os.path.join(assets, "art", "cards"), cards)


if __name__ == "__main__":
    main()
