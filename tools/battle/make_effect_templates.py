#!/usr/bin/env python3
"""Writes the fight's effect templates into assets/templates/battle/fx and the table that names them
(assets/settings/BattleFXResources.xml): the seventeen ultimates, the attacks of every class and of the three
student types, the weapon shots, the three status effects, and the bursts a fighter's view plays on itself.

Each template is an effect object with its behaviour (VFXUltimate, VFXLinearMove, VFXMeleeAttack, ...) and its
values: where it is placed, how it travels, when it lands, its flashes and hits, and the shake. Its particles are the
battle's own emitters (assets/effects/battle/<name>.effect.xml) where they exist, else the shared sparks; the tinted
sprites round them give every ultimate its own colour and shape.

Run it again after changing an effect or once the battle's emitters change:
python3 tools/battle/make_effect_templates.py [--out DIR] (DIR in place of assets/)
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")


def emitter(name, layer, order=50, fallback="sparks"):
    battle = os.path.join(ASSETS, "effects", "battle", f"{name}.effect.xml")
    path = f"effects/battle/{name}.effect.xml" if os.path.exists(battle) else f"effects/{fallback}.effect.xml"
    return f'<ParticleEmitter effect="{path}" sortingLayer="{layer}" orderInLayer="{order}"/>'


def sprite(name, colour, size, layer, order=40, blend="Additive", pos="0 0 0", rot=None):
    rotation = f' rot="{rot}"' if rot else ""
    return (f'<Object name="Look_{name}" pos="{pos}"{rotation}><SpriteRenderer sprite="{name}" color="{colour}" '
            f'size="{size}, {size}" sortingLayer="{layer}" orderInLayer="{order}" blend="{blend}"/></Object>')


def sub(name, effect, colour, size, layer, shape="spark", active=False, look=False):
    """A sub-effect: a burst of particles, over a tinted sprite when it lives only as long as its effect (a copy
    spawned for three seconds shows its particles alone, so nothing stands still after the burst)."""
    state = "" if active else ' active="false"'
    shown = sprite(shape, colour, size, layer) if look else ""
    return f'<Object name="{name}"{state}>{emitter(effect, layer)}{shown}</Object>'



def write(folder, name, comment, body):
    with open(os.path.join(folder, f"{name}.xml"), "w", encoding="utf-8") as handle:
        handle.write(f"<!-- {comment} Written by tools/battle/make_effect_templates.py. -->\n{body}\n")


# The ultimates: (field name, class, behaviour, comment, look).
ULTIMATES = {
    "TorchUltimate": dict(cls="torch", kind="shield", colour="#FF8A2AE0", shape="ring", size=2.6,
                          note="The fire ring hung round each shielded fighter; the caster's view shows its "
                               "pillar of fire (Cast) for the length of the cast.",
                          position="Enemies"),
    "StaticUltimate": dict(cls="static", kind="ultimate", position="Enemies", colour="#35C6F4FF", shape="spark",
                           size=3.6, length=1.3, delay=0.15, flashes=3,
                           note="Bolts fall on every standing enemy in turn, blue and white."),
    "FloraUltimate": dict(cls="flora", kind="ultimate", position="Allies", colour="#5CC94AE0", shape="ui_star",
                          size=2.2, length=1.4, delay=0.1,
                          note="Leaves and green stars rise round each of her side's fighters."),
    "GlitchUltimate": dict(cls="glitch", kind="ultimate", position="EnemiesCenter", colour="#E04AF0C0",
                           shape="ring", size=7.5, length=1.2, delay=0.2,
                           note="A magenta tear opens over the middle of the enemies' side and folds shut."),
    "LuckyUltimate": dict(cls="lucky", kind="ultimate", position="Source", colour="#FFCB3DFF", shape="ui_star",
                          size=3.0, length=1.1, delay=0.05, flashes=5,
                          note="Gold stars burst round the caster, who slips every blow."),
    "ArcherUltimate": dict(cls="archer", kind="ultimate", position="Enemies", colour="#FFE9A8FF", shape="spark",
                           size=2.4, length=1.5, delay=0.35, start="0, 3.5, -0.2",
                           note="A rain of arrows drops from above onto each enemy."),
    "RickUltimate": dict(cls="rick", kind="ultimate", position="Enemies", colour="#8CFF6AD0", shape="ring",
                         size=3.0, length=1.4, delay=0.2,
                         note="A green portal swirls open under each enemy."),
    "SaurusUltimate": dict(cls="saurus", kind="ultimate", position="Target", colour="#C9864AE0", shape="smoke_puff",
                           size=3.2, length=1.6, delay=0.1, rotate=True, duration=1.5,
                           note="The roar lifts the target and spins it round in a brown dust cloud."),
    "ScientistUltimate": dict(cls="scientist", kind="ultimate", position="EnemiesCenter", colour="#9CF04AC0",
                              shape="smoke_puff", size=8.0, length=2.4, delay=0.15,
                              note="An acid cloud settles over the enemies' side; it ends by its ticks."),
    "WandererUltimate": dict(cls="wanderer", kind="ultimate", position="EnemiesCenter", colour="#B98CFFC0",
                             shape="ring", size=6.0, length=1.6, delay=0.25, flashes=4,
                             note="A violet storm of dust sweeps the enemies' side."),
    "GeekUltimate": dict(cls="geek", kind="ultimate", position="Enemies", colour="#4AE0F0E0", shape="spark",
                         size=2.8, length=1.2, delay=0.1,
                         note="Cyan data bolts strike every standing enemy."),
    "MusclesUltimate": dict(cls="muscles", kind="ultimate", position="Target", colour="#EF4F5FC0", shape="ring",
                            size=4.5, length=1.0, delay=0.2,
                            note="A red shock wave rings out from the target of the slam."),
    "LaserUltimate": dict(cls="laser", kind="beam", colour="#FF3A5AE0", shape="spark", size=2.0, length=1.4,
                          note="A held red beam from the caster's eye across the enemies' side."),
    "CyborgUltimate": dict(cls="cyborg", kind="rocket", colour="#FFB03DFF", shape="ring", size=1.4, length=1.4,
                           hit="ult_cyborg_blast",
                           note="A rocket fist arcs high over the field for most of the cast and bursts on the "
                                "target."),
    "GangsterUltimate": dict(cls="gangster", kind="volley", colour="#FFE36AFF", shape="spark", size=1.2,
                             length=0.45, delay=0.35,
                             note="One of eight golden shots thrown through the middle of the cast; the burst "
                                  "lands with the last."),
    "PunkgirlUltimate": dict(cls="punkgirl", kind="melee", colour="#FF6AC8FF", shape="ui_star", size=3.0,
                             length=0.6, note="A pink guitar smash: a flash at the hand and stars on the head."),
    "BullyUltimateAttack": dict(cls="bully", kind="laser", colour="#FF3A2AFF", width=1.6, ultimate=True,
                                draw=1.3, flash="ult_bully_glare", glow="fx_glowline",
                                note="The eye laser of the ultimate: a thick red beam that burns its way to the "
                                     "target through the cast."),
}

# The attacks by class: (field name, class, melee or ranged, colour).
ATTACKS = [
    ("TorchNormalAttack", "torch", "melee", "#FF8A2AFF"),
    ("LuckyNormalAttack", "lucky", "melee", "#FFCB3DFF"),
    ("SaurusNormalAttack", "saurus", "melee", "#C9864AFF"),
    ("CyborgNormalAttack", "cyborg", "melee", "#9AA3D8FF"),
    ("PunkgirlNormalAttack", "punkgirl", "melee", "#FF6AC8FF"),
    ("StaticNormalAttack", "static", "ranged", "#35C6F4FF"),
    ("FloraNormalAttack", "flora", "ranged", "#5CC94AFF"),
    ("GlitchNormalAttack", "glitch", "ranged", "#E04AF0FF"),
    ("ArcherNormalAttack", "archer", "arrow", "#FFE9A8FF"),
    ("RickNormalAttack", "rick", "ranged", "#8CFF6AFF"),
    ("LaserNormalAttack", "laser", "ranged", "#FF3A5AFF"),
    ("GangsterNormalAttack", "gangster", "bullet", "#FFE36AFF"),
    ("ScientistNormalAttack", "scientist", "arc", "#9CF04AFF"),
    ("WandererNormalAttack", "wanderer", "ranged", "#B98CFFFF"),
    ("KidNormalAttackRange", "kid", "ranged", "#FFFFFFFF"),
    ("KidNormalAttackRangeCurved", "kid_curved", "arc", "#FFF4DCFF"),
    ("KidNormalAttackMelee", "kid_melee", "melee", "#FFFFFFFF"),
    ("BullyNormalAttack", "bully", "ranged", "#EF4F5FFF"),
    ("GeekNormalAttack", "geek", "ranged", "#4A8DF0FF"),
    ("GeekStrongAttack", "strong_geek", "arc", "#35C6F4FF"),
    ("MusclesNormalAttack", "muscles", "arc", "#FFB03DFF"),
    ("MusclesStrongAttack", "strong_muscles", "arc", "#EF4F5FFF"),
    ("Pistol", "weapon_pistol", "bullet", "#FFE36AFF"),
    ("Shotgun", "weapon_shotgun", "bullet", "#FFB03DFF"),
    ("MeleeWeapon", "weapon_melee", "melee", "#FFFFFFFF"),
]

STATUS = [
    ("FireShield", "fire_shield", "#FF8A2AC0", "ring", 2.2, "0 1.0 -0.3"),
    ("AcidSplash", "acid_splash", "#9CF04AC0", "smoke_puff", 1.8, "0 0.8 -0.3"),
    ("Stun", "stun", "#FFCB3DFF", "ui_star", 0.9, "0 2.3 -0.3"),
]

BURSTS = [
    ("hit", "hit_burst", "#FFFFFFFF", "spark", 1.2),
    ("heal", "heal", "#5CC94AE0", "ui_star", 1.4),
    ("stun", "stun", "#FFCB3DFF", "ui_star", 0.8),
    ("shield", "shield", "#35C6F4C0", "ring", 2.2),
    ("dust", "move_dust", "#D9D3F080", "smoke_puff", 0.7),
]


def effect_name(cls, prefix):
    if cls.startswith("strong_") or cls.startswith("weapon_"):
        return cls
    return f"{prefix}_{cls}"


def ultimate_body(field, u):
    layer = "UI_VFX"
    effect = effect_name(u["cls"], "ult")
    colour, shape, size = u.get("colour"), u.get("shape", "spark"), u.get("size", 2.0)
    kind = u["kind"]
    if kind == "shield":
        return (f'<Object name="{field}" active="false">\n'
                f'  <VFXUltimate vfxPosition="{u["position"]}" particleSystem="#Particles" shield="#Ripple" '
                f'startOffset="0, 1.0, -0.3" hitPosition="0, 0, 0" hitScale="1.6" destroyDelay="1"/>\n'
                f'  <Object name="Particles">{emitter("fire_shield", "VFX")}</Object>\n'
                f'  {sprite(shape, colour, size, "VFX")}\n'
                f'  <Object name="Ripple"><ShieldRipple/></Object>\n'
                # Behind the caster, who stands over the darkened field in the same layer.
                f'  <Object name="Cast" active="false">{emitter(effect, layer, -10)}'
                f'{sprite("ring", colour, 3.4, layer, -12, pos="0 0.1 0", rot="90 0 0")}</Object>\n</Object>')
    if kind == "ultimate":
        rotate = ' rotateTarget="true"' if u.get("rotate") else ""
        duration = f' duration="{u["duration"]}"' if u.get("duration") else ""
        flashes = ""
        flash_object = ""
        if u.get("flashes"):
            flashes = f' flash="#Flash" flashCount="{u["flashes"]}" delayBetweenFlash="0.12" flashStartDelay="0.1"'
            flash_object = "\n  " + sub("Flash", "flash_hand", colour, size * 0.4, layer)
        start = u.get("start", "0, 0.8, -0.3")
        listed = u["position"] in ("Enemies", "Allies", "EnemiesCenter", "AlliesCenter")
        vfx_object = ' vfxObject="#Strike"' if listed else ""
        strike = ("\n  " + sub("Strike", effect, colour, size, layer, shape, look=True)) if listed else ""
        own = "" if listed else "\n  " + emitter(effect, layer) + "\n  " + sprite(shape, colour, size, layer)
        return (f'<Object name="{field}" active="false">\n'
                f'  <VFXUltimate vfxPosition="{u["position"]}"{vfx_object} destroyDelay="{u["length"]}" '
                f'animationStartDelay="{u.get("delay", 0.1)}" startOffset="{start}" endOffset="0, 1.2, -0.3" '
                f'cameraShakeDelay="0.25" cameraShakeStrenght="1.3"{rotate}{duration}{flashes}/>'
                f'{own}{strike}{flash_object}\n</Object>')
    if kind == "beam":
        return (f'<Object name="{field}" active="false">\n'
                f'  <VFXLinearMove simulateMove="true" simulateDuration="{u["length"]}" sourceBone="Eye" '
                f'targetBone="Body" simulationOffset="0, 0, -0.2" aiSpecialOffset="0, 0, 0" setDirection="true" '
                f'upscale="0.2, 1" upscaleObject="#Beam" upscaleDuration="0.25" cameraShakeDelay="0.1"/>\n'
                f'  <Object name="Beam" pos="3 0 0">{emitter(effect, layer)}'
                f'<SpriteRenderer sprite="spark" color="{colour}" size="7, 0.9" sortingLayer="{layer}" '
                f'orderInLayer="45" blend="Additive"/></Object>\n</Object>')
    if kind in ("rocket", "volley"):
        height = 2.5 if kind == "rocket" else 0.2
        hit = sub("Hit", u.get("hit", "hit_burst"), colour, size * 2.2, layer, "ring")
        delay = f' animationStartDelay="{u["delay"]}"' if u.get("delay") else ""
        return (f'<Object name="{field}" active="false">\n'
                f'  <VFXLinearMove duration="{u["length"]}"{delay} height="{height}" heightCurve="0 0; 0.5 1; 1 0" '
                f'sourceBone="Hand" targetBone="Body" rotateToTarget="true" updateRotation="true" hit="#Hit" '
                f'flash="#Flash" disableOnCompleted="true" cameraShakeDelay="{u["length"]}"/>\n'
                f'  {emitter(effect, layer)}\n  {sprite(shape, colour, size, layer)}\n  {hit}\n'
                f'  {sub("Flash", "flash_hand", colour, size, layer)}\n</Object>')
    if kind == "melee":
        return (f'<Object name="{field}" active="false">\n'
                f'  <VFXMeleeAttack flash="#Flash" hit="#Hit" playHit="Start" animationStartDelay="0.2" '
                f'startOffset="0.3, 0, -0.3" endHitOffset="0, 0, -0.3" cameraShakeDelay="0.2"/>\n'
                f'  {sub("Flash", "flash_hand", colour, size * 0.6, layer)}\n'
                f'  {sub("Hit", effect, colour, size, layer, shape)}\n</Object>')
    if kind == "laser":
        return laser_body(field, effect, u["colour"], u["width"], layer, u["draw"], u["flash"], u["glow"])
    raise ValueError(kind)


def laser_body(field, effect, colour, width, layer, draw=0.35, flash="flash_hand", glow=None):
    """The eye laser. The line reaches the target as its drawing ends, and goes with it, so `draw` is how long
    the beam is seen; `glow` names a soft sprite drawn across the beam's width."""
    body = f' sprite="{glow}"' if glow else ""
    return (f'<Object name="{field}" active="false">\n'
            f'  <VFXBullyStrongLaser laser="#Beam" laserCenter="#Core" useCenter="true" flashEffect="#Flash" '
            f'hitEffect="#Hit" drawLineDuration="{draw}" animationStartDelay="0.2" startOffset="0, 0, -0.3" '
            f'endOffset="0, 1.2, 0" cameraShakeDelay="0.3"/>\n'
            f'  <Object name="Beam"><LineStrip width="{width}" color="{colour}" worldSpace="true"{body} '
            f'sortingLayer="{layer}" orderInLayer="44" blend="Additive"/></Object>\n'
            f'  <Object name="Core"><LineStrip width="{width * 0.35 if not glow else width * 0.22:.2f}" '
            f'color="#FFFFFFFF" worldSpace="true" sortingLayer="{layer}" orderInLayer="46" blend="Additive"/>'
            f'</Object>\n'
            f'  {sub("Flash", flash, colour, 0.9, layer, "ring", True)}\n'
            f'  {sub("Hit", effect, colour, 1.4, layer, "spark", True)}\n</Object>')


def attack_body(field, cls, style, colour):
    layer = "VFX"
    effect = effect_name(cls.replace("_curved", "").replace("_melee", ""), "attack")
    if style == "melee":
        return (f'<Object name="{field}" active="false">\n'
                f'  <VFXMeleeAttack flash="#Flash" hit="#Hit" playHit="Completed" startOffset="0.2, 0, -0.2" '
                f'endHitOffset="0, -0.2, -0.3"/>\n'
                f'  {sub("Flash", "flash_hand", colour, 0.7, layer)}\n'
                f'  {sub("Hit", effect, colour, 1.3, layer, "spark")}\n</Object>')
    height = {"arc": 1.6, "arrow": 0.6, "bullet": 0.0}.get(style, 0.3)
    duration = {"bullet": 0.22, "arrow": 0.35}.get(style, 0.4)
    size = {"bullet": 0.35, "arrow": 0.8}.get(style, 0.6)
    shape = "ring" if style == "arc" else "spark"
    return (f'<Object name="{field}" active="false">\n'
            f'  <VFXLinearMove duration="{duration}" height="{height}" heightCurve="0 0; 0.5 1; 1 0" sourceBone="Hand" '
            f'targetBone="Body" rotateToTarget="{"true" if style in ("arrow", "bullet") else "false"}" '
            f'updateRotation="true" hit="#Hit" flash="#Flash" disableOnCompleted="true"/>\n'
            f'  {emitter(effect, layer)}\n  {sprite(shape, colour, size, layer)}\n'
            f'  {sub("Hit", "hit_burst", colour, 1.1, layer, "ring")}\n'
            f'  {sub("Flash", "flash_hand", colour, 0.5, layer)}\n</Object>')


def main(argv):
    global ASSETS
    out_root = ASSETS
    if "--out" in argv:
        out_root = argv[argv.index("--out") + 1]
    folder = os.path.join(out_root, "templates", "battle", "fx")
    os.makedirs(folder, exist_ok=True)
    names = {}
    for field, u in ULTIMATES.items():
        name = f"ult_{u['cls']}"
        write(folder, name, u["note"], ultimate_body(field, u))
        names[field] = name
    for field, cls, style, colour in ATTACKS:
        name = cls if cls.startswith(("strong_", "weapon_")) else f"attack_{cls}"
        write(folder, name, f"The {cls.replace('_', ' ')} attack: a {style} blow.", attack_body(field, cls, style, colour))
        names[field] = name
    write(folder, "strong_bully", "The Bully's strong eye laser: a thin red beam drawn to the target.",
          laser_body("BullyStrongAttack", "strong_bully", "#EF4F5FFF", 0.22, "VFX"))
    names["BullyStrongAttack"] = "strong_bully"
    status_names = []
    for kind, effect, colour, shape, size, pos in STATUS:
        body = (f'<Object name="{kind}">\n  <VFXPerUnit/>\n  <Object name="Look" pos="{pos}">{emitter(effect, "VFX")}'
                f'{sprite(shape, colour, size, "VFX")}</Object>\n</Object>')
        write(folder, kind.lower(), f"The {kind} status, hung under a fighter while it lasts.", body)
        status_names.append(f"battle/fx/{kind.lower()}")
    for kind, effect, colour, shape, size in BURSTS:
        body = f'<Object name="Burst_{kind}" active="false">{emitter(effect, "VFX", 20)}</Object>'
        write(folder, f"burst_{kind}", f"The fighter's own {kind} burst.", body)
    settings = os.path.join(out_root, "settings")
    os.makedirs(settings, exist_ok=True)
    attributes = "\n".join(f'                   {field[0].lower()}{field[1:]}="battle/fx/{name}"'
                           for field, name in names.items())
    with open(os.path.join(settings, "BattleFXResources.xml"), "w", encoding="utf-8") as handle:
        handle.write('<?xml version="1.0" encoding="utf-8"?>\n<!-- The battle\'s effect templates, each named by '
                     'its template. Written by tools/battle/make_effect_templates.py. -->\n'
                     f'<BattleFXResources PerUnitVFXS="{", ".join(status_names)}"\n{attributes}/>\n')


if __name__ == "__main__":
    main(sys.argv[1:])
