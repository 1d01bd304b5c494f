#!/usr/bin/env python3
"""Writes the curve-driven balance sheets and their texts.

The shipped sheets under assets/balance/ and the texts under assets/texts/ that belong to the balance (Names,
Items, Boxes, Missions, Missions_desc, Offers, Quest) are written by this script from the curves and tables below,
so that a change of one curve moves every table that depends on it together. Run it from the repository root:

    python3 tools/balance/make_sheets.py [--out DIR]

and commit the sheets it rewrites (`--out` writes them under DIR in place of assets/). Hand edits to those sheets are lost on the next run: change the numbers here.
"""

import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BALANCE = os.path.join(ROOT, "assets", "balance")
TEXTS = os.path.join(ROOT, "assets", "texts")

SPECS = ["Hit", "Avoid", "Crit", "Initiative", "MaxHP", "Damage", "Power"]
MAX_LEVEL = 100


# ---------------------------------------------------------------------------------------------------------------
# Sheet writing


def cell(value):
    if isinstance(value, bool):
        return "True" if value else "False"
    if isinstance(value, float):
        text = f"{value:.4f}".rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    if value is None:
        return ""
    return str(value)


def repeated(name, count):
    """Header cells of a field read from `count` consecutive cells."""
    return [name] + [f"{name}[{i}]" for i in range(2, count + 1)]


def write(folder, sheet, header, rows, comment=None, trim=False):
    """One sheet: a header row, an optional comment row (a leading '#'), then the rows.

    With `trim`, trailing empty cells of each row are dropped: the last field of such a sheet is a list that must
    hold only the cells that are filled.
    """
    os.makedirs(folder, exist_ok=True)
    lines = ["\t".join(header)]
    if comment:
        lines.append("\t".join(["#" + comment[0]] + comment[1:]))
    for row in rows:
        cells = [cell(v) for v in row]
        if trim:
            while cells and cells[-1] == "":
                cells.pop()
        for text in cells:
            assert "\t" not in text and "\n" not in text, text
        lines.append("\t".join(cells))
    with open(os.path.join(folder, sheet + ".tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return len(rows)


def constants(folder, pairs):
    rows = [["const", name, value] for name, value in pairs]
    return write(folder, "Constants", ["Label", "key", "value"], rows)


def texts(sheet, rows):
    """A text sheet: Token | note | Ru | En."""
    seen = set()
    for token, ru, en in rows:
        assert token == token.lower() and token not in seen, token
        seen.add(token)
        assert ru and en, token
    return write(TEXTS, sheet, ["Token", "Note", "Ru", "En"], [[t, "", ru, en] for t, ru, en in rows])


# ---------------------------------------------------------------------------------------------------------------
# Curves


def hp_at(level):
    l = max(level, 1) - 1
    return 100.0 + 20.0 * l + 0.5 * l * l


def damage_at(level):
    l = max(level, 1) - 1
    return 10.0 + 2.0 * l + 0.05 * l * l


def power_at(level):
    return math.sqrt(hp_at(level) * damage_at(level))


def level_row(level):
    l = max(level, 1)
    return [
        100.0 + 2.0 * l,  # Hit
        15.0 + 0.3 * l,  # Avoid
        5.0 + 0.05 * l,  # Crit
        10.0 + 0.1 * l,  # Initiative
        round(hp_at(l), 1),  # MaxHP
        round(damage_at(l), 2),  # Damage
        round(power_at(l), 2),  # Power
    ]


def exp_to_reach(level):
    """Experience that takes a unit from level - 1 to level."""
    return 0 if level < 2 else int(round(6.0 * level ** 1.35))


def nice(value):
    """Rounds a price to two significant digits."""
    if value < 100:
        return int(round(value / 5.0) * 5) or 5
    digits = 10 ** (int(math.log10(value)) - 1)
    return int(round(value / digits) * digits)


# Unit types: (name, Hit, Avoid, Crit, Initiative, MaxHP, Damage, target)
CLASS_ROWS = [
    ("Bully", 1.0, 1.0, 1.2, 1.05, 1.0, 1.15, "MinHP"),
    ("Geek", 1.05, 1.2, 1.0, 1.1, 0.8, 1.2, "MaxDMG"),
    ("Nerd", 1.1, 1.0, 0.9, 1.0, 0.85, 0.9, "Random"),
    ("Bohema", 1.0, 1.3, 1.1, 1.15, 0.9, 1.0, "MaxHP"),
    ("Muscles", 0.95, 0.7, 0.8, 0.9, 1.5, 0.8, "MaxDMG"),
    ("Boss", 1.1, 1.0, 1.2, 1.0, 3.0, 1.5, "MinHP"),
    ("MiniBoss", 1.05, 1.0, 1.1, 1.0, 2.0, 1.25, "MinHP"),
]
CLASS_K = {row[0]: row for row in CLASS_ROWS}

# Roles: (name, MaxHP, Damage, Avoid); Hit, Crit and Initiative stay at 1.
ROLE_ROWS = [
    ("Common", 1.0, 1.0, 1.0),
    ("MeleeTank", 1.15, 0.9, 0.9),
    ("MeleeDPS", 1.0, 1.1, 1.0),
    ("RangedDPS", 0.9, 1.1, 1.1),
    ("Support", 0.95, 0.95, 1.05),
    ("Debuff", 0.95, 1.0, 1.1),
    ("URINO", 1.0, 1.0, 1.0),
    ("Tank", 1.25, 0.85, 0.85),
    ("DD", 0.9, 1.2, 1.0),
    ("Swift", 0.9, 1.0, 1.3),
    ("TankDD", 1.15, 1.1, 0.9),
    ("Feeble", 0.7, 0.7, 0.9),
    ("Slowpoke", 1.1, 0.9, 0.7),
    ("Rhino", 1.3, 1.0, 0.8),
    ("Spike", 1.0, 1.15, 0.9),
    ("Tier1", 1.0, 1.0, 1.0),
    ("Tier2", 1.05, 1.05, 1.0),
    ("Tier3", 1.1, 1.1, 1.0),
    ("Tutorial", 0.4, 0.35, 0.5),
]
ROLE_K = {row[0]: row for row in ROLE_ROWS}


def class_specs(name):
    _, hit, avoid, crit, init, hp, dmg, _ = CLASS_K[name]
    return [hit, avoid, crit, init, hp, dmg, round(math.sqrt(hp * dmg), 4)]


def role_specs(name):
    _, hp, dmg, avoid = ROLE_K[name]
    return [1.0, avoid, 1.0, 1.0, hp, dmg, round(math.sqrt(hp * dmg), 4)]


def unit_power(level, unit_type, role):
    return power_at(level) * class_specs(unit_type)[6] * role_specs(role)[6]


# ---------------------------------------------------------------------------------------------------------------
# Units


def ability_rows():
    # (type, group, unit type, stars, fighter skill, trigger, effects, chance, cooldown, visual, shake)
    # An effect is (type, target, K1, K2, K3): K1 scales the damage value, K2 is a duration or a tick count, K3 the
    # interval of repeated hits.
    dmg = lambda k, target="Enemy": ("DMG", target, k, 0, 0)
    rows = [
        # Bully
        ("FastStrike", "Basic", "Bully", 1, 1, "None", [dmg(1.1)], 1.0, 0, "None", False),
        ("Uppercut", "Strong", "Bully", 1, 3, "None", [dmg(1.8), ("Stun", "Enemy", 1, 1.0, 0)], 0.25, 4, "Stun", True),
        ("Retaliation", "Passive", "Bully", 2, 10, "OnDamageReceive", [dmg(0.5)], 0.2, 2, "None", False),
        ("Smash", "Ultimate", "Bully", 1, 1, "UserAction", [dmg(3.0)], 1.0, 8, "None", True),
        # Geek
        ("ArrowShot", "Basic", "Geek", 1, 1, "None", [dmg(1.0)], 1.0, 0, "None", False),
        ("HeatBeam", "Strong", "Geek", 1, 3, "None", [dmg(1.7), ("Dot", "Enemy", 0.2, 3, 0)], 0.25, 4, "None", False),
        ("LightningReflex", "Passive", "Geek", 2, 10, "OnDamageReceive", [("Armor", "Self", 0.3, 2, 0)], 0.15, 5,
         "None", False),
        ("LightningStrike", "Ultimate", "Geek", 1, 1, "UserAction", [dmg(1.2, "EnemyTeam")], 1.0, 8, "None", True),
        # Nerd
        ("ZeroAndOne", "Basic", "Nerd", 1, 1, "None", [dmg(0.9)], 1.0, 0, "None", False),
        ("Heal", "Strong", "Nerd", 1, 3, "None", [("Heal", "AllyMinHP", 1.5, 0, 0)], 0.3, 4, "None", False),
        ("Regeneration", "Passive", "Nerd", 2, 10, "OnAllyDamageReceive", [("Regen", "AllyMinHP", 0.3, 3, 1)], 0.2,
         5, "None", False),
        ("Restoration", "Ultimate", "Nerd", 1, 1, "UserAction", [("Heal", "AllyTeam", 1.6, 0, 0)], 1.0, 8, "None",
         False),
        # Bohema
        ("AcidVial", "Basic", "Bohema", 1, 1, "None", [dmg(0.9), ("Dot", "Enemy", 0.15, 2, 0)], 1.0, 0, "AcidSplash",
         False),
        ("SlowingShout", "Strong", "Bohema", 1, 3, "None", [dmg(1.2, "EnemyTeam"), ("Silence", "Enemy", 1, 2, 0)],
         0.25, 5, "None", False),
        ("Vampirism", "Passive", "Bohema", 2, 10, "OnKillEnemy", [("Heal", "Self", 1.0, 0, 0)], 0.5, 3, "None",
         False),
        ("Thunderclap", "Ultimate", "Bohema", 1, 1, "UserAction", [dmg(2.0), ("Stun", "EnemyTeam", 1, 1.5, 0)], 1.0,
         8, "Stun", True),
        # Muscles
        ("HeavyThrow", "Basic", "Muscles", 1, 1, "None", [dmg(1.0)], 1.0, 0, "None", True),
        ("Stunning", "Strong", "Muscles", 1, 3, "None", [dmg(1.3), ("Stun", "Enemy", 1, 1.5, 0)], 0.25, 5, "Stun",
         True),
        ("Guardian", "Passive", "Muscles", 2, 10, "OnAllyDamageReceive", [("Armor", "AllyMinHP", 0.25, 3, 0)], 0.2, 5,
         "None", False),
        ("Shield", "Ultimate", "Muscles", 1, 1, "UserAction", [("Shield", "AllyTeam", 1.5, 6, 0)], 1.0, 8,
         "FireShield", False),
        # Heroes
        ("BurningFist", "Basic", "Bully", 1, 1, "None", [dmg(1.15), ("Dot", "Enemy", 0.1, 2, 0)], 1.0, 0, "None",
         False),
        ("StrongDot", "Strong", "Bully", 1, 3, "None", [dmg(1.2), ("Dot", "Enemy", 0.35, 4, 0)], 0.25, 5, "None",
         False),
        ("FireShield", "Passive", "Bully", 2, 10, "OnDamageReceive", [("Shield", "Self", 0.8, 4, 0)], 0.15, 6,
         "FireShield", False),
        ("Incineration", "Ultimate", "Bully", 1, 1, "UserAction", [dmg(1.1, "EnemyTeam"), ("Dot", "EnemyTeam", 0.3,
                                                                                            3, 0)], 1.0, 9, "None",
         True),
        ("StunningShot", "Basic", "Geek", 1, 1, "None", [dmg(1.0), ("Stun", "Enemy", 1, 0.5, 0)], 1.0, 0, "None",
         False),
        ("StrongStun", "Strong", "Geek", 1, 3, "None", [dmg(1.4), ("Stun", "Enemy", 1, 2.0, 0)], 0.2, 6, "Stun",
         True),
        ("MassHurricane", "Ultimate", "Geek", 1, 1, "UserAction", [dmg(0.6, "EnemyTeam")], 1.0, 9, "None", True),
        ("StrongHeal", "Strong", "Nerd", 1, 3, "None", [("Heal", "AllyMinHP", 2.2, 0, 0)], 0.25, 5, "None", False),
        ("Sandwich", "Ultimate", "Nerd", 1, 1, "UserAction", [("Heal", "AllyTeam", 2.0, 0, 0)], 1.0, 9, "None",
         False),
        ("Reset", "Ultimate", "Geek", 1, 1, "UserAction", [dmg(2.4), ("Manaburn", "Enemy", 1, 0, 0)], 1.0, 9, "None",
         True),
        ("OneForTwo", "Strong", "Bohema", 1, 3, "None", [dmg(1.0), dmg(1.0)], 0.25, 5, "None", False),
        ("GodsPower", "Ultimate", "Bohema", 1, 1, "UserAction", [dmg(3.2)], 1.0, 9, "None", True),
        ("Volley", "Strong", "Geek", 1, 3, "None", [dmg(0.8, "EnemyTeam")], 0.2, 6, "None", False),
        ("DeathFromAbove", "Ultimate", "Geek", 1, 1, "UserAction", [dmg(1.0)], 1.0, 9, "None", True),
        ("StunningFist", "Strong", "Bully", 1, 3, "None", [dmg(1.5), ("Stun", "Enemy", 1, 1.5, 0)], 0.25, 5, "Stun",
         True),
        ("Ram", "Ultimate", "Bully", 1, 1, "UserAction", [dmg(3.4)], 1.0, 9, "None", True),
        ("Firebeam", "Strong", "Geek", 1, 3, "None", [dmg(1.9)], 0.25, 5, "None", False),
        ("LaserBlast", "Ultimate", "Geek", 1, 1, "UserAction", [dmg(1.0)], 1.0, 9, "None", True),
        ("Bite", "Basic", "Muscles", 1, 1, "None", [dmg(1.1)], 1.0, 0, "None", False),
        ("Roar", "Ultimate", "Muscles", 1, 1, "UserAction", [("Stun", "EnemyTeam", 1, 2.0, 0), dmg(0.8, "EnemyTeam")],
         1.0, 9, "Stun", True),
        ("LesserShield", "Passive", "Muscles", 2, 10, "OnDamageReceive", [("Shield", "Self", 0.6, 3, 0)], 0.2, 5,
         "FireShield", False),
        ("Machinegun", "Ultimate", "Muscles", 1, 1, "UserAction", [dmg(0.5)], 1.0, 9, "None", True),
        ("OneForOne", "Strong", "Bully", 1, 3, "None", [dmg(2.0)], 0.2, 5, "None", False),
        ("VampiricTouch", "Passive", "Bully", 2, 10, "OnKillEnemy", [("Heal", "Self", 1.2, 0, 0)], 0.5, 3, "None",
         False),
        ("MightyBlast", "Ultimate", "Bully", 1, 1, "UserAction", [dmg(1.5, "EnemyTeam")], 1.0, 9, "None", True),
        ("StrongVamp", "Passive", "Bohema", 2, 10, "OnKillEnemy", [("Heal", "Self", 1.5, 0, 0)], 0.5, 3, "None",
         False),
        ("Firecracker", "Ultimate", "Bohema", 1, 1, "UserAction", [dmg(0.9, "EnemyTeam"), ("Stun", "EnemyTeam", 1, 1.0,
                                                                                            0)], 1.0, 9, "None",
         True),
        ("DroneRegeneration", "Passive", "Nerd", 2, 10, "OnAllyDamageReceive", [("Regen", "AllyTeam", 0.15, 3, 1)],
         0.2, 6, "None", False),
        ("InspiringShout", "Ultimate", "Nerd", 1, 1, "UserAction", [("Rage", "AllyTeam", 0.3, 6, 0)], 1.0, 9, "None",
         False),
        ("Provoke", "Strong", "Bohema", 1, 3, "None", [("Counter", "Self", 0.8, 3, 0)], 0.2, 6, "None", False),
        ("VictoryShout", "Ultimate", "Bohema", 1, 1, "UserAction", [("Rage", "AllyTeam", 0.4, 6, 0),
                                                                    ("Heal", "AllyTeam", 0.5, 0, 0)], 1.0, 9, "None",
         False),
        ("Stun", "Basic", "Bohema", 1, 1, "None", [dmg(0.8), ("Stun", "Enemy", 1, 0.5, 0)], 1.0, 0, "Stun", False),
    ]
    return rows


ALL_ABILITIES = [
    "Provoke", "Retaliation", "Stunning", "OneForOne", "OneForTwo", "Guardian", "VictoryShout", "SlowingShout",
    "InspiringShout", "Stun", "Shield", "Heal", "LightningStrike", "HeavyThrow", "Incineration", "Sandwich",
    "HeatBeam", "MightyBlast", "FireShield", "Thunderclap", "Restoration", "Uppercut", "ZeroAndOne", "Reset",
    "LightningReflex", "FastStrike", "ArrowShot", "DeathFromAbove", "Vampirism", "StunningFist", "Regeneration",
    "BurningFist", "StrongDot", "StrongVamp", "StrongStun", "StrongHeal", "Ram", "Firebeam", "Roar", "Bite", "Volley",
    "LaserBlast", "Machinegun", "StunningShot", "MassHurricane", "GodsPower", "DroneRegeneration", "LesserShield",
    "AcidVial", "Firecracker", "Smash", "VampiricTouch",
]

KID_ABILITIES = {
    "Bully": ["FastStrike", "Uppercut", "Retaliation", "Smash"],
    "Geek": ["ArrowShot", "HeatBeam", "LightningReflex", "LightningStrike"],
    "Nerd": ["ZeroAndOne", "Heal", "Regeneration", "Restoration"],
    "Bohema": ["AcidVial", "SlowingShout", "Vampirism", "Thunderclap"],
    "Muscles": ["HeavyThrow", "Stunning", "Guardian", "Shield"],
}
KID_ROLE = {"Bully": "MeleeDPS", "Geek": "RangedDPS", "Nerd": "Support", "Bohema": "Debuff", "Muscles": "MeleeTank"}
MELEE = {"Bully", "Muscles"}
BRAWN = {"Bully", "Muscles"}

# Prototypes: (name, ru, en, nickname ru, nickname en, type, gender, rarity, visual, abilities, weight, source, dmgk)
KIDS = [
    ("dana", "Дана", "Dana", "Задира с косичками", "Pigtail Brawler", "Bully", "Girl"),
    ("oskar", "Оскар", "Oskar", "Мастер рогатки", "Slingshot Ace", "Geek", "Boy"),
    ("milo", "Мило", "Milo", "Ходячая энциклопедия", "Walking Almanac", "Nerd", "Boy"),
    ("lena", "Лена", "Lena", "Звезда школьной сцены", "Stage Sparrow", "Bohema", "Girl"),
    ("tor", "Тор", "Tor", "Гора мускулов", "Pocket Mountain", "Muscles", "Boy"),
    ("ivy", "Иви", "Ivy", "Паяльная фея", "Solder Fairy", "Geek", "Girl"),
    ("kasimir", "Казимир", "Kasimir", "Гроза коридоров", "Hallway Thunder", "Bully", "Boy"),
    ("agata", "Агата", "Agata", "Тихий гений", "Quiet Genius", "Nerd", "Girl"),
]

HEROES = [
    # name, ru, en, nick ru, nick en, type, gender, rarity, class, abilities, source
    ("brann", "Бранн", "Brann", "Повелитель углей", "the Kindler", "Bully", "Boy", "Rare", "Torch",
     ["BurningFist", "StrongDot", "FireShield", "Incineration"], "Battle"),
    ("vesna", "Весна", "Vesna", "Искорка", "Sparkwire", "Geek", "Girl", "Rare", "Static",
     ["StunningShot", "StrongStun", "LightningReflex", "MassHurricane"], "Battle"),
    ("linnea", "Линнея", "Linnea", "Зелёная рука", "Greenhand", "Nerd", "Girl", "Rare", "Flora",
     ["ZeroAndOne", "StrongHeal", "Regeneration", "Sandwich"], "Daily"),
    ("pixa", "Пикса", "Pixa", "Сбойный пиксель", "Bitflip", "Geek", "Girl", "Epic", "Glitch",
     ["ArrowShot", "HeatBeam", "LightningReflex", "Reset"], "Lootbox"),
    ("fenn", "Фенн", "Fenn", "Четырёхлистник", "Four-Leaf", "Bohema", "Boy", "Rare", "Lucky",
     ["AcidVial", "OneForTwo", "Vampirism", "GodsPower"], "Tasks"),
    ("yara", "Яра", "Yara", "Меткая стрела", "Longshot", "Geek", "Girl", "Rare", "Archer",
     ["ArrowShot", "Volley", "LightningReflex", "DeathFromAbove"], "Battle"),
    ("rurik", "Рурик", "Rurik", "Гаечный ключ", "Wrench", "Bully", "Boy", "Epic", "Rick",
     ["FastStrike", "StunningFist", "Retaliation", "Ram"], "Battle"),
    ("oriel", "Ориэль", "Oriel", "Повелитель лучей", "Beamcaster", "Geek", "Boy", "Epic", "Laser",
     ["StunningShot", "Firebeam", "LightningReflex", "LaserBlast"], "Lootbox"),
    ("dorrik", "Доррик", "Dorrik", "Толстая шкура", "Thickhide", "Muscles", "Boy", "Epic", "Saurus",
     ["Bite", "Stunning", "Guardian", "Roar"], "Battle"),
    ("ansel", "Ансель", "Ansel", "Железный бок", "Ironside", "Muscles", "Boy", "Legendary", "Cyborg",
     ["HeavyThrow", "StrongStun", "LesserShield", "Machinegun"], "Event"),
    ("marlo", "Марло", "Marlo", "Ловкач", "Slick", "Bully", "Boy", "Rare", "Gangster",
     ["FastStrike", "OneForOne", "VampiricTouch", "MightyBlast"], "Lootbox"),
    ("zora", "Зора", "Zora", "Бунтарка", "Riot", "Bohema", "Girl", "Epic", "Punkgirl",
     ["AcidVial", "SlowingShout", "StrongVamp", "Firecracker"], "Battle"),
    ("tamsin", "Тамсин", "Tamsin", "Колба", "Flask", "Nerd", "Girl", "Epic", "Scientist",
     ["ZeroAndOne", "StrongHeal", "DroneRegeneration", "InspiringShout"], "Lootbox"),
    ("kestrel", "Кестрел", "Kestrel", "Странник дальних дорог", "Far-Walker", "Bohema", "Boy", "Legendary",
     "Wanderer", ["Stun", "Provoke", "Vampirism", "VictoryShout"], "Battle"),
]

RARITIES = ["Common", "Uncommon", "Rare", "Epic", "Legendary"]
RARITY_WEIGHT = {"Common": 100, "Uncommon": 60, "Rare": 20, "Epic": 8, "Legendary": 3}
RARITY_DMGK = {"Common": 1.0, "Uncommon": 1.0, "Rare": 1.05, "Epic": 1.1, "Legendary": 1.15}


def units_balance():
    folder = os.path.join(BALANCE, "UnitsBalance")
    counts = {}
    counts["Constants"] = constants(folder, [
        ("ProfK", 1.0), ("SkillMaxLevel", 5), ("SpeedFast", 3.5), ("SpeedNormal", 2.5), ("SpeedSlow", 1.5),
        ("FreeWaitMin", 3.0), ("FreeWaitMax", 8.0),
    ])

    prof = []
    for l in range(MAX_LEVEL + 1):
        g = max(l, 1) - 1
        dig = round(COINS_PER_SECOND * 1.04 ** g, 4)
        prof.append([dig, 1.0, dig, round(FOOD_PER_SECOND * 1.04 ** g, 4), round(0.01 * 1.03 ** g, 4),
                     nice(10 * 1.06 ** g) if l else 0])
    counts["Professions"] = write(folder, "Professions",
                                  ["Collector", "Fighter", "Worker", "Cook", "PointCollector", "LevelUpPrice"], prof)

    counts["Needs"] = write(folder, "Needs", ["Label", "Param", "Idle", "Inc", "Time", "Threshold"], [
        ["need", "Health", HEALTH_DRAIN_PER_SECOND, 1.0, 0.0, 30.0],
        ["need", "Food", 0.0, 0.0, 0.0, 20.0],
        ["need", "Energy", 0.0, 0.0, 0.0, 20.0],
        ["need", "Toilet", 0.0, 0.0, 0.0, 20.0],
    ])

    counts["TrainingDuration"] = write(folder, "TrainingDuration", ["key", "value"],
                                       [[l, exp_to_reach(l)] for l in range(MAX_LEVEL + 1)])

    protos = []
    pid = 1
    for name, _, _, _, _, utype, gender in KIDS:
        sets = "1;2;3;4" if utype in BRAWN else "5;6;7;8"
        protos.append([pid, name, False, "nick_" + name, utype, gender, utype in MELEE, 1.5, 1.0, KID_ROLE[utype],
                       "Common" if pid <= 5 else "Uncommon", "None", "", "Kid_" + utype, 1, 0, 1, 1, 1, 1, 1, sets]
                      + KID_ABILITIES[utype] + [""] + [RARITY_WEIGHT["Common" if pid <= 5 else "Uncommon"], "None"])
        pid += 1
    for name, _, _, _, _, utype, gender, rarity, klass, abilities, source in HEROES:
        sets = "1;2;3;4" if utype in BRAWN else "5;6;7;8"
        protos.append([pid, name, False, "nick_" + name, utype, gender, utype in MELEE, 1.35, RARITY_DMGK[rarity],
                       KID_ROLE[utype], rarity, "Special", "", "Hero_" + klass, 1, 0, 1, 1, 1, 1, 1, sets]
                      + abilities + [""] + [RARITY_WEIGHT[rarity], source])
        pid += 1
    header = (["ID", "Name", "Hide", "Nickname", "Type", "Gender", "IsMelee", "AttackDelay", "DMGK", "_role", "Rarity",
               "Tag", "CustomInfo", "Visual", "Stars", "Rank", "FighterLvl", "CollectorLvl", "CrafterLvl", "CookLvl",
               "PointCollectorLvl", "RankSets"] + repeated("Abilities", 5) + ["_randomWeight", "Source"])
    counts["Prototypes"] = write(folder, "Prototypes", header, protos)

    counts["Prestige"] = write(folder, "Prestige", ["Star", "PrestigePrice", "PrestigeStarBonus", "HardPrice"], [
        [1, 100, 0.05, 10], [2, 250, 0.1, 25], [3, 600, 0.15, 60], [4, 1400, 0.2, 140], [5, 3000, 0.3, 300],
    ])

    levels = []
    for l in range(MAX_LEVEL + 1):
        levels.append([0 if l == 0 else int(round(4 * l ** 1.3)), 1.0 if l == 0 else round(1.0 + 0.05 * (l - 1), 3)])
    counts["AbilityLevels"] = write(folder, "AbilityLevels", ["Cost", "K"], levels)

    shards = {"Common": 10, "Uncommon": 15, "Rare": 20, "Epic": 30, "Legendary": 50}
    counts["Shards"] = write(folder, "Shards", ["RarityType"] + repeated("Prices", 5),
                             [[r] + [shards[r] * 2 ** s for s in range(5)] for r in RARITIES])

    rarity_k = {"Common": 1.0, "Uncommon": 1.05, "Rare": 1.1, "Epic": 1.2, "Legendary": 1.3}
    rarity_exp = {"Common": 1.0, "Uncommon": 1.1, "Rare": 1.2, "Epic": 1.35, "Legendary": 1.5}
    counts["RarityStats"] = write(folder, "RarityStats", ["Rarity"] + repeated("_specsModifiers", 7) + ["ExperienceK"],
                                  [[r] + [1.0, 1.0, 1.0, 1.0, rarity_k[r], rarity_k[r], rarity_k[r]] + [rarity_exp[r]]
                                   for r in RARITIES], comment=["Rarity"] + SPECS + ["ExperienceK"])

    star_k = [1.0, 1.0, 1.15, 1.32, 1.52, 1.75]
    counts["StarStats"] = write(folder, "StarStats", ["Star"] + repeated("_specsModifiers", 7),
                                [[s] + [1.0, 1.0 + 0.02 * max(s - 1, 0), 1.0, 1.0, star_k[s], star_k[s], star_k[s]]
                                 for s in range(6)], comment=["Star"] + SPECS)

    enemy = []
    for level in range(1, SCHOOL_LEVELS + 1):
        w = [max(0.0, 100.0 - 7.0 * (level - 1)), min(60.0, 8.0 * (level - 1)), max(0.0, 5.0 * (level - 4)),
             max(0.0, 3.0 * (level - 8)), max(0.0, 2.0 * (level - 11))]
        enemy.append([level] + [round(x, 1) for x in w])
    counts["EnemyStars"] = write(folder, "EnemyStars", ["SchoolLevel"] + repeated("Weights", 5), enemy)
    return counts


# ---------------------------------------------------------------------------------------------------------------
# Battle

LOCATIONS = 4
LEVELS = 12
LEADERS = ["Boss_1", "Boss_3", "Boss_1", "Boss_3"]


def reward_level(n):
    """The fighter level whose next level a won campaign level n pays 0.6 of in experience."""
    return 1.0 + 0.7 * (n - 1)


# The highest fighter level the campaign asks for: the cap of a level-4 gym, the last one an office of level 4
# opens, less one.
PLAYER_LEVEL_CAP = 27


def player_level(n):
    """The fighter level a player's team has when it reaches campaign level n: the first wins' experience
    (0.6 of a level at reward_level) brings each member some 0.63 of a level a win, and a new school trains
    little beside it; replays add to it. The last levels stop below the gym's cap that their coins reach."""
    return min(1.0 + 0.63 * (n - 1), PLAYER_LEVEL_CAP)


def team_size(n):
    """The students a player fights campaign level n with: the four a new school starts with, and the first
    location's boss brings a fifth."""
    return 4 if n <= LEVELS else 5


MONSTER_KINDS = {
    "Melee": ("Bully", "MeleeDPS", True, "FastStrike", 1.0),
    "Melee2": ("Muscles", "MeleeTank", True, "HeavyThrow", 1.05),
    "Ranged": ("Geek", "RangedDPS", False, "ArrowShot", 1.0),
    "Ranged2": ("Bohema", "Debuff", False, "AcidVial", 1.0),
    "Support": ("Nerd", "Support", False, "ZeroAndOne", 1.0),
}
HERO_MONSTERS = {
    "EnemyTorch": ("Bully", "DD", True, "BurningFist", "Torch"),
    "EnemyFlora": ("Nerd", "Support", False, "StrongHeal", "Flora"),
    "EnemyStatic": ("Geek", "RangedDPS", False, "StunningShot", "Static"),
    "EnemyGlitch": ("Geek", "Swift", False, "HeatBeam", "Glitch"),
    "EnemyLucky": ("Bohema", "Spike", False, "AcidVial", "Lucky"),
    "EnemyArcher": ("Geek", "RangedDPS", False, "Volley", "Archer"),
    "EnemySaurus": ("Muscles", "Rhino", True, "Bite", "Saurus"),
}


def monster_rows():
    rows = []
    mid = 1

    def add(name, utype, role, melee, ability, scale, visual="Default", klass="None", target=None):
        nonlocal mid
        target = target or CLASS_K[utype][7]
        rows.append([mid, name, utype, role, target, visual, klass, melee, 0.0, ability, scale, "None"])
        mid += 1

    add("TutorialMonster", "Bully", "Tutorial", True, "FastStrike", 0.9)
    for loc in range(1, LOCATIONS + 1):
        for tier in (1, 2, 3):
            for kind in ("Melee", "Ranged", "Support", "Melee2", "Ranged2"):
                if loc == 4 and kind.endswith("2"):
                    continue
                utype, role, melee, ability, scale = MONSTER_KINDS[kind]
                add(f"Loc{loc}_T{tier}_{kind}", utype, role, melee, ability, scale)
            if tier < 3:
                add(f"Loc{loc}_T{tier}_Boss", "MiniBoss", f"Tier{tier}", True, "Uppercut", 1.15)
            else:
                # The bosses of locations 1 to 3 wear the boss figures; the first location's boss is a dressed foe.
                visual = f"Boss_{loc - 1}" if loc > 1 else "Default"
                add(f"Loc{loc}_T3_Boss", "Boss", "Tier3", True, "Smash", 1.3, visual=visual)
    for name, (utype, role, melee, ability, klass) in HERO_MONSTERS.items():
        add(name, utype, role, melee, ability, 1.0, klass=klass)
    return rows


def monster_lookup():
    return {r[1]: r for r in monster_rows()}


def team_for(loc, i):
    """Enemy prototypes of level i (1..12) of location loc (1..4), in field slots 0..4.

    Slots 3 and 4 are the front line, so melee enemies stand there and the ranged ones behind them.
    """
    tier = 1 if i <= 4 else 2 if i <= 8 else 3
    p = f"Loc{loc}_T{tier}_"
    m2 = "Melee2" if loc < 4 else "Melee"
    r2 = "Ranged2" if loc < 4 else "Ranged"
    if loc == 1 and i == 1:
        return [None, None, None, "TutorialMonster", "TutorialMonster"]
    if i in (4, 8):
        return [p + "Ranged", p + "Support", None, p + "Boss", p + m2]
    if i == 12:
        escorts = {1: [p + "Ranged", p + "Support"], 2: ["EnemyFlora", p + "Ranged2"],
                   3: ["EnemyGlitch", "EnemyLucky"], 4: ["EnemyArcher", "EnemyStatic"]}[loc]
        front = {4: "EnemySaurus", 3: "EnemyTorch"}.get(loc, p + m2)
        return escorts + [None, p + "Boss", front]
    size = 3 if (loc == 1 and i <= 3) else 4 if (loc == 1 and i <= 7) else 5
    back = [p + "Ranged", p + "Support", p + r2][: max(size - 2, 1)]
    back = back + [None] * (3 - len(back))
    return back + [p + "Melee", p + m2]


def pve_levels():
    """(absolute level, location index, prototypes, enemy level) for levels 1..48."""
    monsters = monster_lookup()
    out = []
    for loc in range(1, LOCATIONS + 1):
        for i in range(1, LEVELS + 1):
            n = (loc - 1) * LEVELS + i
            team = team_for(loc, i)
            if n == 1:
                out.append((n, loc - 1, team, 1))
                continue
            # Enemy power follows the player's team at its expected level.
            # The reference is a team of bullies, some tenth stronger than the mixed team a new school starts with,
            # and the team comes to each fight with the health lost in the last ones (only a level gained, the
            # infirmary or the lose view's video gives it back): an ordinary level stays well below it, a boss level
            # about level with the real team.
            target = team_size(n) * unit_power(player_level(n), "Bully", "Common") * (
                0.95 if i == 12 else 0.8 if i in (4, 8) else 0.65)
            members = [monsters[p] for p in team if p]

            def power(level):
                return sum(unit_power(level, m[2], m[3]) for m in members)

            lo, hi = 1, MAX_LEVEL
            while lo < hi:
                mid = (lo + hi + 1) // 2
                if power(mid) <= target:
                    lo = mid
                else:
                    hi = mid - 1
            out.append((n, loc - 1, team, lo))
    return out


def equip_id(family, rank, slot):
    return (family * 4 + rank - 1) * 4 + slot + 1


def battle_balance():
    folder = os.path.join(BALANCE, "BattleBalance")
    counts = {}
    counts["Constants"] = constants(folder, [
        ("EZModeK", 0.3), ("PlayerLeaderName", "Boss_2"), ("RoundTime", 90.0), ("StartDelay", 2.0),
        ("StartTutorialDelay", 3.0), ("InitiativeFactor", 1.0), ("CritChance", 0.1), ("CritMultiplier", 1.5),
        ("Hit", 1.0), ("Avoid", 1.0), ("Cover", 1.0), ("Double", 1.0), ("Reflect", 1.0), ("MaxHP", 1.0),
        ("DMG", 1.0), ("SchoolLevelCoeff", 0.05), ("CostInTickets", 0), ("MaxUnitsInTeam", 5), ("PVPOpenLevel", 3),
        ("PVPReRollPrice", 10), ("LastLocation", LOCATIONS - 1), ("ManaOnDamageDeal", 10.0),
        ("ManaOnDamageReceived", 6.0), ("ManaOnCriticalReceived", 10.0), ("ManaOnAvoid", 8.0),
        ("ManaOnAllyHit", 3.0), ("ManaMax", 100.0), ("StunTurns", 1), ("DefeatExpK", 1.0), ("DeadExpK", 1.0),
        ("BattleTimeForStar", 60.0), ("ReplayBattleAttempts", 3), ("TimeBetweenAttack", 1.5),
        ("PvpSkillFighterK", 1.0), ("PvpSkillFighterDelta", 2.0), ("AssaultCooldown", 14400.0),
        ("AssaultMaxCount", 3), ("DefaultAssaultK", 0.9), ("MinWinRateK", 0.5), ("AssaultRandomK", 0.1),
        ("AssaultPlayerAutocast", False), ("Debug_ResetLevelAllTime", False), ("Debug_UnlockAllLevels", False),
        ("Debug_UndeadUnits", False), ("Debug_Level", 0), ("MaxPVEReward", 4),
    ])

    levels = pve_levels()
    heroes_by_loc = {0: ["brann", "yara"], 1: ["vesna", "dorrik"], 2: ["rurik", "zora"], 3: ["kestrel", "yara"]}
    reward, sub = [], []
    for n, loc, team, _ in levels:
        i = n - loc * LEVELS
        xp = int(round(0.6 * exp_to_reach(int(reward_level(n)) + 1))) if n > 1 else 10
        # A flat part pays the first upgrades (the principal's office, the gym's cap, the barracks' next location)
        # while the levels are still cheap; the rising part keeps pace with the prices of the later ones.
        soft = nice(120 + 60 * 1.07 ** (n - 1))
        sp = 5 + n
        rank = min(4, 1 + (n - 1) // 12)
        first = [f"soft_{soft}"]
        if i % 3 == 0:
            first.append(f"item_equip_{equip_id((n // 3) % 2, rank, (n // 6) % 4)}")
        if i == 12:
            first += [f"unit_{heroes_by_loc[loc][0]}", "hard_15"]
        elif i in (4, 8):
            first.append("hard_5")
        reward.append([xp, sp] + first + [""] * (10 - len(first)))
        replay = [f"soft_{nice(soft * 0.4)}", f"food_{nice(8 + 2 * n)}",
                  f"item_equip_{equip_id(0, rank, (n + 1) % 4)}", f"item_equip_{equip_id(1, rank, n % 4)}"]
        if i == 12:
            replay.append(f"unit_{heroes_by_loc[loc][1]}")
        sub.append([xp // 2, sp // 2] + replay + [""] * (10 - len(replay)))
    reward_header = ["Experience", "SkillPoints"] + repeated("_rewardsStrs", 10)
    counts["PveReward"] = write(folder, "PveReward", reward_header, reward)
    counts["PveSubReward"] = write(folder, "PveSubReward", reward_header, sub)

    counts["BattleActions"] = write(folder, "BattleActions", ["Label", "unitAction", "Factor"], [
        ["action", "Attack", 1.0], ["action", "Skill", 1.5], ["action", "EnemyAvoid", 0.5],
    ])

    counts["LevelBasedSpecs"] = write(folder, "LevelBasedSpecs", repeated("_specsModifiers", 7),
                                      [level_row(l) for l in range(MAX_LEVEL + 1)], comment=SPECS)
    counts["ClassBasedCoefficient"] = write(folder, "ClassBasedCoefficient",
                                            ["Type"] + repeated("_specsModifiers", 7) + ["Target"],
                                            [[r[0]] + class_specs(r[0]) + [r[7]] for r in CLASS_ROWS],
                                            comment=["Type"] + SPECS + ["Target"])
    counts["Roles"] = write(folder, "Roles", ["Role"] + repeated("_specsModifiers", 7),
                            [[r[0]] + role_specs(r[0]) for r in ROLE_ROWS], comment=["Role"] + SPECS)
    counts["MonsterPrototypes"] = write(folder, "MonsterPrototypes",
                                        ["ID", "Name", "Type", "_role", "Target", "_visual", "PlayerVisualClass",
                                         "Melee", "MP", "Ability", "Scale", "Gender"], monster_rows())

    pve = [[0, 0, "Loc1"] + ["", ""] * 3 + ["TutorialMonster", 1] + ["", ""] * 11 + [LEADERS[0], 0]]
    for n, loc, team, lvl in levels:
        values = []
        for p in team:
            values += [p, lvl] if p else ["", ""]
        values += [""] * (30 - len(values))
        # At most the 60 a first canteen holds until the second location, and under its second level's 150 after.
        price = 0 if n == 1 else 5 + 2 * n
        pve.append([n, loc, f"Loc{loc + 1}"] + values + [LEADERS[loc], price])
    counts["PVE"] = write(folder, "PVE", ["Arena", "Location", "LocationName"] + repeated("_values", 30)
                          + ["LeaderName", "Price"], pve)

    abil = []
    effects_header = []
    for k in range(1, 4):
        effects_header += [f"Effect{k}Type", f"Effect{k}Target", f"Effect{k}K1", f"Effect{k}K2", f"Effect{k}K3"]
    rows = ability_rows()
    seen = [r[0] for r in rows]
    assert sorted(seen) == sorted(ALL_ABILITIES), set(ALL_ABILITIES) ^ set(seen)
    for aid, (atype, group, utype, stars, skill, trigger, effects, chance, cd, visual, shake) in enumerate(rows, 1):
        raw = []
        for e in effects:
            raw += list(e)
        raw += [""] * (15 - len(raw))
        abil.append([aid, atype, group, utype, stars, skill, trigger] + raw + [chance, cd, visual, shake, ""])
    counts["Abilities"] = write(folder, "Abilities",
                                ["ID", "AbilityType", "Group", "UnitType", "Stars", "ReqFighterSkill", "Trigger"]
                                + repeated("_rawEffectsData", 15)
                                + ["ActivationChance", "Cooldown", "TargetVisual", "CameraShake", "Effects"], abil,
                                comment=["ID", "AbilityType", "Group", "UnitType", "Stars", "ReqFighterSkill",
                                         "Trigger"] + effects_header
                                + ["ActivationChance", "Cooldown", "TargetVisual", "CameraShake", "Effects"])

    names = ["Wombat", "Pinecone", "Stardust", "Marmalade", "Sprocket", "Hailstone", "Pickle", "Nimbus", "Quokka",
             "Bramble", "Fizzwick", "Tumbleweed", "Cobalt", "Juniper", "Lanternfish", "Mossy", "Paprika", "Rooftop"]
    counts["PVPNames"] = write(folder, "PVPNames", ["Label", "Name"], [["name", n] for n in names])

    counts["Formation"] = write(folder, "Formation",
                                ["Hit", "Avoid", "Cover", "Crit", "Double", "Reflect", "Initiative", "MaxHP",
                                 "Damage", "Power"], [
                                    [1.0, 0.95, 1.1, 1.0, 1.0, 1.0, 1.0, 1.1, 0.95, 1.0],
                                    [1.05, 1.05, 0.9, 1.05, 1.0, 1.0, 1.05, 0.95, 1.05, 1.0],
                                ], comment=["row 0: field positions 3-4 (front), row 1: positions 0-2 (back)"])

    assault = []
    for k, power in enumerate([500, 1500, 4000, 9000, 18000, 35000, 70000, 1000000], 1):
        assault.append([k, float(power), 10 * k, f"soft_{nice(200 * 1.8 ** k)}", f"skillpoints_{10 * k}",
                        f"hard_{2 * k}"])
    counts["AssaultReward"] = write(folder, "AssaultReward", ["ID", "TeamPower", "Rating"] + repeated("_rewards", 5),
                                    assault, trim=True)
    counts["PortalDifficulty"] = write(folder, "PortalDifficulty", ["Id", "PowerK", "UnitCount"], [
        [1, 0.8, 3], [2, 1.0, 4], [3, 1.2, 5], [4, 1.5, 5],
    ])
    return counts, levels


# ---------------------------------------------------------------------------------------------------------------
# Building

# The first evening. A new school has 500 coins, two builders and four students (the first-run rows of the
# tutorial sheet). A gold mine, a canteen and a gym cost 60 + 60 + 150 of them, so the first rooms go up at once;
# a level-1 build takes 20 s (a stairs piece 10 s, the infirmary 16 s, the barracks 24 s), under the 30 s that
# school level 1 lets a player skip for free, so the first minutes are tapping, not waiting. Two students in the mine dig 0.25 coins a second each, 30 a
# minute, and the mine holds 150: a full mine is five minutes of digging and pays for the next small room or the
# mine's own second level. Build times then grow about 2.5x a level (45 s, 2 min, 5 min, 12 min, 25 min, 50 min,
# 1.5 h, 3 h, 6 h) while prices double, so the second levels and the principal's office at level 2 (400 coins,
# which opens the skill classes, the barracks and a second mine) come within the first half hour, and level 4 or 5
# rooms are what a player leaves running overnight. A gym cycle is 30 s for 10 experience at level 1: a student
# reaches fighter level 2 in a minute and the gym's cap of 6 in about ten. Health drains by 0.0001 a second, a
# hundred points in eleven days: nothing in the school heals yet, so a player who comes back every day never
# finds a student laid up.
COINS_PER_SECOND = 0.25
FOOD_PER_SECOND = 0.08
HEALTH_DRAIN_PER_SECOND = -0.0001
DURATIONS = [0, 20, 45, 120, 300, 720, 1500, 3000, 5400, 10800, 21600]
# type: min size, max size, max level, principal level that unlocks it, level-1 price, duration factor, counts by
# principal level 0..10, menu order
ROOMS = {
    "Entrance": ("Small", "Small", 1, 0, 0, 0, [1] * 11, 0),
    "Stairs": ("Small", "Small", 1, 0, 25, 0.5, [4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12], 90),
    "PrincipalRoom": ("Medium", "Medium", 10, 0, 0, 1.5, [1] * 11, 0),
    "GoldMine": ("Small", "Large", 10, 1, 60, 1.0, [1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5], 10),
    "DiningRoom": ("Small", "Large", 10, 1, 60, 1.0, [1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4], 20),
    "BattleTraining": ("Medium", "Large", 10, 1, 150, 1.0, [1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4], 30),
    "Bank": ("Medium", "Large", 10, 1, 200, 1.0, [1] * 11, 40),
    "FoodStorage": ("Small", "Medium", 10, 1, 150, 1.0, [1] * 11, 50),
    "Medical": ("Small", "Medium", 6, 1, 100, 0.8, [1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3], 60),
    "GoldMineTraining": ("Small", "Medium", 8, 2, 120, 1.0, [0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3], 35),
    "FoodTraining": ("Small", "Medium", 8, 2, 120, 1.0, [0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3], 36),
    "Barracks": ("Medium", "Large", 8, 2, 150, 1.2, [0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1], 70),
    "Missions": ("Medium", "Medium", 5, 3, 500, 1.0, [0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1], 80),
}

POPULATION = {
    "GoldMine": [0, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6],
    "DiningRoom": [0, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6],
    "BattleTraining": [0, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7],
    "GoldMineTraining": [0, 2, 2, 3, 3, 4, 4, 5, 5],
    "FoodTraining": [0, 2, 2, 3, 3, 4, 4, 5, 5],
    "Barracks": [0, 1, 1, 2, 2, 3, 3, 4, 4],
    "Medical": [0, 2, 2, 3, 3, 4, 4],
}

TRAINING = {
    "BattleTraining": ([0, 30, 45, 60, 90, 120, 180, 240, 300, 420, 600],
                       [0, 10, 18, 30, 50, 80, 130, 200, 300, 450, 700]),
    "GoldMineTraining": ([0, 30, 45, 60, 90, 120, 180, 240, 300], [0, 10, 18, 30, 50, 80, 130, 200, 300]),
    "FoodTraining": ([0, 30, 45, 60, 90, 120, 180, 240, 300], [0, 10, 18, 30, 50, 80, 130, 200, 300]),
}

CUSTOM = {
    "PrincipalRoom": ("MaxPop", [0, 8, 12, 16, 20, 25, 30, 36, 42, 48, 55]),
    # A school without a bank (which reads level 1's value) holds the coins of the office's fourth level: a new
    # school's two floors have room for a canteen, a gym and the barracks before anything else.
    "Bank": ("Capacity", [0] + [2000 * 2 ** (k - 1) for k in range(1, 11)]),
    "FoodStorage": ("Capacity", [0, 300, 600, 1000, 1500, 2200, 3000, 4000, 5500, 7500, 10000]),
    "GoldMine": ("Capacity", [0, 150, 300, 600, 1100, 1900, 3200, 5200, 8300, 13000, 20000]),
    "DiningRoom": ("Capacity", [0, 60, 150, 300, 550, 1000, 1700, 2800, 4400, 6800, 10000]),
    "BattleTraining": ("TrainingCap", [0, 6, 12, 20, 28, 36, 46, 56, 68, 82, 100]),
    "GoldMineTraining": ("TrainingCap", [0, 10, 20, 32, 44, 56, 70, 84, 100]),
    "FoodTraining": ("TrainingCap", [0, 10, 20, 32, 44, 56, 70, 84, 100]),
    # The highest campaign level the barracks let a team fight: a school without them (which reads level 1's value)
    # fights the first location, and each further level opens one more.
    "Barracks": ("Capacity", [0, 12, 24, 36, 48, 48, 48, 48, 48]),
    "Medical": ("RestoreHP", [0, 10, 15, 20, 25, 30, 40]),
    "Missions": ("MissionCount", [0, 1, 2, 3, 4, 5]),
}

PURPOSES = {
    "BattleTraining": ("FighterSkill", "None", "None", "None"),
    "GoldMineTraining": ("CollectorSkill", "None", "None", "None"),
    "FoodTraining": ("CookSkill", "None", "None", "None"),
    "GoldMine": ("None", "CollectorSkill", "None", "Soft"),
    "DiningRoom": ("None", "CookSkill", "None", "Food"),
    "Barracks": ("None", "PointsCollectorSkill", "None", "SkillPoints"),
    "Medical": ("None", "None", "Health", "None"),
}


def unlocks(room):
    _, _, max_level, first, _, _, _, _ = ROOMS[room]
    values = []
    for p in range(11):
        q = max(p, 1)
        if room == "PrincipalRoom":
            values.append(min(10, q + 1))
        elif max_level == 1:
            values.append(1)
        elif q < first:
            values.append(0)
        elif q == first:
            values.append(1)  # a type opens at its level 1, so the lock can name the principal level that opens it
        elif room == "Barracks":
            values.append(min(max_level, q))  # a location per principal level, so the campaign never waits long
        else:
            values.append(min(max_level, math.ceil(q * max_level / 10)))
    return values


def prices(room):
    _, _, max_level, _, base, _, _, _ = ROOMS[room]
    values = [0] * 11
    for k in range(1, max_level + 1):
        if room == "PrincipalRoom":
            values[k] = 0 if k == 1 else nice(400 * 2 ** (k - 2))
        else:
            values[k] = nice(base * 2 ** (k - 1)) if base else 0
    return values


def durations(room):
    _, _, max_level, _, _, factor, _, _ = ROOMS[room]
    values = [0] * 11
    for k in range(1, max_level + 1):
        values[k] = max(5, int(round(DURATIONS[k] * factor))) if factor else 0
    if room == "PrincipalRoom":
        values[1] = 0
    return values


ROOM_CELLS = {"Tiny": 1, "Small": 2, "Medium": 4, "Large": 6}
START_CELLS = 14


def pad(values):
    return values + [0] * (11 - len(values))


def building_balance():
    folder = os.path.join(BALANCE, "BuildingBalance")
    counts = {}
    header = ["Label", "Type"] + [f"v{i}" for i in range(11)]
    header[2] = "Values"

    def table(sheet, rows, what):
        counts[sheet] = write(folder, sheet, header, rows, comment=[what, "Type"] + [str(i) for i in range(11)])

    table("Unlocks", [["room", r] + unlocks(r) for r in ROOMS], "highest room level by principal level")
    table("Counts", [["room", r] + ROOMS[r][6] for r in ROOMS], "rooms allowed by principal level")
    table("Prices", [["room", r] + prices(r) for r in ROOMS], "soft price by room level")
    table("Durations", [["room", r] + durations(r) for r in ROOMS], "seconds by room level")
    table("Population", [["room", r] + pad(v) for r, v in POPULATION.items()], "job places by room level")
    table("TrainingDuration", [["room", r] + pad(v[0]) for r, v in TRAINING.items()], "seconds by room level")
    table("TrainingExp", [["room", r] + pad(v[1]) for r, v in TRAINING.items()], "experience by room level")
    counts["CustomValues"] = write(folder, "CustomValues",
                                   ["Label", "Type", "ValueType", "Values"] + [f"v{i}" for i in range(1, 11)],
                                   [["room", r, kind] + pad(v) for r, (kind, v) in CUSTOM.items()],
                                   comment=["custom value by room level", "Type", "ValueType"]
                                   + [str(i) for i in range(11)])
    sizes = [["room", r, ROOMS[r][0], ROOMS[r][1]] for r in ROOMS] + [["room", "Empty", "Small", "Small"]]
    counts["Sizes"] = write(folder, "Sizes", ["Label", "Type", "MinSize", "MaxSize"], sizes)
    counts["Order"] = write(folder, "Order", ["Label", "Type", "Order"], [["room", r, ROOMS[r][7]] for r in ROOMS])
    purposes = [[r] + list(PURPOSES.get(r, ("None", "None", "None", "None"))) for r in ROOMS]
    counts["Purposes"] = write(folder, "Purposes", ["RoomType", "Trains", "Uses", "Restores", "Resource"], purposes)
    # The sheet is drawn as the school stands, the top floor first (the import reverses it, so the ground floor is
    # built first and the entrance is the first room). A room is named at its first cell and the cells it covers
    # after that hold None: the principal's office is four cells wide, every other start room two. Two floors of
    # ten cells, which the start camera frames whole: the office above the entrance, one stairs column, and Empty
    # places for the first rooms.
    start = []
    for floor, rooms in ((1, ["PrincipalRoom", "Stairs", "Empty", "Empty"]),
                         (0, ["Entrance", "Empty", "Stairs", "Empty", "Empty"])):
        cells = []
        for room in rooms:
            cells += [room] + ["None"] * (ROOM_CELLS[ROOMS[room][0] if room in ROOMS else "Small"] - 1)
        start.append([floor] + cells + ["None"] * (START_CELLS - len(cells)))
    counts["StartRooms"] = write(folder, "StartRooms", ["Floor"] + repeated("RoomTypes", START_CELLS), start,
                                 comment=["Floor"] + [f"cell {i}" for i in range(START_CELLS)])
    return counts


# ---------------------------------------------------------------------------------------------------------------
# Items

EQUIP_NAMES = [
    # family 0 (Bully, Muscles), ranks 1..4, slots: head, body, hands, charm
    [("padded_cap", "Мягкая кепка", "Padded Cap"), ("gym_shirt", "Спортивная майка", "Gym Shirt"),
     ("tape_gloves", "Перчатки из изоленты", "Tape Gloves"), ("brass_whistle", "Латунный свисток", "Brass Whistle")],
    [("hockey_mask", "Вратарская маска", "Goalie Mask"),
     ("varsity_jacket", "Куртка сборной", "Varsity Jacket"),
     ("knuckle_pads", "Накладки на кулаки", "Knuckle Pads"), ("team_pennant", "Вымпел команды", "Team Pennant")],
    [("bike_helmet", "Велошлем с наклейками", "Stickered Bike Helmet"),
     ("leather_vest", "Кожаный жилет", "Leather Vest"),
     ("steel_toecaps", "Ботинки со стальными носами", "Steel-Toe Boots"),
     ("champion_belt", "Пояс чемпиона", "Champion Belt")],
    [("dragon_helm", "Драконий шлем", "Dragon Helm"), ("iron_plate", "Железный нагрудник", "Iron Breastplate"),
     ("thunder_gauntlets", "Громовые рукавицы", "Thunder Gauntlets"),
     ("golden_trophy", "Золотой кубок", "Golden Trophy")],
    # family 1 (Geek, Nerd, Bohema)
    [("reading_glasses", "Очки для чтения", "Reading Glasses"), ("lab_coat", "Лабораторный халат", "Lab Coat"),
     ("calculator", "Калькулятор", "Calculator"), ("lucky_pencil", "Счастливый карандаш", "Lucky Pencil")],
    [("headphones", "Большие наушники", "Big Headphones"), ("poncho", "Пончо в ромбик", "Diamond Poncho"),
     ("magnifier", "Лупа сыщика", "Sleuth's Magnifier"), ("star_sticker", "Звёздная наклейка", "Star Sticker")],
    [("vr_goggles", "Очки виртуальности", "VR Goggles"), ("velvet_cape", "Бархатный плащ", "Velvet Cape"),
     ("drawing_tablet", "Графический планшет", "Drawing Tablet"),
     ("crystal_pendant", "Хрустальный кулон", "Crystal Pendant")],
    [("silver_circlet", "Серебряный обруч", "Silver Circlet"), ("starry_robe", "Звёздная мантия", "Starry Robe"),
     ("glass_orb", "Стеклянная сфера", "Glass Orb"), ("phoenix_feather", "Перо феникса", "Phoenix Feather")],
]
RANK_RARITY = ["Common", "Uncommon", "Rare", "Epic"]
RANK_LEVEL = [5, 20, 40, 65]
SLOT_SPECS = [["MaxHP"], ["MaxHP", "Avoid"], ["Damage"], ["Hit", "Crit"]]


def items_balance():
    folder = os.path.join(BALANCE, "ItemsBalance")
    counts = {}
    equip, sets = [], []
    for family in range(2):
        for rank in range(1, 5):
            names = EQUIP_NAMES[family * 4 + rank - 1]
            lvl = RANK_LEVEL[rank - 1]
            ids = []
            for slot in range(4):
                eid = equip_id(family, rank, slot)
                ids.append(eid)
                bonus = {"MaxHP": round(hp_at(lvl) * 0.08), "Damage": round(damage_at(lvl) * 0.08, 1),
                         "Avoid": 2 * rank, "Hit": 5 * rank, "Crit": rank}
                specs = [bonus[s] if s in SLOT_SPECS[slot] else 0 for s in SPECS]
                specs[6] = round(power_at(lvl) * 0.04, 1)
                equip.append([eid, "item_equip_" + names[slot][0], RANK_RARITY[rank - 1], lvl] + specs
                             + [float(25 * rank), [40, 25, 12, 6][rank - 1]])
            set_specs = [5 * rank, 2 * rank, rank, rank, round(hp_at(lvl) * 0.1), round(damage_at(lvl) * 0.1, 1),
                         round(power_at(lvl) * 0.1, 1)]
            sets.append([family * 4 + rank] + ids + set_specs + [float(lvl)])
    counts["Equip"] = write(folder, "Equip", ["_id", "_name", "_rarity", "MinLevel"] + repeated("_specsModifiers", 7)
                            + ["Value", "_randomWeight"], equip, comment=["_id", "_name", "_rarity", "MinLevel"]
                            + SPECS + ["Value", "_randomWeight"])
    counts["Sets"] = write(folder, "Sets", ["Id"] + repeated("Equips", 4) + repeated("_specsModifiers", 7)
                           + ["MinLevel"], sets, comment=["Id", "slot 0", "slot 1", "slot 2", "slot 3"] + SPECS
                           + ["MinLevel"])
    counts["Boxes"] = write(folder, "Boxes", ["_id", "_name", "_token", "_rarity", "Groups"], [
        [1, "item_box_daily", "box_daily", "Common", "1;2;5"],
        [2, "item_box_silver", "box_silver", "Rare", "1;3;5;7"],
        [3, "item_box_gold", "box_gold", "Epic", "1;4;6;7"],
        [4, "item_box_school", "box_school", "Uncommon", "1;2;3"],
    ])
    low = [f"item_equip_{equip_id(f, r, s)}" for f in range(2) for r in (1, 2) for s in range(4)]
    high = [f"item_equip_{equip_id(f, r, s)}" for f in range(2) for r in (3, 4) for s in range(4)]
    heroes = [f"unit_{h[0]}" for h in HEROES]
    counts["DropGroup"] = write(folder, "DropGroup", ["Id", "Token", "Min", "Max"] + repeated("Rewards", 50), [
        [1, "drop_soft", 1, 1, "soft_1"],
        [2, "drop_food", 1, 1, "food_1"],
        [3, "drop_skillpoints", 1, 1, "skillpoints_1"],
        [4, "drop_hard", 1, 1, "hard_1"],
        [5, "drop_gear_common", 1, 2] + low,
        [6, "drop_gear_rare", 1, 2] + high,
        [7, "drop_hero_shards", 5, 11] + heroes,
    ], trim=True)
    return counts, equip


# ---------------------------------------------------------------------------------------------------------------
# Global

SCHOOL_LEVELS = 15


def global_balance():
    folder = os.path.join(BALANCE, "GlobalBalance")
    counts = {}
    counts["Constants"] = constants(folder, [
        ("UnlockedUnitsCount", 5), ("ResourcePickupDelay", 5), ("BattleTicketsGeneratedCap", 10),
        ("BattleTicketsGenerationTime", 600), ("BattlePrice", 0), ("MaxBuildersCount", 5),
        ("DailyRewardDelay", 1440), ("FirstDailyRewardDelay", 5), ("SleepTimeBeforeTip", 20),
        ("SleepTimeBeforeTipRange", 10), ("MinFirstSessionDuration", 300), ("MinUnitsListCount", 12),
        ("BarracksMaxSkillpoints", 200), ("AdShowCount", 5), ("AdDelay", 300), ("RareBubblesPerDay", 5),
        ("CommonBubblesReward", 10), ("MaxBubblesOnScreen", 3), ("RareBubbleChance", 0.1),
        ("HardBubbleChance", 0.3), ("SpeedUpForAdK", 0.75), ("CustomValueK", 1.0), ("BaseBubbleCD", 30.0),
        ("CDKPerBubble", 15.0), ("BoxResourceDeviationK", 0.25),
    ])
    counts["StartCurrencies"] = write(folder, "StartCurrencies", ["Label", "Type", "Amount"], [
        ["start", "Soft", 500], ["start", "Hard", 50], ["start", "AidKit", 3], ["start", "Builder", 2],
        ["start", "Food", 100], ["start", "SkillPoints", 20], ["start", "Prestige", 0],
    ])
    counts["UnlockedUnits"] = write(folder, "UnlockedUnits", ["UnitType", "Order"],
                                    [["Bully", 1], ["Geek", 2], ["Nerd", 3], ["Bohema", 4], ["Muscles", 5]])
    days = {1: "soft_150", 2: "food_80", 3: "skillpoints_20", 4: "aidkit_1", 5: "soft_300", 6: "item_box_1",
            7: "hard_10", 8: "soft_400", 9: "food_150", 10: "custom_1", 11: "skillpoints_40", 12: "aidkit_2",
            13: "soft_600", 14: "item_box_2", 15: "hard_15", 16: "soft_800", 17: "food_250", 18: "skillpoints_60",
            19: "aidkit_2", 20: "custom_2", 21: "hard_20", 22: "soft_1200", 23: "food_400", 24: "item_box_2",
            25: "skillpoints_80", 26: "soft_1500", 27: "hard_30", 28: "unit_linnea"}
    counts["DailyRewards"] = write(folder, "DailyRewards", ["Day", "StrValue", "premium"],
                                   [[d, days[d], 2.0] for d in range(1, 29)])
    # The custom days read entries 1 and 2 of their month. A unit the player has at its top stars is filtered out
    # of the list, so units stand last, where dropping one shifts no entry a custom day reads.
    counts["CustomDaily"] = write(folder, "CustomDaily", ["Month"] + repeated("StrValue", 4), [
        [1, "soft_500", "item_box_2", "hard_10"],
        [2, "food_200", "item_box_3", "soft_1000", "unit_fenn"],
        [3, "skillpoints_40", "hard_25", "item_box_2"],
        [4, "soft_700", "item_box_4", "food_300", "unit_vesna"],
        [5, "aidkit_2", "hard_15", "item_box_2"],
        [6, "soft_900", "item_box_3", "skillpoints_60", "unit_brann"],
        [7, "food_350", "hard_20", "item_box_4"],
        [8, "soft_1100", "item_box_2", "aidkit_3", "unit_pixa"],
        [9, "skillpoints_80", "hard_25", "item_box_3"],
        [10, "soft_1300", "item_box_4", "food_450", "unit_oriel"],
        [11, "aidkit_3", "hard_30", "item_box_2"],
        [12, "soft_1500", "item_box_3", "skillpoints_100", "unit_marlo"],
    ], trim=True)
    counts["Offers"] = write(folder, "Offers", ["Id", "Name", "ProfitK", "Repeatable", "Cooldown", "Timer",
                                                "_startDate", "_endDate", "_unitFilter", "_locale"]
                             + repeated("_rewardsRaw", 10), [
                                 [1, "starter_pack", 4.0, False, 0, 172800, "", "", "", "", "hard_100", "soft_3000",
                                  "unit_fenn"],
                                 [2, "builder_pack", 3.0, True, 604800, 86400, "", "", "", "", "builder_1",
                                  "hard_50"],
                                 [3, "spring_festival", 5.0, False, 0, 259200, "2027-03-01", "2027-04-30 23:59", "",
                                  "", "unit_ansel", "hard_150", "item_box_3"],
                             ], trim=True)
    counts["Conversions"] = write(folder, "Conversions", ["Type", "K1", "K2", "K3"], [
        ["Soft", 5000.0, 50000.0, 1.0], ["BuildTime", 2000.0, 200000.0, 1.0], ["TrainTime", 1000.0, 100000.0, 1.0],
        ["Prestige", 1000.0, 1000.0, 1.0],
    ])
    levels = []
    for k in range(1, SCHOOL_LEVELS + 1):
        req = 0 if k == 1 else nice(40 * 1.45 ** (k - 2))
        levels.append([req, 5 + k, 1 + k // 3, k // 2, 30 + 15 * (k - 1), 15 + 10 * (k - 1), nice(100 * 1.4 ** (k - 1)),
                       nice(50 * 1.35 ** (k - 1)), nice(10 * 1.3 ** (k - 1)), 5 + k])
    counts["SchoolLevels"] = write(folder, "SchoolLevels",
                                   ["_reqExp", "_maxTickets", "_ticketBoost", "_prestigeBoost", "_freeUpgradeTime",
                                    "_freeTrainTime", "_softBox", "_foodBox", "_skillPointsBox", "_hardBox"], levels)
    counts["SchoolExpActions"] = write(folder, "SchoolExpActions", ["Action", "Reward"], [
        ["RoomBuilt", 10], ["RoomUpgraded", 15], ["UnitLevelUp", 2], ["UnitStarUpgraded", 25],
        ["UnitRankUpgraded", 20], ["PvEWin", 12], ["PvPWin", 8], ["QuestCompleted", 6], ["DailyRewardReceived", 5],
        ["MissionStarted", 5], ["CurrencyCollected", 1], ["ItemEquipped", 2],
    ])
    counts["Missions"] = write(folder, "Missions", ["Id", "Name", "Type", "SchoolLevel", "Duration", "Delay",
                                                    "MaxCount", "RequiredUnitsCount", "RequiredUnitsLevel",
                                                    "RequiredRoles", "RequiredPrototypes"] + repeated("Rewards", 3),
                               [[m[0], "mission_" + m[1]] + m[4:] for m in MISSIONS], trim=True)
    counts["ShopBoxes"] = write(folder, "ShopBoxes", ["Type", "RewardBoxId", "MaxCount", "Delay", "Price"], [
        ["DailyBox", 1, 1, 86400, 0], ["HardBox", 3, 0, 0, 120],
    ])
    return counts


# id, token, names, then the row from Type on
MISSIONS = [
    # The first card a new school sees: one student, at once.
    [1, "lost_cat", "Потерянный кот", "The Lost Cat", "UniqueEvent", 1, 180.0, 0.0, 0, 1, 1, "", "",
     "soft_150", "skillpoints_10"],
    # Three times over: the first run and two repeats, half an hour apart.
    [2, "bake_sale", "Школьная ярмарка", "Bake Sale", "Repeatable", 1, 600.0, 1800.0, 2, 3, 1, "", "",
     "soft_100", "food_120"],
    [3, "library_night", "Ночь в библиотеке", "Library Night", "Repeatable", 2, 1200.0, 3600.0, 0, 3, 5, "Support",
     "", "skillpoints_30", "item_box_4"],
    [4, "science_fair", "Научная выставка", "Science Fair", "UniqueEvent", 3, 1800.0, 0.0, 0, 3, 8, "", "milo",
     "hard_15", "item_box_2"],
    [5, "rooftop_rescue", "Спасение на крыше", "Rooftop Rescue", "Repeatable", 4, 2700.0, 7200.0, 4, 3, 12,
     "MeleeTank;Support", "", "soft_1200", "aidkit_2"],
    [6, "band_tour", "Гастроли школьной группы", "School Band Tour", "Repeatable", 5, 3600.0, 10800.0, 0, 4, 16,
     "Debuff", "lena", "soft_2000", "item_box_2", "skillpoints_40"],
    [7, "haunted_gym", "Призрак спортзала", "The Haunted Gym", "UniqueEvent", 6, 5400.0, 0.0, 0, 4, 22,
     "MeleeTank;MeleeDPS", "tor", "hard_30", "item_box_3", "unit_zora_10"],
    [8, "river_cleanup", "Субботник у реки", "River Clean-Up", "Repeatable", 7, 7200.0, 14400.0, 0, 5, 28, "", "",
     "soft_4000", "food_600", "skillpoints_60"],
    [9, "chess_masters", "Турнир шахматистов", "Chess Masters", "Repeatable", 9, 10800.0, 21600.0, 9, 5, 40,
     "Support;RangedDPS", "", "soft_8000", "item_box_3"],
    [10, "night_train", "Ночной поезд", "The Night Train", "UniqueEvent", 11, 14400.0, 0.0, 0, 5, 55, "",
     "kestrel", "hard_80", "unit_tamsin"],
]


# ---------------------------------------------------------------------------------------------------------------
# Quests

def quest(qid, kind, action, count, var1="", var2="", hard=0, soft=0, custom="", unlockers="", name="",
          repeatable=False):
    return [qid, True, repeatable, kind, action, name, count, var1, var2, hard, soft, custom, unlockers] + [0] * 20


def quests_balance():
    folder = os.path.join(BALANCE, "QuestsBalance")
    counts = {}
    counts["Constants"] = constants(folder, [("DailyQuestCount", 3), ("DailyQuestDelay", 86400),
                                             ("DailyQuestMax", 6)])
    tasks = [
        quest(1, "Task", "BuildRoom", 1, "GoldMine", soft=50),
        quest(2, "Task", "AssignUnitToRoom", 2, "GoldMine", soft=40, unlockers="1"),
        quest(3, "Task", "CollectCurrency", 3, "Soft", "20", soft=60, unlockers="2"),
        quest(4, "Task", "BuildRoom", 1, "DiningRoom", soft=60, unlockers="3"),
        quest(5, "Task", "BuildRoom", 1, "BattleTraining", soft=80, unlockers="4"),
        quest(6, "Task", "AssignUnitToRoom", 2, "BattleTraining", soft=80, unlockers="5"),
        quest(7, "Task", "TrainProfessionToLevel", 1, "FighterSkill", "3", hard=5, unlockers="6"),
        quest(8, "Task", "CompletePVELevel", 1, "3", soft=150, unlockers="7"),
        quest(9, "Task", "UpgradeRoom", 1, "PrincipalRoom", "2", hard=10, unlockers="8"),
        quest(10, "Task", "BuildRoom", 1, "Bank", soft=200, unlockers="9"),
        quest(11, "Task", "UpgradeRoom", 1, "GoldMine", "2", soft=200, unlockers="10"),
        quest(12, "Task", "WinBattle", 5, "Campaign", soft=300, unlockers="11"),
        quest(13, "Task", "BuildRoom", 1, "Medical", soft=250, custom="aidkit_2", unlockers="12"),
        quest(14, "Task", "BuildRoom", 1, "Barracks", hard=10, unlockers="13"),
        quest(15, "Task", "CompletePVELocation", 1, "0", hard=20, custom="item_box_2", unlockers="14"),
        quest(16, "Task", "UpgradeRoom", 1, "BattleTraining", "3", soft=800, unlockers="15"),
        quest(17, "Task", "BuildRoom", 1, "Missions", soft=1000, unlockers="16"),
        quest(18, "Task", "UpgradeRoom", 1, "PrincipalRoom", "4", hard=25, unlockers="17"),
        quest(19, "Task", "CompletePVELocation", 1, "1", hard=30, custom="item_box_3", unlockers="18"),
        quest(20, "Task", "UpgradeRoom", 1, "PrincipalRoom", "6", hard=40, unlockers="19"),
        quest(21, "Task", "CompletePVELocation", 1, "2", hard=40, custom="item_box_3", unlockers="20"),
        quest(22, "Task", "CompletePVELocation", 1, "3", hard=100, custom="unit_oriel", unlockers="21",
              name="quest_grand_finale"),
    ]
    hidden = [
        quest(101, "HiddenTask", "AssignUnitToRoom", 1, "GoldMine"),
        quest(102, "HiddenTask", "AssignUnitToRoom", 1, "BattleTraining"),
    ]
    achievements = [
        quest(201, "Achievement", "KillUnit", 50, "Kid", hard=10),
        quest(202, "Achievement", "KillUnit", 500, "Kid", hard=50),
        quest(203, "Achievement", "WinBattle", 100, "Campaign", hard=50),
        quest(204, "Achievement", "UpgradeRoom", 50, "None", hard=40),
        quest(205, "Achievement", "BuildRoom", 20, "None", hard=30),
        quest(206, "Achievement", "CompleteQuests", 30, "Daily", hard=40),
        quest(207, "Achievement", "CollectCurrency", 200, "Food", "1", soft=2000),
    ]
    daily = [
        quest(301, "Daily", "CollectCurrency", 10, "Soft", "1", soft=200, repeatable=True),
        quest(302, "Daily", "WinBattle", 3, "Campaign", hard=5, repeatable=True),
        quest(303, "Daily", "FightBattle", 5, "Campaign", soft=300, repeatable=True),
        quest(304, "Daily", "UpgradeRoom", 2, "None", hard=5, repeatable=True),
        quest(305, "Daily", "AssignUnitToRoom", 5, "BattleTraining", soft=150, repeatable=True),
        quest(306, "Daily", "CollectCurrency", 10, "Food", "1", custom="skillpoints_20", repeatable=True),
        quest(307, "Daily", "KillUnit", 15, "Kid", soft=250, repeatable=True),
    ]
    header = (["ID", "IsEnabled", "IsRepeatable", "Type", "ActionType", "CustomName", "ActionCount", "Var1", "Var2",
               "_hardReward", "_softReward", CUSTOM_REWARD_FIELD, "Unlockers"] + repeated("T", 10)
              + repeated("R", 10))
    counts["Tasks"] = write(folder, "Tasks", header, tasks)
    counts["HiddenTasks"] = write(folder, "HiddenTasks", header, hidden)
    counts["Achievements"] = write(folder, "Achievements", header, achievements)
    counts["Daily"] = write(folder, "Daily", header, daily)
    return counts


CUSTOM_REWARD_FIELD = "CustomReward"

# The students a new school starts with: one of each kind a first team needs (a brawler, a shooter, a medic and a
# tank), all of them common kids whose looks every new school has.
START_STUDENTS = ["dana", "oskar", "milo", "tor"]


def first_run_step(sid, comment, tip="", condition="Tap", actions=(), back="Inactive"):
    cells = []
    for action, param in actions:
        cells += [action, param]
    cells += ["None", ""] * (3 - len(actions))
    return [sid, comment, "None", False, tip, "Regular", back, "Lisa" if tip else "", "", condition, ""] + cells


# The first-run rows (ids below 1000). The students arrive through their SpawnUnit actions, whether the rows are
# played or skipped; the steps between them are written with the rest of the first-run script.
FIRST_RUN_STEPS = [
    first_run_step(10, "welcome", "tutorial_welcome", actions=[("LockAllElements", "")], back="Active"),
    first_run_step(20, "first students", "tutorial_first_student",
                   actions=[("FocusRoom", "Entrance")] + [("SpawnUnit", "unit_" + s) for s in START_STUDENTS[:2]]),
    first_run_step(30, "more students", condition="None",
                   actions=[("SpawnUnit", "unit_" + s) for s in START_STUDENTS[2:]]),
    first_run_step(990, "finish", "tutorial_finish"),
]


def tutorial_balance():
    folder = os.path.join(BALANCE, "TutorialBalance")
    counts = {}
    step = (["ID", "AnalyticsComment", "Target", "HideTargetArrow", "Tips", "TipPos", "BackState", "TipSpeaker",
             "UIUnlocks", "Condition", "ConditionParam", "_action1", "_actionParam1", "_action2", "_actionParam2",
             "_action3", "_actionParam3"])
    counts["Steps"] = write(folder, "Steps", step, FIRST_RUN_STEPS)
    for sheet in ("SoftTutorial", "StepsDev"):
        counts[sheet] = write(folder, sheet, step, [])
    counts["MetaTips"] = write(folder, "MetaTips", ["Tip", "TutorialStep"], [])
    return counts


# ---------------------------------------------------------------------------------------------------------------
# Texts

RARITY_RU = {"Common": "обычн", "Uncommon": "необычн", "Rare": "редк", "Epic": "эпическ", "Legendary": "легендарн"}


def text_sheets(equip):
    counts = {}
    names = []
    for name, ru, en, nick_ru, nick_en, *_ in KIDS:
        names += [(name, ru, en), ("nick_" + name, nick_ru, nick_en)]
    for name, ru, en, nick_ru, nick_en, *_ in HEROES:
        names += [(name, ru, en), ("nick_" + name, nick_ru, nick_en)]
    counts["Names"] = texts("Names", names)

    by_name = {}
    for group in EQUIP_NAMES:
        for key, ru, en in group:
            by_name["item_equip_" + key] = (ru, en)
    items = []
    for row in equip:
        ru, en = by_name[row[1]]
        items.append((f"{row[1]}_{row[2]}".lower(), ru, en))
    counts["Items"] = texts("Items", items)

    counts["Boxes"] = texts("Boxes", [
        ("box_daily", "Ежедневный сундучок", "Daily Chest"),
        ("box_silver", "Серебряный сундук", "Silver Chest"),
        ("box_gold", "Золотой сундук", "Golden Chest"),
        ("box_school", "Школьный подарок", "School Gift"),
        ("drop_soft", "Монеты", "Coins"),
        ("drop_food", "Еда", "Food"),
        ("drop_skillpoints", "Очки навыков", "Skill points"),
        ("drop_hard", "Кристаллы", "Crystals"),
        ("drop_gear_common", "Простое снаряжение", "Basic gear"),
        ("drop_gear_rare", "Редкое снаряжение", "Rare gear"),
        ("drop_hero_shards", "Осколки героев", "Hero shards"),
    ])

    counts["Missions"] = texts("Missions", [("mission_" + m[1], m[2], m[3]) for m in MISSIONS])
    counts["Missions_desc"] = texts("Missions_desc", [("mission_" + m[1] + "_desc", ru, en)
                                                      for m, (ru, en) in zip(MISSIONS, MISSION_DESC)])
    counts["Offers"] = texts("Offers", OFFER_TEXTS)
    counts["Quest"] = texts("Quest", [(token.lower(), ru, en) for token, ru, en in QUEST_TEXTS])
    return counts


MISSION_DESC = [
    ("Кот завхоза снова сбежал. Обыщите подвалы и чердак, пока он не устроил погром в столовой.",
     "The caretaker's cat is on the run again. Search the cellars and the attic before it raids the canteen."),
    ("Испеките побольше пирожков и продайте их на ярмарке. Выручка пойдёт в школьную казну.",
     "Bake a mountain of pies and sell them at the fair. Every coin goes to the school fund."),
    ("В библиотеке пропадают книги. Кто-то должен остаться там на ночь и разгадать тайну.",
     "Books keep vanishing from the library. Someone has to stay the night and solve the mystery."),
    ("Соберите самый шумный прибор в городе и покажите его жюри. Мило знает, с чего начать.",
     "Build the loudest gadget in town and show it to the judges. Milo knows where to start."),
    ("Ураган забросил школьный флюгер на крышу соседнего здания. Верните его целым.",
     "A gale threw the school weathervane onto the roof next door. Bring it back in one piece."),
    ("Школьная группа едет в турне по окрестным городам. Нужны охрана, грузчики и голос Лены.",
     "The school band is touring the nearby towns. It needs guards, roadies and Lena's voice."),
    ("По ночам в спортзале скрипят тренажёры. Тор уверен, что это призрак, и готов с ним побороться.",
     "The gym machines creak at night. Tor is sure it is a ghost and wants a rematch."),
    ("Берег реки завален мусором. Соберите всё до последней бутылки и заслужите благодарность города.",
     "The riverbank is buried in litter. Pick up every last bottle and earn the town's thanks."),
    ("Городской шахматный клуб вызвал школу на турнир. Отправьте самых хладнокровных.",
     "The town chess club has challenged the school. Send the coolest heads you have."),
    ("Кестрел рассказывает о поезде, что ходит только в полночь. Проверьте, правда ли это.",
     "Kestrel tells of a train that runs only at midnight. Find out whether it is true."),
]

OFFER_TEXTS = [
    ("offer_starter_pack", "Набор новичка", "Starter Pack"),
    ("offer_starter_pack_desc", "Кристаллы, монеты и везучий Фенн, чтобы школа быстрее встала на ноги.",
     "Crystals, coins and lucky Fenn to get your school off to a flying start."),
    ("offer_builder_pack", "Бригада строителей", "Builders' Crew"),
    ("offer_builder_pack_desc", "Ещё один строитель навсегда и горсть кристаллов в придачу.",
     "One more builder for good and a handful of crystals on top."),
    ("offer_spring_festival", "Весенний фестиваль", "Spring Festival"),
    ("offer_spring_festival_desc", "Только этой весной: Ансель Железный Бок, кристаллы и золотой сундук.",
     "This spring only: Ansel the Ironside, crystals and a golden chest."),
]

QUEST_TEXTS = [
    ("KillUnit", "Победить врагов", "Defeat enemies"),
    ("KillUnit_2", "Победить врагов", "Defeat enemies"),
    ("SpendCurrency", "Потратить ресурсы", "Spend resources"),
    ("SpendCurrency_2", "Потратить ресурсы", "Spend resources"),
    ("BuyCurrency", "Купить ресурсы", "Buy resources"),
    ("BuyCurrency_2", "Купить ресурсы", "Buy resources"),
    ("CollectCurrency", "Собрать ресурс «##»", "Collect ##"),
    ("CollectCurrency_2", "Собрать ресурс «##»", "Collect ##"),
    ("BuyBuilder", "Нанять строителя", "Hire a builder"),
    ("BuyBuilder_2", "Нанять строителя", "Hire a builder"),
    ("TrainProfessionByLevel", "Повысить навык ученика", "Raise a student's skill"),
    ("TrainProfessionByLevel_2", "Повысить навык ученика", "Raise a student's skill"),
    ("TrainProfessionToLevel", "Развить навык «##» до уровня ##", "Train ## to level ##"),
    ("TrainProfessionToLevel_2", "Развить навык «##» до уровня ##", "Train ## to level ##"),
    ("FightBattle", "Провести бои", "Fight battles"),
    ("FightBattle_2", "Провести бои", "Fight battles"),
    ("DealDamage", "Нанести урон", "Deal damage"),
    ("DealDamage_2", "Нанести урон", "Deal damage"),
    ("WinBattle", "Победить в боях", "Win battles"),
    ("WinBattle_2", "Победить в боях", "Win battles"),
    ("CompleteQuests", "Выполнить задания вида «##»", "Complete ## quests"),
    ("CompleteQuests_2", "Выполнить задания вида «##»", "Complete ## quests"),
    ("UpgradeRoom", "Улучшить «##» до уровня ##", "Upgrade the ## to level ##"),
    ("UpgradeRoom_2", "Улучшить «##» до уровня ##", "Upgrade the ## to level ##"),
    ("BuildRoom", "Построить «##»", "Build a ##"),
    ("BuildRoom_2", "Построить «##»", "Build a ##"),
    ("WatchAd", "Посмотреть видео", "Watch a video"),
    ("WatchAd_2", "Посмотреть видео", "Watch a video"),
    ("DailyLogin", "Заходить в игру каждый день", "Log in every day"),
    ("DailyLogin_2", "Заходить в игру каждый день", "Log in every day"),
    ("AssignUnitToRoom", "Назначить учеников на работу (##)", "Send ## students to work"),
    ("AssignUnitToRoom_2", "Назначить учеников (##) в «##»", "Send ## students to the ##"),
    ("CompletePVELocation", "Пройти локацию ##", "Clear location ##"),
    ("CompletePVELocation_2", "Пройти локацию ##", "Clear location ##"),
    ("CompletePVELevel", "Пройти уровень кампании", "Beat a campaign level"),
    ("CompletePVELevel_2", "Пройти уровень кампании", "Beat a campaign level"),
    ("BattleStageStarted", "Начать новый этап боя", "Start a new battle stage"),
    ("BattleStageStarted_2", "Начать новый этап боя", "Start a new battle stage"),
    ("NotEnoughCurrency", "Узнать, чего не хватает", "Find out what you are short of"),
    ("NotEnoughCurrency_2", "Узнать, чего не хватает", "Find out what you are short of"),
    ("Assault", "Отбить нападение на школу", "Fight off an attack on the school"),
    ("Assault_2", "Отбить нападение на школу", "Fight off an attack on the school"),
    ("grand_finale", "Победить последнего главаря и стать легендой Варнхольда",
     "Defeat the last gang leader and become a legend of Varnhold"),
]


def main():
    report = {}
    counts = units_balance()
    report["UnitsBalance"] = counts
    counts, levels = battle_balance()
    report["BattleBalance"] = counts
    report["BuildingBalance"] = building_balance()
    counts, equip = items_balance()
    report["ItemsBalance"] = counts
    report["GlobalBalance"] = global_balance()
    report["QuestsBalance"] = quests_balance()
    report["TutorialBalance"] = tutorial_balance()
    report["texts"] = text_sheets(equip)
    for book, sheets in report.items():
        print(book + ": " + ", ".join(f"{s} {n}" for s, n in sheets.items()))
    if "-v" in sys.argv:
        monsters = monster_lookup()
        for n, loc, team, lvl in levels:
            power = sum(unit_power(lvl, monsters[p][2], monsters[p][3]) for p in team if p)
            print(f"level {n:2d} loc {loc} enemy lvl {lvl:3d} power {power:8.0f} team {[p for p in team if p]}")


if __name__ == "__main__":
    if "--out" in sys.argv:
        OUT = os.path.abspath(sys.argv[sys.argv.index("--out") + 1])
        BALANCE, TEXTS = os.path.join(OUT, "balance"), os.path.join(OUT, "texts")
    main()
