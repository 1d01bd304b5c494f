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


# The moves below are written as seen on a figure facing right (+x): on a bone hanging down a positive turn
# swings its far end forward, a knee bends by turning the shin backward, and a body leans forward by turning
# negative. The rigs themselves face left (-x) unmirrored, the way the views turn them (a unit facing right is
# flipped), so these clips are mirrored as the library is written (see FACING_RIGHT).
WALK = dict(
    # eight poses of one leg through its cycle: contact (heel down, leg reaching), down (the knee takes the
    # weight), passing (the leg under the hip), up (pushing off), the other leg's contact (toe-off), then the swing:
    # lift (the foot picked up behind), passing high, and reaching for the next contact
    thigh=(1.0, 0.65, 0.1, -0.45, -1.0, -0.6, 0.05, 0.65),
    knee=(3, 18, 6, 8, 22, 55, 48, 18),
    foot=(16, 0, 0, -8, -24, -10, 6, 14),
    hip=(-0.2, -1.0, 0.35, 1.0),  # per half cycle: contact, down (lowest), passing, up (highest)
)
RUN = dict(
    # the run: shorter contact, a deep knee under the weight, a high tuck of the swinging leg and a flight
    thigh=(0.8, 0.35, -0.2, -0.7, -1.0, -0.3, 0.5, 0.95),
    knee=(10, 35, 20, 12, 35, 105, 95, 40),
    foot=(10, 0, -6, -20, -30, -5, 10, 15),
    hip=(-0.4, -1.0, 0.4, 1.0),
)


def gait(clip, swing, knee, arm, bob, lean, lag=0.08, table=WALK, elbow=20):
    """A cycle of eight poses a leg, the legs half a cycle apart, the arms against the legs; the hip drops on each
    contact and rises through each passing, and hair and cape trail the body by the lag."""
    d = clip.duration
    n = 8
    times = [d * i / n for i in range(n + 1)]
    run = table is RUN

    def leg(prefix, offset):
        thigh = [table["thigh"][(i + offset) % n] * swing for i in range(n + 1)]
        bend = [-table["knee"][(i + offset) % n] * knee / 30.0 for i in range(n + 1)]
        clip.rot(f"{prefix}_1", *zip(times, thigh))
        clip.rot(f"{prefix}_2", *zip(times, bend))
        return thigh

    thigh1 = leg("leg1", 0)
    leg("leg2", n // 2)
    # The toe lifts at the heel strike and points down as it pushes off.
    for foot, offset in (("foot1", 0), ("foot2", n // 2)):
        clip.rot(foot, *zip(times, [table["foot"][(i + offset) % n] for i in range(n + 1)]))
    # Each arm swings against the leg of its side, a beat late, its elbow bent more as it comes forward.
    for prefix, sign in (("arm1", -1), ("arm2", 1)):
        angles = [sign * thigh1[(i - 1) % n] / swing * arm for i in range(n + 1)]
        angles[-1] = angles[0]
        clip.rot(f"{prefix}_1", *zip(times, angles))
        clip.rot(f"{prefix}_2", *zip(times, [elbow + max(0.0, a) * 0.6 for a in angles]))
    half = [table["hip"][i % 4] * bob for i in range(n + 1)]
    clip.move("hip", *[(t, 0, y) for t, y in zip(times, half)])
    # The body leans into the walk, pitching a little more at each down; the head nods a beat after it.
    clip.rot("body", *[(t, -lean - (1.5 if i % 4 == 1 else 0)) for i, t in enumerate(times)])
    clip.rot("head", *[(t, (1.5 if i % 4 == 2 else -0.5) * (2 if run else 1)) for i, t in enumerate(times)])
    # Hair and cape trail: they lift as the body drops and fall back as it rises, a lag behind.
    trail = [(min(d, t + lag), -table["hip"][i % 4] * (8 if run else 5)) for i, t in enumerate(times)]
    trail[-1] = (d, trail[0][1])
    clip.rot("hair", *sorted(trail))
    flow = -(24 if run else 8)
    clip.rot("cape", *sorted((t, flow + v * 1.2) for t, v in trail))
    # A held prop swings a beat behind the hand.
    clip.rot("item1", *sorted((t, v * 0.8) for t, v in trail))


def invisible(clip):
    half = "#ffffff55"
    for slot in ("body", "head", "hair", "arm1_1", "arm2_1", "leg1_1", "leg2_1", "eyes", "mouth", "brows"):
        clip.color(slot, (0, half), (clip.duration, half))
    return clip


def hold_pose(clip, pose):
    """Adds a held pose (bone: degrees) under whatever the clip keys on those bones."""
    for bone, angle in pose.items():
        track = clip.bones.setdefault(bone, {}).setdefault("Rotate", [])
        if not track:
            track += [(0, [0], EASE), (clip.duration, [0], EASE)]
        track[:] = [(t, [v[0] + angle], c) for t, v, c in track]
    return clip


def idle_clip(period=1.5, depth=0.03, sway=0.0, bounce=0.0, tilt=0.0, blink_at=2.3, pose=None):
    """A standing idle of three seconds: breathing (the period divides the loop), a shift of weight from foot to
    foot (sway, in figure units), a bounce on the toes, a tilt of the head, one blink, and the way the arms are
    held (pose: bone to degrees)."""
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
    hold_pose(idle, pose or {})
    return rest_face(idle)


def humanoid_library(idle=None, melee=False, stubby=False):
    clips = []
    clips.append(idle_clip(**(idle or {})))

    # The running flag shows the run clip on Walking's row, and Running's row the walk clip.
    walk = Clip("walk", 0.9)
    gait(walk, 24, 30, 20, 0.035, 3)
    clips.append(walk)
    run = Clip("run", 0.55)
    gait(run, 36, 30, 42, 0.07, 11, lag=0.05, table=RUN, elbow=80)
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
    landing.rot("leg1_1", (0, 0), (0.08, 25), (0.3, 0), (0.5, 0))
    landing.rot("leg1_2", (0, 0), (0.08, -40), (0.3, 0), (0.5, 0))
    landing.rot("leg2_1", (0, 0), (0.08, 20), (0.3, 0), (0.5, 0))
    landing.rot("leg2_2", (0, 0), (0.08, -35), (0.3, 0), (0.5, 0))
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
    # The far arm points up and out to the class, clear of the face.
    teaching.rot("arm2_1", (0, 0), (0.3, 125), (0.7, 110), (1.1, 130), (1.5, 115), (2.0, 0))
    teaching.rot("arm2_2", (0, 0), (0.3, 25), (2.0, 0))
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
    battle_idle.rot("body", (0, -6), (0.5, -8), (1.0, -6))
    battle_idle.rot("arm1_1", (0, 50), (0.5, 55), (1.0, 50))
    battle_idle.rot("arm1_2", (0, 70), (1.0, 70))
    battle_idle.rot("arm2_1", (0, 35), (0.5, 40), (1.0, 35))
    battle_idle.rot("arm2_2", (0, 80), (1.0, 80))
    battle_idle.rot("leg1_1", (0, 12), (1.0, 12))
    battle_idle.rot("leg2_1", (0, -14), (1.0, -14))
    battle_idle.rot("leg1_2", (0, -10), (0.5, -18), (1.0, -10))
    battle_idle.rot("leg2_2", (0, -6), (0.5, -12), (1.0, -6))
    battle_idle.rot("hair", (0.1, 0), (0.6, -4), (1.0, 0))
    blink(battle_idle, 0.7)
    clips.append(battle_idle)
    battle_run = Clip("battle_run", 0.5)
    gait(battle_run, 38, 30, 40, 0.07, 13, lag=0.05, table=RUN, elbow=85)
    clips.append(battle_run)

    def strike(name, duration, wind, hit, arm_from, arm_to, lunge, hold=None):
        """A blow in four beats: the anticipation draws back and down against the move (slow into its end), the
        strike is a few frames, the follow-through overshoots and holds, and the recovery settles into guard.
        The fighters face right: the blow goes forward (+x), the wind-up leans back (a positive turn)."""
        c = Clip(name, duration)
        hold = hold if hold is not None else min(duration * 0.82, hit + (duration - hit) * 0.6)
        over = hit + min(0.06, (hold - hit) * 0.4)
        c.rot("arm1_1", (0, 0), (wind, arm_from), curve=WIND)
        c.rot("arm1_1", (hit, arm_to), (over, arm_to + 12), (hold, arm_to), curve=SNAP)
        c.rot("arm1_1", (duration, 0))
        c.rot("arm1_2", (0, 0), (wind, 70), curve=WIND)
        c.rot("arm1_2", (hit, 0), (hold, 8), (duration, 0), curve=SNAP)
        c.rot("arm2_1", (0, 0), (wind, 40), (hit, -30), (hold, -25), (duration, 0), curve=SNAP)
        c.rot("arm2_2", (0, 20), (wind, 60), (hit, 40), (duration, 20), curve=SNAP)
        c.rot("body", (0, 0), (wind, 12), curve=WIND)
        c.rot("body", (hit, -16), (over, -19), (hold, -12), (duration, 0), curve=SNAP)
        c.move("hip", (0, 0, 0), (wind, -0.1, -0.05), curve=WIND)
        c.move("hip", (hit, lunge, 0.01), (over, lunge * 1.1, 0), (hold, lunge * 0.9, -0.01), (duration, 0, 0),
               curve=SNAP)
        c.rot("leg1_1", (0, 0), (wind, -4), (hit, 30), (hold, 26), (duration, 0), curve=SNAP)
        c.rot("leg1_2", (0, 0), (wind, -18), (hit, -8), (hold, -14), (duration, 0), curve=SNAP)
        c.rot("leg2_1", (0, 0), (wind, 8), (hit, -24), (hold, -20), (duration, 0), curve=SNAP)
        c.rot("leg2_2", (0, 0), (wind, -20), (hit, -4), (duration, 0), curve=SNAP)
        # Hair and cape are thrown back by the lunge a beat after it and settle after the body.
        c.rot("hair", (0, 0), (wind, 6), (hit + 0.05, -14), (hold, 5), (duration, 0))
        c.rot("cape", (0, 0), (wind, 8), (hit + 0.07, -26), (hold, 6), (duration, 0))
        c.rot("item1", (0, 0), (wind, 10), (hit + 0.04, -18), (hold, 4), (duration, 0))
        c.face(wind * 0.5, brows="effort", mouth="effort").face(hit, mouth="open")
        c.face(hold, brows="rest", mouth="rest")
        return c

    # A hero's attack: a ranged hero's shot leaves the hand as the clip starts, so its wind-up is a flick and the
    # recoil is held while the shot flies; a melee hero's hit lands as the clip ends, so the blow comes late and is
    # held to the end. Both keep the length the fight reads for the hit.
    attack = (0.7, 0.36, 0.5, -60, 105, 0.24, 0.68) if melee else (0.7, 0.05, 0.11, -35, 100, 0.12, 0.45)
    clips.append(strike("battle_attack", *attack[:6], hold=attack[6]))
    clips.append(invisible(strike("battle_attack_invisible", *attack[:6], hold=attack[6])))
    ult = strike("battle_ultimate", 1.6, 0.6, 0.75, -100, 170, 0.3)
    ult.move("root", (0, 0, 0), (0.6, 0, -0.06), (0.75, 0, 0.5), (1.1, 0, 0.3), (1.4, 0, 0), (1.6, 0, 0),
             curve=SNAP)
    ult.rot("root", (0.6, 0), (0.75, 20), (1.1, -360 + 20), (1.4, -360), (1.6, -360))
    clips.append(ult)
    clips.append(invisible(Clip("battle_idle_invisible", 1.0).rot("body", (0, -6), (0.5, -8), (1.0, -6))))
    inv_run = Clip("battle_run_invisible", 0.5)
    gait(inv_run, 38, 30, 40, 0.07, 13, lag=0.05, table=RUN, elbow=85)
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
    damage.rot("body", (0, 0), (0.06, 18), (0.25, -4), (0.4, 0), curve=SNAP)
    damage.move("hip", (0, 0, 0), (0.06, -0.12, -0.02), (0.4, 0, 0), curve=SNAP)
    damage.rot("head", (0, 0), (0.06, 14), (0.3, -3), (0.4, 0), curve=SNAP)
    damage.rot("arm1_1", (0, 0), (0.06, -30), (0.3, 5), (0.4, 0), curve=SNAP)
    damage.rot("arm2_1", (0, 0), (0.06, 35), (0.3, -5), (0.4, 0), curve=SNAP)
    damage.rot("hair", (0.08, -16), (0.3, 6), (0.4, 0))
    damage.face(0, eyes="pain", brows="pain", mouth="pain").face(0.32, eyes="rest", brows="rest", mouth="rest")
    clips.append(damage)

    dodge = Clip("battlearenadodge", 0.45)
    dodge.move("hip", (0, 0, 0), (0.08, 0.04, -0.06), (0.2, -0.3, 0.15), (0.35, -0.25, -0.03), (0.45, 0, 0),
               curve=SNAP)
    dodge.rot("body", (0, 0), (0.08, -4), (0.2, 25), (0.45, 0), curve=SNAP)
    dodge.rot("leg1_1", (0, 0), (0.2, 30), (0.35, 10), (0.45, 0), curve=SNAP)
    dodge.rot("leg1_2", (0, 0), (0.2, -40), (0.35, -15), (0.45, 0), curve=SNAP)
    dodge.rot("leg2_1", (0, 0), (0.2, -10), (0.35, 5), (0.45, 0), curve=SNAP)
    dodge.rot("leg2_2", (0, 0), (0.2, -50), (0.35, -20), (0.45, 0), curve=SNAP)
    dodge.rot("hair", (0.1, 0), (0.25, -15), (0.45, 0))
    clips.append(dodge)

    def lying_pose(c, t):
        c.move("hip", (t, -0.2, -0.6))
        c.rot("root", (t, 85))
        return c

    knock = Clip("battlearenaknockdown", 0.8)
    # Knocked down backwards, away from the blow: a lift, the fall, a bounce on the ground and the rest.
    knock.rot("root", (0, 0), (0.1, -8), (0.45, 92), (0.6, 82), (0.8, 85), curve=SNAP)
    knock.move("hip", (0, 0, 0), (0.1, 0, 0.05), (0.45, -0.2, -0.6), (0.8, -0.2, -0.6))
    knock.rot("arm1_1", (0, 0), (0.3, -120), (0.6, -60), (0.8, -70))
    knock.rot("leg1_1", (0, 0), (0.3, 40), (0.6, 10), (0.8, 15))
    knock.face(0, eyes="pain", brows="pain", mouth="pain").face(0.6, eyes="closed", brows="rest", mouth="focus")
    clips.append(knock)
    lying = Clip("battlearenalying", 2.0)
    lying.rot("root", (0, 85), (2.0, 85))
    lying.move("hip", (0, -0.2, -0.6), (2.0, -0.2, -0.6))
    lying.rot("arm1_1", (0, -70), (2.0, -70))
    lying.rot("leg1_1", (0, 15), (2.0, 15))
    lying.scale("body", (0, 1, 1), (1.0, 1, 1.02), (2.0, 1, 1))
    lying.face(0, eyes="closed", brows="rest", mouth="focus")
    clips.append(lying)
    revive = Clip("battlearenarevive", 0.8)
    revive.rot("root", (0, 85), (0.4, 40), (0.65, -4), (0.8, 0), curve=SNAP)
    revive.move("hip", (0, -0.2, -0.6), (0.5, -0.05, -0.1), (0.8, 0, 0))
    revive.face(0, eyes="closed", mouth="focus").face(0.4, eyes="rest").face(0.65, mouth="rest")
    clips.append(revive)
    clips.append(lying_pose(Clip("battle_lying", 1.0), 0).face(0, eyes="closed", mouth="focus"))

    loose = Clip("battlearenaloose", 2.0)
    loose.rot("body", (0, 0), (0.4, -14), (2.0, -14))
    loose.rot("head", (0, 0), (0.4, -20), (1.0, -14), (1.5, -20), (2.0, -20))
    loose.rot("arm1_1", (0, 0), (0.4, -10), (2.0, -10))
    loose.face(0, eyes="closed", brows="pain", mouth="pain")
    clips.append(loose)

    throw = Clip("battlearenathrow", 0.7)
    # The kid's throw: a wind-up over the shoulder, a fast release, the arm following through down and across.
    throw.rot("arm1_1", (0, 0), (0.22, -150), curve=WIND)
    throw.rot("arm1_1", (0.3, 80), (0.36, 95), (0.5, 60), (0.7, 0), curve=SNAP)
    throw.rot("body", (0, 0), (0.22, 14), curve=WIND)
    throw.rot("body", (0.3, -16), (0.5, -8), (0.7, 0), curve=SNAP)
    throw.move("hip", (0, 0, 0), (0.22, -0.06, -0.03), (0.3, 0.08, 0), (0.7, 0, 0), curve=SNAP)
    throw.rot("leg1_1", (0, 0), (0.22, -5), (0.3, 22), (0.55, 18), (0.7, 0), curve=SNAP)
    throw.rot("leg1_2", (0, 0), (0.3, -12), (0.7, 0))
    throw.rot("hair", (0.1, 6), (0.36, -14), (0.55, 4), (0.7, 0))
    effort(throw, 0.3, 0.6)
    clips.append(throw)

    def aim(name, recoil, duration):
        c = Clip(name, duration)
        c.rot("arm1_1", (0, 0), (0.15, 85), (0.25, 85 + recoil), (0.5, 85), (duration, 0), curve=SNAP)
        c.rot("arm1_2", (0, 0), (0.15, 5), (duration, 0))
        c.rot("body", (0, 0), (0.15, -3), (0.25, recoil * 0.3), (duration, 0), curve=SNAP)
        c.move("hip", (0, 0, 0), (0.25, -recoil * 0.003, 0), (duration, 0, 0), curve=SNAP)
        c.rot("hair", (0.2, 0), (0.32, 8), (duration, 0))
        effort(c, 0.15, duration * 0.85)
        return c

    clips.append(aim("monster_shoot_handgun", 15, 0.8))
    clips.append(aim("monster_shoot_shotgun", 30, 0.9))
    poke = Clip("monster_poke", 0.6)
    poke.rot("arm1_1", (0, 0), (0.2, 40), (0.3, 95), (0.6, 0), curve=SNAP)
    poke.move("hip", (0, 0, 0), (0.2, -0.06, 0), (0.3, 0.2, 0), (0.6, 0, 0), curve=SNAP)
    effort(poke, 0.2, 0.5)
    clips.append(poke)
    raise_ = Clip("monster_staff_raise", 0.9)
    raise_.rot("arm1_1", (0, 0), (0.3, 60), (0.45, 170), (0.7, 160), (0.9, 0), curve=SNAP)
    raise_.move("hip", (0, 0, 0), (0.3, 0, -0.05), (0.45, 0, 0.1), (0.9, 0, 0), curve=SNAP)
    effort(raise_, 0.3, 0.8)
    clips.append(raise_)
    clips.append(strike("monster_strike_top", 0.7, 0.3, 0.38, 170, 40, 0.15))
    win = Clip("monster_pistol_win", 1.2)
    if stubby:
        # Short arms wave the pistol out at the side, clear of the face.
        win.rot("arm1_1", (0, 75), (0.6, 85), (1.2, 75))
        win.rot("arm1_2", (0, 30), (0.6, 40), (1.2, 30))
    else:
        win.rot("arm1_1", (0, 25), (0.6, 30), (1.2, 25))
        win.rot("arm1_2", (0, 95), (0.6, 100), (1.2, 95))
    win.rot("body", (0, 0), (0.6, 3), (1.2, 0))
    win.face(0, mouth="grin")
    blink(win, 0.8)
    clips.append(win)
    for clip in clips:
        if clip.name in FACING_RIGHT:
            mirror(clip)
        elif clip.name in ARMS_FACING_RIGHT:
            mirror(clip, bones=("arm1_1", "arm1_2", "arm2_1", "arm2_2"))
        rest_face(clip)
    return clips


# The clips written facing right (wholly), and those whose arms were (their legs sit as the rig faces).
FACING_RIGHT = {
    "idle", "walk", "run", "battle_run", "battle_run_invisible", "battle_idle", "battle_idle_invisible",
    "battle_attack", "battle_attack_invisible", "battle_ultimate", "monster_strike_top", "battlearenadamage",
    "battlearenadodge", "battlearenaknockdown", "battlearenalying", "battlearenarevive", "battle_lying",
    "battlearenaloose", "battlearenathrow", "monster_shoot_handgun", "monster_shoot_shotgun", "monster_poke",
    "monster_staff_raise", "monster_pistol_win", "landing", "learning", "teaching",
}
ARMS_FACING_RIGHT = {
    "eating", "eatingsit", "relaxing", "relaxingstand", "toilet", "touchscreen", "touchscreensit", "listening",
    "note", "talking", "idlesit", "idlestand",
}


def mirror(clip, bones=None):
    """Turns a clip written for a figure facing one way into its mirror image: every turn reversed, every move
    across reversed (of the given bones only, when named)."""
    for bone, kinds in clip.bones.items():
        if bones is not None and bone not in bones:
            continue
        for kind, keys in kinds.items():
            if kind == "Rotate":
                kinds[kind] = [(t, [-v[0]], c) for t, v, c in keys]
            elif kind == "Translate":
                kinds[kind] = [(t, [-v[0], v[1]], c) for t, v, c in keys]
    return clip
