"""The shared clip library of the humanoid rigs, keyed on the common bone layout.

Every move has weight: an anticipation against the move, a fast middle and a follow-through in hair, cape and props
that settles after the body. Idles breathe and blink.
"""

EASE = "0.42 0 0.58 1"
SNAP = "0.1 0.8 0.25 1"      # fast out of the start, long settle: strikes and recoils
WIND = "0.55 0 0.9 0.45"     # slow into the end: anticipations


class Clip:
    def __init__(self, name, duration):
        self.name, self.duration = name, duration
        self.bones = {}   # bone -> kind -> [(t, values, curve)]
        self.slots = {}   # slot -> ("attachment", [(t, name)]) or ("color", [(t, rgba)])

    def key(self, bone, kind, keys, curve=EASE):
        track = self.bones.setdefault(bone, {}).setdefault(kind, [])
        for k in keys:
            t, *values = k
            track.append((t, values, curve))
        return self

    def rot(self, bone, *keys, curve=EASE):
        return self.key(bone, "Rotate", [(t, a) for t, a in keys], curve)

    def move(self, bone, *keys, curve=EASE):
        return self.key(bone, "Translate", keys, curve)

    def scale(self, bone, *keys, curve=EASE):
        return self.key(bone, "Scale", keys, curve)

    def attach(self, slot, *keys):
        self.slots[slot] = ("Attachment", list(keys))
        return self

    def face(self, t, eyes=None, mouth=None, brows=None):
        """Switches the face's parts at a time, by their attachment names' last word ("pain" is eyes_pain)."""
        for slot, look in (("eyes", eyes), ("mouth", mouth), ("brows", brows)):
            if look is not None:
                name = slot if look == "rest" else f"{slot}_{look}"
                kind, keys = self.slots.setdefault(slot, ("Attachment", []))
                keys.append((t, name))
        return self

    def color(self, slot, *keys):
        self.slots[slot] = ("Color", list(keys))
        return self

    def xml(self):
        out = [f'  <Animation name="{self.name}" duration="{self.duration:g}">']
        for bone, kinds in self.bones.items():
            out.append(f'    <Bone name="{bone}">')
            for kind, keys in kinds.items():
                parts = []
                for t, values, curve in sorted(keys, key=lambda k: k[0]):
                    if kind == "Rotate":
                        v = f'angle="{values[0]:g}"'
                    else:
                        v = f'x="{values[0]:g}" y="{values[1]:g}"'
                    parts.append(f'<Key t="{t:g}" {v} curve="{curve}"/>')
                out.append(f'      <{kind}>{"".join(parts)}</{kind}>')
            out.append('    </Bone>')
        for slot, (kind, keys) in self.slots.items():
            if kind == "Attachment":
                body = "".join(f'<Key t="{t:g}" name="{n}"/>' for t, n in sorted(keys, key=lambda k: k[0]))
            else:
                body = "".join(f'<Key t="{t:g}" color="{c}"/>' for t, c in keys)
            out.append(f'    <Slot name="{slot}"><{kind}>{body}</{kind}></Slot>')
        out.append('  </Animation>')
        return "\n".join(out)


def blink(clip, at):
    clip.face(at, eyes="closed").face(at + 0.12, eyes="rest")


def rest_face(clip):
    """Every clip starts from the resting face on the slots it does not switch itself, since a switched part
    stays until a clip switches it back."""
    for slot in ("eyes", "mouth", "brows"):
        kind, keys = clip.slots.setdefault(slot, ("Attachment", []))
        if kind == "Attachment" and not any(t == 0 for t, _ in keys):
            keys.append((0, slot))
    return clip


def effort(clip, wind, end):
    """An attack's face: set from the wind-up, back to rest as it recovers."""
    return clip.face(wind * 0.5, brows="effort", mouth="effort").face(end, brows="rest", mouth="rest")


def breathe(clip, period, depth=0.03):
    t = 0.0
    keys = []
    while t < clip.duration + 1e-6:
        keys += [(t, 1, 1), (t + period / 2, 1 - depth * 0.3, 1 + depth)]
        t += period
    keys = [k for k in keys if k[0] <= clip.duration + 1e-6]
    if keys[-1][0] < clip.duration:
        keys.append((clip.duration, 1, 1))
    clip.scale("body", *keys)
    # The head rides the breath a little later, and the hair later still.
    clip.rot("head", (0, 0), (period * 0.55, 1.5), (period * 1.05, 0), (clip.duration, 0))
    clip.rot("hair", (0, 0), (period * 0.7, -3), (period * 1.2, 1), (clip.duration, 0))
    clip.rot("arm1_1", (0, 0), (period / 2, -2), (period, 0), (clip.duration, 0))
    clip.rot("arm2_1", (0, 0), (period / 2, 2), (period, 0), (clip.duration, 0))


def gait(clip, swing, knee, arm, bob, lean, lag=0.08):
    d = clip.duration
    h = d / 2
    clip.rot("leg1_1", (0, swing), (h, -swing), (d, swing))
    clip.rot("leg2_1", (0, -swing), (h, swing), (d, -swing))
    clip.rot("leg1_2", (0, 0), (h * 0.5, knee), (h, 0), (h * 1.5, knee * 0.3), (d, 0))
    clip.rot("leg2_2", (0, knee * 0.3), (h * 0.5, 0), (h, knee * 0.3), (h * 1.5, knee), (d, knee * 0.3))
    clip.rot("arm1_1", (0, -arm), (h, arm), (d, -arm))
    clip.rot("arm2_1", (0, arm), (h, -arm), (d, arm))
    clip.rot("arm1_2", (0, 10), (h, 25), (d, 10))
    clip.rot("arm2_2", (0, 25), (h, 10), (d, 25))
    clip.move("hip", (0, 0, 0), (h / 2, 0, bob), (h, 0, 0), (h * 1.5, 0, bob), (d, 0, 0))
    clip.rot("body", (0, lean), (h / 2, lean + 2), (h, lean), (h * 1.5, lean + 2), (d, lean))
    clip.rot("hair", (0, -4), (h / 2 + lag, 4), (h + lag, -4), (h * 1.5 + lag, 4), (d, -4))
    clip.rot("cape", (0, 6 + lean), (h / 2 + lag, 14 + lean), (h + lag, 6 + lean), (h * 1.5 + lag, 14 + lean),
             (d, 6 + lean))


def invisible(clip):
    half = "#ffffff55"
    for slot in ("body", "head", "hair", "arm1_1", "arm2_1", "leg1_1", "leg2_1", "eyes", "mouth", "brows"):
        clip.color(slot, (0, half), (clip.duration, half))
    return clip


def idle_clip(period=1.5, depth=0.03, sway=0.0, bounce=0.0, tilt=0.0, blink_at=2.3):
    """A standing idle of three seconds: breathing (the period divides the loop), a shift of weight from foot to
    foot (sway, in figure units), a bounce on the toes, a tilt of the head, and one blink."""
    idle = Clip("idle", 3.0)
    breathe(idle, period, depth)
    if sway or bounce:
        idle.move("hip", (0, 0, 0), (0.75, sway, -abs(sway) * 0.2 + bounce), (1.5, 0, 0),
                  (2.25, -sway, -abs(sway) * 0.2 + bounce), (3.0, 0, 0))
        idle.rot("body", (0, 0), (0.75, -sway * 20), (1.5, 0), (2.25, sway * 20), (3.0, 0))
        idle.rot("leg1_1", (0, 0), (0.75, sway * 30), (1.5, 0), (2.25, -sway * 10), (3.0, 0))
        idle.rot("leg2_1", (0, 0), (0.75, sway * 10), (1.5, 0), (2.25, -sway * 30), (3.0, 0))
    if tilt:
        idle.rot("head", (0, 0), (1.0, tilt), (2.0, tilt * 0.4), (3.0, 0))
    blink(idle, blink_at)
    return rest_face(idle)


def humanoid_library(idle=None):
    clips = []
    clips.append(idle_clip(**(idle or {})))

    # The running flag shows the run clip on Walking's row, and Running's row the walk clip.
    walk = Clip("walk", 0.9)
    gait(walk, 22, 30, 18, 0.04, 3)
    clips.append(walk)
    run = Clip("run", 0.55)
    gait(run, 38, 60, 40, 0.08, 10, lag=0.05)
    clips.append(run)

    sitting = Clip("sitting", 3.0)
    sitting.move("hip", (0, 0, -0.3), (3.0, 0, -0.3))
    sitting.rot("leg1_1", (0, -85), (3.0, -85))
    sitting.rot("leg2_1", (0, -80), (3.0, -80))
    sitting.rot("leg1_2", (0, 85), (3.0, 85))
    sitting.rot("leg2_2", (0, 80), (3.0, 80))
    sitting.scale("body", (0, 1, 1), (1.5, 0.99, 1.025), (3.0, 1, 1))
    sitting.rot("head", (0, 0), (0.9, 2), (1.8, 0), (3.0, 0))
    sitting.rot("arm1_1", (0, -20), (3.0, -20))
    sitting.rot("arm1_2", (0, 40), (3.0, 40))
    blink(sitting, 1.9)
    clips.append(sitting)

    drag = Clip("drag", 1.2)
    drag.rot("root", (0, 6), (0.6, -6), (1.2, 6))
    for limb, amp in (("leg1_1", 12), ("leg2_1", -10), ("arm1_1", 25), ("arm2_1", -20)):
        drag.rot(limb, (0, amp), (0.6, -amp * 0.6), (1.2, amp))
    drag.rot("leg1_2", (0.1, 15), (0.7, 0), (1.2, 15))
    drag.rot("leg2_2", (0.1, 5), (0.7, 20), (1.2, 5))
    drag.rot("hair", (0.15, -10), (0.75, 10), (1.2, -10))
    drag.rot("cape", (0.15, -14), (0.75, 14), (1.2, -14))
    drag.attach("mouth", (0, "mouth_open"))
    clips.append(drag)

    landing = Clip("landing", 0.5)
    landing.move("hip", (0, 0, 0.05), (0.08, 0, -0.14), (0.22, 0, 0.02), (0.36, 0, -0.02), (0.5, 0, 0), curve=SNAP)
    landing.scale("body", (0, 0.95, 1.06), (0.08, 1.14, 0.84), (0.22, 0.96, 1.05), (0.36, 1.02, 0.98),
                  (0.5, 1, 1), curve=SNAP)
    landing.rot("leg1_1", (0, 0), (0.08, -25), (0.3, 0), (0.5, 0))
    landing.rot("leg1_2", (0, 0), (0.08, 40), (0.3, 0), (0.5, 0))
    landing.rot("leg2_1", (0, 0), (0.08, -20), (0.3, 0), (0.5, 0))
    landing.rot("leg2_2", (0, 0), (0.08, 35), (0.3, 0), (0.5, 0))
    landing.rot("arm1_1", (0, 60), (0.1, -30), (0.3, 5), (0.5, 0))
    landing.rot("arm2_1", (0, -60), (0.1, 30), (0.3, -5), (0.5, 0))
    landing.rot("hair", (0, 0), (0.12, 14), (0.28, -6), (0.42, 2), (0.5, 0))
    landing.rot("cape", (0, -20), (0.14, 18), (0.3, -6), (0.5, 0))
    clips.append(landing)

    learning = Clip("learning", 1.4)
    learning.rot("head", (0, 0), (0.3, 6), (0.5, -10), (0.8, -12), (1.1, 4), (1.4, 0))
    learning.rot("arm1_1", (0, 0), (0.4, 70), (1.0, 70), (1.4, 0))
    learning.rot("arm1_2", (0, 0), (0.4, 80), (1.0, 80), (1.4, 0))
    learning.face(0, eyes="focus", brows="focus", mouth="focus").face(0.7, eyes="closed").face(0.85, eyes="focus")
    learning.rot("hair", (0.1, 0), (0.6, 5), (1.2, -3), (1.4, 0))
    clips.append(learning)

    needs = Clip("needs", 2.4)
    needs.rot("arm1_1", (0, 0), (0.6, 150), (1.6, 150), (2.4, 0))
    needs.rot("arm2_1", (0, 0), (0.6, -150), (1.6, -150), (2.4, 0))
    needs.scale("body", (0, 1, 1), (0.6, 0.97, 1.06), (1.6, 0.97, 1.06), (2.4, 1, 1))
    needs.face(0.6, eyes="closed", brows="pain").face(1.6, eyes="rest", brows="rest")
    needs.attach("mouth", (0, "mouth"), (0.6, "mouth_open"), (1.6, "mouth"))
    clips.append(needs)

    teaching = Clip("teaching", 2.0)
    teaching.rot("arm1_1", (0, 0), (0.3, 110), (0.7, 95), (1.1, 115), (1.5, 100), (2.0, 0))
    teaching.rot("arm1_2", (0, 0), (0.3, 30), (2.0, 0))
    teaching.rot("head", (0, 0), (0.5, 4), (1.0, -3), (1.5, 4), (2.0, 0))
    teaching.face(0, eyes="focus", brows="focus")
    teaching.attach("mouth", (0, "mouth"), (0.3, "mouth_open"), (0.6, "mouth"), (0.9, "mouth_open"), (1.3, "mouth"))
    teaching.face(1.4, eyes="rest", brows="rest")
    clips.append(teaching)

    # The node poses of the rooms.
    for name, arm, sit in (("eating", 95, False), ("eatingsit", 95, True), ("relaxing", -30, True),
                           ("relaxingstand", -20, False), ("toilet", 10, True), ("touchscreen", 75, False),
                           ("touchscreensit", 75, True), ("listening", 15, True), ("note", 60, True),
                           ("talking", 50, False), ("idlesit", 0, True), ("idlestand", 0, False)):
        c = Clip(name, 2.0)
        c.rot("arm1_1", (0, arm), (0.5, arm + 12), (1.0, arm), (1.5, arm + 8), (2.0, arm))
        c.rot("arm1_2", (0, abs(arm) * 0.6), (1.0, abs(arm) * 0.8), (2.0, abs(arm) * 0.6))
        c.scale("body", (0, 1, 1), (1.0, 0.99, 1.025), (2.0, 1, 1))
        if sit:
            c.move("hip", (0, 0, -0.3), (2.0, 0, -0.3))
            c.rot("leg1_1", (0, -85), (2.0, -85))
            c.rot("leg2_1", (0, -80), (2.0, -80))
            c.rot("leg1_2", (0, 85), (2.0, 85))
            c.rot("leg2_2", (0, 80), (2.0, 80))
        if name in ("eating", "eatingsit", "talking"):
            c.attach("mouth", (0, "mouth"), (0.5, "mouth_open"), (0.8, "mouth"), (1.3, "mouth_open"), (1.6, "mouth"))
        else:
            blink(c, 1.3)
        clips.append(c)
    sit = Clip("sit", 0.6)
    sit.move("hip", (0, 0, 0), (0.15, 0, 0.03), (0.6, 0, -0.3), curve=SNAP)
    sit.rot("leg1_1", (0, 0), (0.6, -85))
    sit.rot("leg2_1", (0, 0), (0.6, -80))
    sit.rot("leg1_2", (0, 0), (0.6, 85))
    sit.rot("leg2_2", (0, 0), (0.6, 80))
    clips.append(sit)
    getup = Clip("getup", 0.6)
    getup.move("hip", (0, 0, -0.3), (0.25, 0, -0.34), (0.5, 0, 0.03), (0.6, 0, 0), curve=SNAP)
    getup.rot("body", (0, 0), (0.25, 14), (0.6, 0))
    getup.rot("leg1_1", (0, -85), (0.5, 0))
    getup.rot("leg2_1", (0, -80), (0.5, 0))
    getup.rot("leg1_2", (0, 85), (0.5, 0))
    getup.rot("leg2_2", (0, 80), (0.5, 0))
    clips.append(getup)

    # The fight.
    battle_idle = Clip("battle_idle", 1.0)
    battle_idle.move("hip", (0, 0, 0), (0.5, 0, -0.04), (1.0, 0, 0))
    battle_idle.rot("body", (0, 6), (0.5, 8), (1.0, 6))
    battle_idle.rot("arm1_1", (0, 50), (0.5, 55), (1.0, 50))
    battle_idle.rot("arm1_2", (0, 70), (1.0, 70))
    battle_idle.rot("arm2_1", (0, 35), (0.5, 40), (1.0, 35))
    battle_idle.rot("arm2_2", (0, 80), (1.0, 80))
    battle_idle.rot("leg1_1", (0, 12), (1.0, 12))
    battle_idle.rot("leg2_1", (0, -14), (1.0, -14))
    battle_idle.rot("leg1_2", (0, 10), (0.5, 18), (1.0, 10))
    battle_idle.rot("hair", (0.1, 0), (0.6, -4), (1.0, 0))
    blink(battle_idle, 0.7)
    clips.append(battle_idle)
    battle_run = Clip("battle_run", 0.5)
    gait(battle_run, 40, 65, 35, 0.08, 14, lag=0.05)
    clips.append(battle_run)

    def strike(name, duration, wind, hit, arm_from, arm_to, lunge):
        c = Clip(name, duration)
        c.rot("arm1_1", (0, 0), (wind, arm_from), (hit, arm_to), (duration * 0.8, arm_to * 0.6), (duration, 0),
              curve=SNAP)
        c.rot("arm1_2", (0, 0), (wind, 60), (hit, 0), (duration, 0), curve=SNAP)
        c.rot("body", (0, 0), (wind, -10), (hit, 16), (duration * 0.8, 6), (duration, 0), curve=SNAP)
        c.move("hip", (0, 0, 0), (wind, 0.08, -0.03), (hit, -lunge, 0), (duration * 0.8, -lunge * 0.5, 0),
               (duration, 0, 0), curve=SNAP)
        c.rot("hair", (0, 0), (wind, -8), (hit + 0.06, 14), (hit + 0.2, -5), (duration, 0))
        c.rot("cape", (0, 0), (wind, -10), (hit + 0.08, 24), (hit + 0.25, -6), (duration, 0))
        c.rot("leg1_1", (0, 0), (wind, 10), (hit, 30), (duration, 0), curve=SNAP)
        c.rot("leg2_1", (0, 0), (wind, -5), (hit, -25), (duration, 0), curve=SNAP)
        c.face(wind * 0.5, brows="effort", mouth="effort").face(hit, mouth="open")
        c.face(duration * 0.8, brows="rest", mouth="rest")
        return c

    clips.append(strike("battle_attack", 0.7, 0.28, 0.36, -60, 110, 0.25))
    clips.append(invisible(strike("battle_attack_invisible", 0.7, 0.28, 0.36, -60, 110, 0.25)))
    ult = strike("battle_ultimate", 1.6, 0.6, 0.75, -100, 170, 0.3)
    ult.move("root", (0, 0, 0), (0.6, 0, -0.06), (0.75, 0, 0.5), (1.1, 0, 0.3), (1.4, 0, 0), (1.6, 0, 0),
             curve=SNAP)
    ult.rot("root", (0.6, 0), (0.75, 20), (1.1, -360 + 20), (1.4, -360), (1.6, -360))
    clips.append(ult)
    clips.append(invisible(Clip("battle_idle_invisible", 1.0).rot("body", (0, 6), (0.5, 8), (1.0, 6))))
    inv_run = Clip("battle_run_invisible", 0.5)
    gait(inv_run, 40, 65, 35, 0.08, 14, lag=0.05)
    clips.append(invisible(inv_run))

    victory = Clip("battlearenavictory", 1.0)
    victory.move("hip", (0, 0, 0), (0.15, 0, -0.06), (0.4, 0, 0.22), (0.7, 0, 0), (1.0, 0, 0), curve=SNAP)
    victory.rot("arm1_1", (0, 20), (0.4, 170), (0.7, 160), (1.0, 20))
    victory.rot("arm2_1", (0, -20), (0.4, -170), (0.7, -160), (1.0, -20))
    victory.rot("hair", (0.4, -10), (0.7, 12), (1.0, 0))
    victory.face(0, mouth="grin", eyes="rest", brows="rest").face(0.5, eyes="closed").face(0.62, eyes="rest")
    clips.append(victory)
    clips.append(Clip("battle_victory", 1.0).rot("arm1_1", (0, 20), (0.5, 170), (1.0, 20)).face(0, mouth="grin"))

    damage = Clip("battlearenadamage", 0.4)
    damage.rot("body", (0, 0), (0.06, -18), (0.25, 4), (0.4, 0), curve=SNAP)
    damage.move("hip", (0, 0, 0), (0.06, 0.12, 0), (0.4, 0, 0), curve=SNAP)
    damage.rot("head", (0, 0), (0.06, -14), (0.3, 3), (0.4, 0), curve=SNAP)
    damage.rot("hair", (0.08, 16), (0.3, -6), (0.4, 0))
    damage.face(0, eyes="pain", brows="pain", mouth="pain").face(0.32, eyes="rest", brows="rest", mouth="rest")
    clips.append(damage)

    dodge = Clip("battlearenadodge", 0.45)
    dodge.move("hip", (0, 0, 0), (0.08, 0.05, -0.05), (0.2, 0.3, 0.15), (0.35, 0.25, 0), (0.45, 0, 0), curve=SNAP)
    dodge.rot("body", (0, 0), (0.2, -25), (0.45, 0), curve=SNAP)
    dodge.rot("hair", (0.1, 0), (0.25, 15), (0.45, 0))
    clips.append(dodge)

    def lying_pose(c, t):
        c.move("hip", (t, 0.2, -0.6))
        c.rot("root", (t, -85))
        return c

    knock = Clip("battlearenaknockdown", 0.8)
    knock.rot("root", (0, 0), (0.1, 8), (0.45, -92), (0.6, -82), (0.8, -85), curve=SNAP)
    knock.move("hip", (0, 0, 0), (0.45, 0.2, -0.6), (0.8, 0.2, -0.6))
    knock.rot("arm1_1", (0, 0), (0.3, 120), (0.6, 60), (0.8, 70))
    knock.face(0, eyes="pain", brows="pain", mouth="pain").face(0.6, eyes="closed", brows="rest", mouth="focus")
    clips.append(knock)
    lying = Clip("battlearenalying", 2.0)
    lying.rot("root", (0, -85), (2.0, -85))
    lying.move("hip", (0, 0.2, -0.6), (2.0, 0.2, -0.6))
    lying.rot("arm1_1", (0, 70), (2.0, 70))
    lying.scale("body", (0, 1, 1), (1.0, 1, 1.02), (2.0, 1, 1))
    lying.face(0, eyes="closed", brows="rest", mouth="focus")
    clips.append(lying)
    revive = Clip("battlearenarevive", 0.8)
    revive.rot("root", (0, -85), (0.4, -40), (0.65, 4), (0.8, 0), curve=SNAP)
    revive.move("hip", (0, 0.2, -0.6), (0.5, 0.05, -0.1), (0.8, 0, 0))
    revive.face(0, eyes="closed", mouth="focus").face(0.4, eyes="rest").face(0.65, mouth="rest")
    clips.append(revive)
    clips.append(lying_pose(Clip("battle_lying", 1.0), 0).face(0, eyes="closed", mouth="focus"))

    loose = Clip("battlearenaloose", 2.0)
    loose.rot("body", (0, 0), (0.4, 18), (2.0, 18))
    loose.rot("head", (0, 0), (0.4, 20), (1.0, 14), (1.5, 20), (2.0, 20))
    loose.rot("arm1_1", (0, 0), (0.4, -10), (2.0, -10))
    loose.face(0, eyes="closed", brows="pain", mouth="pain")
    clips.append(loose)

    throw = Clip("battlearenathrow", 0.7)
    throw.rot("arm1_1", (0, 0), (0.3, -150), (0.4, 80), (0.55, 60), (0.7, 0), curve=SNAP)
    throw.rot("body", (0, 0), (0.3, -14), (0.4, 14), (0.7, 0), curve=SNAP)
    throw.rot("hair", (0.1, 0), (0.45, 14), (0.6, -4), (0.7, 0))
    effort(throw, 0.3, 0.6)
    clips.append(throw)

    def aim(name, recoil, duration):
        c = Clip(name, duration)
        c.rot("arm1_1", (0, 0), (0.15, 85), (0.25, 85 + recoil), (0.5, 85), (duration, 0), curve=SNAP)
        c.rot("arm1_2", (0, 0), (0.15, 5), (duration, 0))
        c.rot("body", (0, 0), (0.25, -recoil * 0.3), (duration, 0), curve=SNAP)
        c.rot("hair", (0.2, 0), (0.32, -8), (duration, 0))
        effort(c, 0.15, duration * 0.85)
        return c

    clips.append(aim("monster_shoot_handgun", 15, 0.8))
    clips.append(aim("monster_shoot_shotgun", 30, 0.9))
    poke = Clip("monster_poke", 0.6)
    poke.rot("arm1_1", (0, 0), (0.2, 40), (0.3, 95), (0.6, 0), curve=SNAP)
    poke.move("hip", (0, 0, 0), (0.2, 0.06, 0), (0.3, -0.2, 0), (0.6, 0, 0), curve=SNAP)
    effort(poke, 0.2, 0.5)
    clips.append(poke)
    raise_ = Clip("monster_staff_raise", 0.9)
    raise_.rot("arm1_1", (0, 0), (0.3, 60), (0.45, 170), (0.7, 160), (0.9, 0), curve=SNAP)
    raise_.move("hip", (0, 0, 0), (0.3, 0, -0.05), (0.45, 0, 0.1), (0.9, 0, 0), curve=SNAP)
    effort(raise_, 0.3, 0.8)
    clips.append(raise_)
    clips.append(strike("monster_strike_top", 0.7, 0.3, 0.38, 170, 40, 0.15))
    win = Clip("monster_pistol_win", 1.2)
    win.rot("arm1_1", (0, 25), (0.6, 30), (1.2, 25))
    win.rot("arm1_2", (0, 95), (0.6, 100), (1.2, 95))
    win.rot("body", (0, 0), (0.6, 3), (1.2, 0))
    win.face(0, mouth="grin")
    blink(win, 0.8)
    clips.append(win)
    for clip in clips:
        rest_face(clip)
    return clips
