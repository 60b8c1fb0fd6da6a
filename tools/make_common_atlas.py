#!/usr/bin/env python3
"""Writes the common sprite sheet: assets/sprites/CommonAtlas/<name>.svg and assets/sprites/CommonAtlas.json.

Placeholder art in one flat style: simple shapes, a dark outline, one colour per subject. Run it again after
changing the lists below; SVGs no longer listed are removed.

    python3 tools/make_common_atlas.py [--assets DIR]
"""

import argparse
import colorsys
import json
import math
import re
from pathlib import Path

SHEET = "CommonAtlas"
OUTLINE = "#2d2a32"
SKIN = "#f2c89b"
WHITE = "#ffffff"
GLOW = "#ffd84a"

# Soldier and monster ids (the key lists of the game) with their colours.
ROLES = {
    "villager": "#c8a26a", "warrior": "#d04a3a", "giant": "#8a5a3c", "defender": "#4a78c8",
    "archer": "#4caf50", "magical": "#8e44ad", "gunner": "#607d8b", "scarecrow": "#e0b030",
    "bomber": "#ff7f27", "paladin": "#e8c547",
}
MONSTERS = {
    "Goblin": "#7cb342", "RedGoblin": "#e53935", "ArcherGoblin": "#00897b", "HeavyGoblin": "#6d4c41",
    "WarriorGoblin": "#f4511e", "WizardGoblin": "#3949ab", "Boss1": "#b71c1c", "Boss2": "#6a1b9a",
    "Boss3": "#1b5e20",
}
# Monster group kinds that are not card currencies but have an icon.
GROUP_ONLY = {"Goblin2": "#9ccc65", "Goblin3": "#558b2f"}

CURRENCIES = ["Gold", "Energy"] + [r[0].upper() + r[1:] for r in ROLES] + list(MONSTERS) + ["Cannon", "Bomb"]

RARITY = {"Common": "#4a90d9", "Epic": "#9b59d0", "Legendary": "#f39c2b"}

SKILL_OPTIONS = [
    ("SkillOption_WorkerPower", "coin"), ("SkillOption_EfficientCombustion", "flame"),
    ("SkillOption_SolidRock", "shield"), ("SkillOption_CrowdTactics", "crowd"), ("SkillOption_UseUp", "coin"),
    ("SkillOption_SavageDesire", "bolt"), ("SkillOption_Rebound", "chevron_back"),
    ("SkillOption_Precision", "target"), ("SkillOption_Career", "star"), ("SkillOption_Heavy", "hammer"),
    ("SkillOption_Bloodthirsty", "drop"), ("SkillOption_Shield", "shield"), ("SkillOption_SpeedUp", "chevrons"),
    ("SkillOption_Aminos", "heart"), ("SkillOption_Smash", "burst"), ("SkillOption_Healing", "cross"),
    ("SkillOption_GiantShield", "shield"), ("SkillOption_SteadfastWill", "diamond"),
    ("SkillOption_Unyielding", "diamond"), ("SkillOption_Pierce", "arrow"), ("SkillOption_SureKill", "target"),
    ("SkillOption_SpellPenetration", "arrow"), ("SkillOption_RestraintRound", "ring"),
    ("SkillOption_ArcaneCharge", "bolt"), ("SkillOption_MysticSurge", "star"), ("SkillOption_LifeRate", "heart"),
    ("SkillOption_AddGameGold", "coin"),
]

ATTRIBUTES = {"Atk": ("sword", "#ffe44d"), "Matk": ("star", "#5ae47e"), "Hp": ("heart", "#ff4141"),
              "PD": ("shield", "#60b2ff"), "MD": ("ring", "#bb29ff")}

TASK_ICONS = {
    "TaskIcon_Battle": ("sword", "#d04a3a"), "TaskIcon_UnlockSoilder": ("lock", "#4a78c8"),
    "TaskIcon_UpgradeSoilder": ("up", "#4caf50"), "TaskIcon_Energy": ("bolt", "#4fd1ff"),
    "TaskIcon_Gold": ("coin", "#f5c542"), "TaskIcon_Wheel": ("wheel", "#f39c2b"),
    "TaskIcon_UnlockPet": ("lock", "#8e44ad"), "TaskIcon_UpgradePet": ("up", "#8e44ad"),
}

BUTTONS = {"green": "#4caf50", "red": "#e0513b", "gray": "#9e9e9e", "blue": "#3f8fe0", "purple": "#9152d6",
           "orange": "#f59a23"}

BACKGROUNDS = {"Background1": ("#7cb860", "#8fc873", "#c9a66b"), "Background2": ("#c2a25a", "#d1b46e", "#9b7a45"),
               "Background3": ("#6b6f8a", "#7d819c", "#4d5066")}


# ---- colour helpers ---------------------------------------------------------------------------

def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def to_hex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c * 255))) for c in (r, g, b))


def shade(hex_colour, factor):
    """factor < 1 darkens, > 1 lightens towards white."""
    r, g, b = rgb(hex_colour)
    if factor <= 1:
        return to_hex(r * factor, g * factor, b * factor)
    t = factor - 1
    return to_hex(r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t)


def grey(hex_colour):
    r, g, b = rgb(hex_colour)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    y = 0.35 + y * 0.5  # flatter, so a grey sprite reads as locked
    return to_hex(y, y, y)


def greyed(svg_body):
    return re.sub(r"#[0-9a-fA-F]{6}", lambda m: grey(m.group(0)), svg_body)


def hue(index, count, s=0.55, v=0.85):
    return to_hex(*colorsys.hsv_to_rgb(index / count, s, v))


# ---- shapes (drawn in a 100 x 100 box) --------------------------------------------------------

def stroke(width=3):
    return f'stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def circle(cx, cy, r, fill, sw=3):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {stroke(sw)}/>'


def rect(x, y, w, h, fill, rx=0, sw=3):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" {stroke(sw)}/>'


def poly(points, fill, sw=3):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" {stroke(sw)}/>'


def path(d, fill, sw=3):
    return f'<path d="{d}" fill="{fill}" {stroke(sw)}/>'


def star_points(cx, cy, outer, inner, n=5, start=-90):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(start + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def symbol(kind, colour):
    dark = shade(colour, 0.7)
    if kind == "coin":
        return circle(50, 50, 26, "#f5c542") + circle(50, 50, 17, "none", 3) + poly(
            [(50, 40), (58, 50), (50, 60), (42, 50)], "#d19a1c", 2)
    if kind == "flame":
        return path("M50 20 C64 36 72 46 70 60 C68 74 58 80 50 80 C42 80 32 74 30 60 C29 50 38 44 42 34 "
                    "C46 42 48 46 52 48 C54 40 52 30 50 20 Z", "#ff8a2b") + path(
            "M50 54 C57 60 60 66 58 71 C56 76 44 76 42 71 C40 66 44 60 50 54 Z", "#ffd84a", 2)
    if kind == "shield":
        return path("M50 18 L76 28 L74 52 C72 66 62 76 50 82 C38 76 28 66 26 52 L24 28 Z", colour) + path(
            "M50 28 L66 34 L64 52 C62 62 56 68 50 72 Z", shade(colour, 1.35), 0)
    if kind == "crowd":
        return "".join(circle(x, 42, 9, colour) + path(f"M{x - 12} 74 C{x - 12} 58 {x + 12} 58 {x + 12} 74 Z",
                                                       dark) for x in (30, 50, 70))
    if kind == "bolt":
        return poly([(56, 16), (30, 54), (48, 54), (42, 84), (70, 44), (52, 44)], "#ffd84a")
    if kind == "chevron_back":
        return poly([(60, 22), (30, 50), (60, 78), (68, 70), (46, 50), (68, 30)], colour)
    if kind == "chevrons":
        return poly([(26, 26), (48, 50), (26, 74), (36, 74), (58, 50), (36, 26)], colour) + poly(
            [(48, 26), (70, 50), (48, 74), (58, 74), (80, 50), (58, 26)], colour)
    if kind == "target":
        return circle(50, 50, 28, WHITE) + circle(50, 50, 19, colour) + circle(50, 50, 9, WHITE)
    if kind == "star":
        return poly(star_points(50, 52, 30, 13), "#ffd84a")
    if kind == "hammer":
        return rect(45, 40, 10, 42, "#a0704a", 3) + rect(24, 20, 52, 24, "#9aa3ad", 5)
    if kind == "drop":
        return path("M50 18 C60 36 72 48 72 62 C72 74 62 82 50 82 C38 82 28 74 28 62 C28 48 40 36 50 18 Z",
                    "#d32f2f")
    if kind == "heart":
        return path("M50 80 C20 60 18 42 24 32 C30 22 44 22 50 34 C56 22 70 22 76 32 C82 42 80 60 50 80 Z",
                    "#ff4d5e" if colour != "#ff4141" else colour)
    if kind == "burst":
        return poly(star_points(50, 50, 32, 16, n=8, start=-90), "#ff8a2b")
    if kind == "cross":
        return poly([(42, 20), (58, 20), (58, 42), (80, 42), (80, 58), (58, 58), (58, 80), (42, 80), (42, 58),
                     (20, 58), (20, 42), (42, 42)], "#5ae47e")
    if kind == "diamond":
        return poly([(50, 16), (76, 50), (50, 84), (24, 50)], colour) + poly(
            [(50, 28), (64, 50), (50, 72), (36, 50)], shade(colour, 1.4), 0)
    if kind == "arrow":
        return poly([(20, 46), (62, 46), (62, 32), (82, 50), (62, 68), (62, 54), (20, 54)], colour)
    if kind == "ring":
        return (f'<circle cx="50" cy="50" r="26" fill="none" stroke="{OUTLINE}" stroke-width="12"/>'
                f'<circle cx="50" cy="50" r="26" fill="none" stroke="{colour}" stroke-width="6"/>'
                + circle(50, 50, 8, colour))
    if kind == "sword":
        return poly([(50, 12), (58, 22), (56, 62), (44, 62), (42, 22)], "#dfe6ee") + rect(
            32, 60, 36, 8, colour, 3) + rect(46, 68, 8, 18, "#8a5a3c", 2)
    if kind == "lock":
        return path("M36 46 L36 34 C36 20 62 18 64 32", "none", 6) + rect(28, 44, 44, 36, colour, 6) + circle(
            50, 60, 5, OUTLINE, 0)
    if kind == "up":
        return poly([(50, 16), (78, 46), (62, 46), (62, 82), (38, 82), (38, 46), (22, 46)], colour)
    if kind == "wheel":
        spokes = "".join(
            f'<line x1="50" y1="50" x2="{50 + 26 * math.cos(math.radians(a)):.1f}" '
            f'y2="{50 + 26 * math.sin(math.radians(a)):.1f}" {stroke(4)}/>' for a in range(0, 360, 60))
        return circle(50, 50, 30, colour) + spokes + circle(50, 50, 7, "#ffd84a") + poly(
            [(44, 12), (56, 12), (50, 24)], "#e53935", 2)
    raise ValueError(kind)


def cannon(colour="#5a5f6b"):
    return (poly([(28, 58), (72, 30), (80, 42), (36, 68)], colour) + circle(78, 36, 7, shade(colour, 0.7))
            + circle(38, 66, 15, "#a0704a") + circle(38, 66, 5, OUTLINE, 0))


def bomb(colour="#3a3a44"):
    return (path("M62 30 C66 20 74 18 80 22", "none", 4) + poly(star_points(82, 20, 9, 4, n=6), "#ff8a2b", 2)
            + circle(46, 56, 28, colour) + rect(54, 26, 14, 10, "#7a7a86", 3, 3)
            + circle(38, 46, 6, shade(colour, 2.2), 0))


# ---- portraits --------------------------------------------------------------------------------

ROLE_GEAR = {
    "villager": lambda c: path("M24 36 C30 22 70 22 76 36 Z", "#e3c07a") + rect(18, 34, 64, 6, "#c9a35a", 3, 3),
    "warrior": lambda c: poly([(80, 40), (86, 46), (82, 86), (76, 86), (74, 46)], "#dfe6ee"),
    "giant": lambda c: rect(20, 70, 60, 8, shade(c, 0.7), 3),
    "defender": lambda c: path("M12 58 L30 52 L30 74 C30 82 22 88 12 90 Z", "#9fb8dd"),
    "archer": lambda c: path("M78 44 C92 58 92 78 78 92", "none", 4),
    "magical": lambda c: poly([(50, 2), (70, 30), (30, 30)], shade(c, 0.8)),
    "gunner": lambda c: rect(62, 68, 34, 8, "#4a4f58", 2, 3),
    "scarecrow": lambda c: rect(8, 64, 84, 6, "#a0704a", 3, 3),
    "bomber": lambda c: circle(80, 78, 10, "#3a3a44") + path("M84 68 C86 62 90 60 94 62", "none", 3),
    "paladin": lambda c: f'<ellipse cx="50" cy="14" rx="18" ry="5" fill="none" stroke="{GLOW}" stroke-width="4"/>',
}

MONSTER_GEAR = {
    "ArcherGoblin": lambda c: path("M80 40 C94 54 94 74 80 88", "none", 4),
    "HeavyGoblin": lambda c: path("M26 38 C28 18 72 18 74 38 Z", "#9aa3ad"),
    "WarriorGoblin": lambda c: poly([(82, 38), (88, 44), (84, 84), (78, 84), (76, 44)], "#dfe6ee"),
    "WizardGoblin": lambda c: poly([(50, 0), (72, 30), (28, 30)], "#283593"),
    "Goblin2": lambda c: rect(28, 30, 44, 6, "#c62828", 2, 2),
    "Goblin3": lambda c: rect(28, 30, 44, 6, "#1565c0", 2, 2),
    "Boss1": lambda c: poly([(30, 26), (34, 8), (42, 20), (50, 4), (58, 20), (66, 8), (70, 26)], GLOW),
    "Boss2": lambda c: poly([(22, 30), (14, 8), (34, 24)], "#eeeeee") + poly([(78, 30), (86, 8), (66, 24)], "#eeeeee"),
    "Boss3": lambda c: poly([(30, 26), (34, 8), (42, 20), (50, 4), (58, 20), (66, 8), (70, 26)], "#b0bec5")
    + poly([(22, 32), (12, 14), (32, 26)], "#eeeeee") + poly([(78, 32), (88, 14), (68, 26)], "#eeeeee"),
}


def soldier(role, colour):
    wide = 8 if role == "giant" else 0
    body = path(f"M{22 - wide} 92 C{22 - wide} 66 {78 + wide} 66 {78 + wide} 92 Z", colour)
    face = circle(50, 46, 20, SKIN)
    helmet = path("M30 44 C30 20 70 20 70 44 Z", shade(colour, 0.75))
    eyes = circle(43, 50, 2.5, OUTLINE, 0) + circle(57, 50, 2.5, OUTLINE, 0)
    return body + face + helmet + eyes + ROLE_GEAR[role](colour)


def goblin(name, colour):
    boss = name.startswith("Boss")
    r = 28 if boss else 24
    ears = poly([(50 - r + 4, 48), (6, 34), (50 - r + 6, 60)], colour) + poly(
        [(50 + r - 4, 48), (94, 34), (50 + r - 6, 60)], colour)
    head = circle(50, 54, r, colour)
    eyes = (circle(41, 50, 6, WHITE, 2) + circle(59, 50, 6, WHITE, 2) + circle(42, 51, 2.5, OUTLINE, 0)
            + circle(58, 51, 2.5, OUTLINE, 0))
    mouth = path("M40 66 C46 72 54 72 60 66", "none", 3)
    teeth = poly([(45, 68), (47, 74), (49, 69)], WHITE, 1.5) + poly([(51, 69), (53, 74), (55, 68)], WHITE, 1.5)
    gear = MONSTER_GEAR.get(name, lambda c: "")(colour)
    return ears + head + eyes + mouth + teeth + gear


def portrait(unit_id):
    if unit_id in ROLES:
        return soldier(unit_id, ROLES[unit_id])
    colour = MONSTERS.get(unit_id) or GROUP_ONLY[unit_id]
    return goblin(unit_id, colour)


def card(w, h, fill, glow=False):
    body = rect(4, 4, w - 8, h - 8, fill, 14, 4) + rect(14, 14, w - 28, h - 28, shade(fill, 1.25), 10, 0)
    if glow:
        body += (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="12" fill="none" stroke="{GLOW}" '
                 f'stroke-width="7"/>')
    return body


# ---- sheet ------------------------------------------------------------------------------------

class Sheet:
    def __init__(self):
        self.sprites = {}

    def add(self, name, width, height, body, view=None):
        if name in self.sprites:
            raise ValueError("sprite listed twice: " + name)
        vw, vh = view or (width, height)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
               f'viewBox="0 0 {vw} {vh}">{body}</svg>\n')
        self.sprites[name] = (width, height, svg)

    def icon(self, name, size, body):
        self.add(name, size, size, body, (100, 100))


def build():
    sheet = Sheet()

    # Rarity art of the skill cards.
    for rarity, colour in RARITY.items():
        sheet.add(f"SkillBg_{rarity}", 220, 300, card(220, 300, colour))
        sheet.add(f"SkillBgLight_{rarity}", 240, 320,
                  f'<rect x="6" y="6" width="228" height="308" rx="20" fill="none" stroke="{shade(colour, 1.5)}" '
                  f'stroke-width="10" stroke-opacity="0.85"/>')
        sheet.add(f"SkillLight_{rarity}", 256, 256,
                  f'<defs><radialGradient id="g"><stop offset="0" stop-color="{shade(colour, 1.6)}" '
                  f'stop-opacity="0.9"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
                  f'</defs><circle cx="128" cy="128" r="126" fill="url(#g)"/>')
        star_name = "StarLegendary" if rarity == "Legendary" else f"Star_{rarity}"
        sheet.icon(star_name, 48, poly(star_points(50, 54, 44, 20), colour, 5))
        sheet.icon(f"StarLight_{rarity}", 64,
                   poly(star_points(50, 54, 46, 21), shade(colour, 1.6), 0).replace(
                       "<polygon", '<polygon fill-opacity="0.6"', 1))

    # Battle backgrounds.
    for name, (ground, patch, trail) in BACKGROUNDS.items():
        patches = "".join(
            f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{patch}"/>'
            for x, y, rx, ry in [(180, 140, 150, 60), (1080, 180, 190, 70), (320, 600, 210, 80),
                                 (980, 620, 170, 60), (660, 380, 120, 40)])
        road = (f'<path d="M0 420 C300 360 520 470 760 400 C980 340 1160 420 1334 380" fill="none" '
                f'stroke="{trail}" stroke-width="70" stroke-linecap="round"/>')
        sheet.add(name, 1334, 750, f'<rect width="1334" height="750" fill="{ground}"/>{patches}{road}')

    # Currency icons and their card forms.
    pictures = {"Gold": symbol("coin", "#f5c542"), "Energy": symbol("bolt", "#4fd1ff"), "Cannon": cannon(),
                "Bomb": bomb()}
    for unit in list(ROLES) + list(MONSTERS):
        pictures[unit[0].upper() + unit[1:]] = portrait(unit)
    for currency in CURRENCIES:
        sheet.icon(currency, 96, pictures[currency])
    coin_stack = "".join(circle(50, y, 22, "#f5c542") for y in (66, 52, 38))
    sheet.icon("Gold_Currency", 96, coin_stack + circle(50, 38, 13, "none", 3))
    sheet.icon("Energy_Currency", 96, circle(50, 50, 40, "#2b6f8f") + symbol("bolt", "#4fd1ff"))
    for currency in CURRENCIES[2:]:
        colour = (ROLES.get(currency.lower()) or MONSTERS.get(currency) or "#8a93a0")
        body = rect(12, 4, 76, 92, colour, 12, 4) + rect(20, 12, 60, 76, WHITE, 8, 2) + (
            f'<g transform="translate(22 18) scale(0.56)">{pictures[currency]}</g>')
        sheet.icon(f"{currency}_Currency", 96, body)
        if currency in ("Cannon", "Bomb"):
            sheet.icon(f"{currency}_Currency_Gray", 96, greyed(body))

    # Units: icon, grey icon, large picture, training pictures and cards.
    for unit in list(ROLES) + list(MONSTERS):
        name = unit[0].upper() + unit[1:]
        colour = ROLES.get(unit) or MONSTERS[unit]
        art = portrait(unit)
        sheet.icon(f"{name}_Gray", 96, greyed(art))
        sheet.icon(f"{name}_Big", 256, art)
        sheet.icon(f"{name}_Train", 128, art)
        sheet.icon(f"{name}_TrainGray", 128, greyed(art))
        sheet.add(f"{name}_TrainBg", 150, 190, card(150, 190, shade(colour, 1.3)))
        sheet.add(f"{name}_TrainBgLight", 150, 190, card(150, 190, shade(colour, 1.3), glow=True))
    for group in GROUP_ONLY:
        sheet.icon(group, 96, portrait(group))
    sheet.add("TrainBg", 150, 190, card(150, 190, "#a3a3a3"))
    sheet.add("TrainBgLight", 150, 190, card(150, 190, "#a3a3a3", glow=True))
    sheet.add("CommonBg", 150, 190, card(150, 190, "#5b8fd1"))
    sheet.add("CommonBgGray", 150, 190, card(150, 190, grey("#5b8fd1")))
    sheet.add("CommonBgLight", 150, 190, card(150, 190, "#5b8fd1", glow=True))
    sheet.add("CommonBgLightGray", 150, 190, card(150, 190, grey("#5b8fd1"), glow=True))

    # Skill option icons: one badge colour each around the colour wheel.
    for i, (option, kind) in enumerate(SKILL_OPTIONS):
        badge = hue(i, len(SKILL_OPTIONS))
        sheet.icon(option, 96, rect(6, 6, 88, 88, badge, 18, 4) + symbol(kind, shade(badge, 1.5)))

    for name, (kind, colour) in ATTRIBUTES.items():
        sheet.icon(name, 64, symbol(kind, colour))
    for name, (kind, colour) in TASK_ICONS.items():
        sheet.icon(name, 80, rect(6, 6, 88, 88, "#fff4dc", 18, 4) + symbol(kind, colour))

    for name, colour in BUTTONS.items():
        for suffix, (w, h) in (("", (240, 88)), ("_small", (150, 70))):
            body = (rect(3, 3, w - 6, h - 6, shade(colour, 0.72), 20, 3)
                    + f'<rect x="6" y="6" width="{w - 12}" height="{h - 20}" rx="17" fill="{colour}"/>'
                    + f'<rect x="20" y="12" width="{w - 40}" height="6" rx="3" fill="{shade(colour, 1.45)}"/>')
            sheet.add(f"Ui_btn_{name}{suffix}", w, h, body)
    home_art(sheet)
    soldier_field_art(sheet)
    battle_art(sheet)
    return sheet


# ---- home screen, level map, level preview and squad selection --------------------------------

def home_art(sheet):
    # The home scene: sky, hills and the road up to the castle.
    sheet.add("Home_Bg", 1334, 750,
              '<rect width="1334" height="750" fill="#8fd3f4"/>'
              '<ellipse cx="220" cy="120" rx="120" ry="34" fill="#ffffff" fill-opacity="0.8"/>'
              '<ellipse cx="1040" cy="90" rx="150" ry="38" fill="#ffffff" fill-opacity="0.8"/>'
              '<ellipse cx="300" cy="760" rx="640" ry="360" fill="#7cb860"/>'
              '<ellipse cx="1100" cy="780" rx="620" ry="380" fill="#6aa84f"/>'
              '<path d="M667 750 C640 600 700 520 667 380" fill="none" stroke="#d9b777" stroke-width="90" '
              'stroke-linecap="round"/>')
    castle = (rect(20, 40, 60, 52, "#b0b7c3", 2, 4) + rect(12, 22, 20, 70, "#9aa3ad", 2, 4)
              + rect(68, 22, 20, 70, "#9aa3ad", 2, 4) + path("M40 92 L40 66 C40 56 60 56 60 66 L60 92 Z", "#6d4c41")
              + poly([(10, 24), (22, 6), (34, 24)], "#d04a3a") + poly([(66, 24), (78, 6), (90, 24)], "#d04a3a"))
    sheet.icon("Home_Castle", 256, castle)
    barracks = (rect(14, 44, 72, 46, "#c8a26a", 4, 4) + poly([(8, 48), (50, 14), (92, 48)], "#d04a3a")
                + rect(40, 62, 20, 28, "#6d4c41", 3, 3)
                + '<g transform="translate(60 2) scale(0.36)">' + symbol("sword", "#d04a3a") + "</g>")
    sheet.icon("Home_Train", 192, barracks)
    board = (rect(44, 60, 12, 32, "#8a5a3c", 2, 3) + rect(14, 14, 72, 52, "#e3c07a", 6, 4)
             + "".join(rect(24, y, 52, 6, "#8a5a3c", 2, 0) for y in (26, 38, 50)))
    sheet.icon("Home_DailyTask", 160, board)
    pot = (path("M18 46 C18 86 82 86 82 46 Z", "#4a4f58") + rect(12, 40, 76, 10, "#5a5f6b", 4, 3)
           + circle(36, 36, 8, "#f5c542") + circle(52, 30, 9, "#f5c542") + circle(66, 38, 7, "#f5c542"))
    sheet.icon("Home_Idle", 160, pot)
    egg = (path("M50 12 C72 12 84 48 84 62 C84 80 68 90 50 90 C32 90 16 80 16 62 C16 48 28 12 50 12 Z", "#f4e3c1")
           + circle(38, 44, 6, "#8e44ad", 0) + circle(62, 58, 8, "#8e44ad", 0) + circle(42, 72, 5, "#8e44ad", 0))
    sheet.icon("Home_Pet", 160, egg)
    book = (rect(14, 20, 72, 60, "#3f8fe0", 6, 4) + rect(50, 20, 4, 60, "#2d2a32", 0, 0)
            + rect(20, 28, 26, 44, "#ffffff", 3, 2) + rect(58, 28, 22, 44, "#ffffff", 3, 2))
    sheet.icon("Home_Library", 160, book)
    sheet.icon("Home_Wheel", 128, symbol("wheel", "#f39c2b"))
    sheet.icon("Home_WheelLock", 128, greyed(symbol("wheel", "#f39c2b")))
    calendar = (rect(14, 20, 72, 66, "#ffffff", 8, 4) + rect(14, 20, 72, 18, "#e0513b", 8, 4)
                + "".join(rect(22 + 16 * (i % 4), 46 + 14 * (i // 4), 10, 8, "#4caf50" if i < 3 else "#c8c8c8", 2, 0)
                          for i in range(7)))
    sheet.icon("Home_SevenDay", 128, calendar)
    gear = (poly(star_points(50, 50, 40, 30, n=8, start=-90), "#9aa3ad") + circle(50, 50, 14, "#5a5f6b"))
    sheet.icon("Home_Setting", 96, gear)
    sheet.icon("Home_Lock", 96, symbol("lock", "#f5c542"))
    sheet.icon("RedDot", 32, circle(50, 50, 40, "#e53935", 8))
    sheet.icon("Home_Claim", 48, circle(50, 50, 40, "#e53935", 6)
               + rect(44, 22, 12, 36, WHITE, 4, 0) + circle(50, 72, 7, WHITE, 0))

    # The level map.
    sheet.icon("Level_Cell", 96, circle(50, 50, 44, "#f2c14e", 5) + circle(50, 50, 34, "#ffd873", 0))
    sheet.icon("Level_CellLocked", 96, circle(50, 50, 44, "#9e9e9e", 5) + circle(50, 50, 34, "#bdbdbd", 0))
    sheet.icon("Level_Star", 32, poly(star_points(50, 54, 46, 20), "#ffd84a", 6))
    sheet.icon("Level_Here", 48, path("M50 92 L22 48 C12 26 30 8 50 8 C70 8 88 26 78 48 Z", "#e53935", 6)
               + circle(50, 38, 12, WHITE, 0))
    sheet.icon("Level_Arrow", 96, circle(50, 50, 42, "#4caf50", 5)
               + poly([(60, 26), (34, 50), (60, 74)], WHITE, 4))
    sheet.icon("Level_ArrowGray", 96, greyed(circle(50, 50, 42, "#4caf50", 5)
                                             + poly([(60, 26), (34, 50), (60, 74)], WHITE, 4)))
    sheet.add("Level_Mask", 100, 100, '<rect width="100" height="100" rx="14" fill="#2d2a32" fill-opacity="0.55"/>')
    sheet.add("Panel", 200, 140, rect(4, 4, 192, 132, "#f7ead0", 18, 5) + rect(14, 14, 172, 112, "#fff6e4", 12, 0))
    # A large panel with a thin frame, for screens that fill most of the window.
    sheet.add("Panel_Wide", 1220, 660, rect(4, 4, 1212, 652, "#f7ead0", 28, 5) + rect(16, 16, 1188, 628, "#fff6e4", 20, 0))
    sheet.add("Panel_Dark", 200, 140, rect(4, 4, 192, 132, "#4a4a5a", 18, 5) + rect(14, 14, 172, 112, "#5b5b6e", 12, 0))

    # Squad slots.
    sheet.add("Slot", 150, 190, rect(6, 6, 138, 178, "#fff6e4", 16, 4)
              + '<rect x="20" y="20" width="110" height="150" rx="10" fill="none" stroke="#c9b48a" '
                'stroke-width="4" stroke-dasharray="12 8"/>' + poly([(70, 80), (80, 80), (80, 90), (90, 90),
                                                                    (90, 100), (80, 100), (80, 110), (70, 110),
                                                                    (70, 100), (60, 100), (60, 90), (70, 90)],
                                                                   "#c9b48a", 0))
    sheet.icon("Selected", 48, circle(50, 50, 42, "#4caf50", 6) + path("M30 52 L44 66 L72 36", "none", 10))


# ---- soldiers on the field: whole figures, their shots and skill effects -----------------------

FIELD_GEAR = {
    "villager": lambda c: path("M70 40 L92 18", "none", 5) + poly([(86, 12), (98, 16), (92, 26)], "#9e9e9e"),
    "warrior": lambda c: poly([(78, 30), (84, 34), (82, 74), (76, 74), (74, 34)], "#dfe6ee"),
    "giant": lambda c: rect(70, 30, 14, 44, "#6d4c41", 4) + rect(64, 24, 26, 14, "#8d6e63", 4),
    "defender": lambda c: path("M8 44 L32 36 L32 70 C32 80 22 88 8 90 Z", "#9fb8dd")
    + path("M20 50 L20 76", "none", 3),
    "archer": lambda c: path("M78 28 C96 46 96 72 78 90", "none", 4) + path("M78 28 L78 90", "none", 1.5),
    "magical": lambda c: rect(80, 22, 6, 68, "#6d4c41", 2, 2) + circle(83, 20, 8, "#b388ff"),
    "gunner": lambda c: rect(56, 54, 42, 10, "#4a4f58", 2, 3) + rect(60, 62, 10, 12, "#4a4f58", 2, 2),
    "scarecrow": lambda c: rect(4, 46, 92, 7, "#a0704a", 3, 3) + path("M30 20 L50 4 L70 20 Z", "#e0b030"),
    "bomber": lambda c: circle(80, 72, 14, "#3a3a44") + path("M86 58 C88 50 94 48 98 50", "none", 3)
    + circle(98, 50, 3, GLOW, 0),
    "paladin": lambda c: f'<ellipse cx="50" cy="8" rx="18" ry="5" fill="none" stroke="{GLOW}" stroke-width="4"/>'
    + path("M10 46 L30 40 L30 66 C30 74 20 80 10 82 Z", "#fff3c4"),
}


def field_soldier(role, colour):
    wide = 10 if role == "giant" else 0
    legs = rect(36 - wide / 2, 76, 10, 20, shade(colour, 0.55), 3) + rect(54 + wide / 2, 76, 10, 20,
                                                                            shade(colour, 0.55), 3)
    body = path(f"M{26 - wide} 80 C{24 - wide} 46 {76 + wide} 46 {74 + wide} 80 Z", colour)
    face = circle(50, 32, 17, SKIN)
    helmet = path("M33 30 C33 10 67 10 67 30 Z", shade(colour, 0.75))
    eyes = circle(44, 34, 2.5, OUTLINE, 0) + circle(56, 34, 2.5, OUTLINE, 0)
    belt = rect(30 - wide, 66, 40 + 2 * wide, 5, shade(colour, 0.5), 1, 0)
    if role == "scarecrow":
        legs = rect(46, 70, 8, 28, "#a0704a", 2)
    return legs + body + belt + face + helmet + eyes + FIELD_GEAR[role](colour)


def soldier_field_art(sheet):
    for role, colour in ROLES.items():
        sheet.icon(f"Field_{role}", 96, field_soldier(role, colour))
    sheet.icon("Shot_Arrow", 48, path("M50 6 L50 88", "none", 6) + poly([(50, 2), (38, 24), (62, 24)], "#dfe6ee")
               + poly([(50, 80), (38, 96), (50, 90), (62, 96)], "#e53935"))
    sheet.icon("Shot_Magic", 48, circle(50, 50, 34, "#b388ff", 5) + circle(50, 50, 16, WHITE, 0))
    sheet.icon("Shot_Bullet", 32, circle(50, 50, 30, "#ffca28", 6) + circle(42, 42, 10, WHITE, 0))
    sheet.icon("Shot_StunOrb", 48, circle(50, 50, 36, "#29b6f6", 5) + symbol("bolt", "#fff59d"))
    sheet.icon("Fx_Burst", 96, poly(star_points(50, 50, 46, 22, 8), "#ffb74d", 4) + circle(50, 50, 14, GLOW, 0))
    sheet.icon("Fx_Smash", 192, '<circle cx="50" cy="50" r="44" fill="#8d6e63" fill-opacity="0.45" '
               f'stroke="{OUTLINE}" stroke-width="3"/>' + poly(star_points(50, 50, 34, 14, 6), "#d7ccc8", 3))
    sheet.icon("Fx_Holy", 192, '<circle cx="50" cy="50" r="44" fill="#fff59d" fill-opacity="0.45" '
               f'stroke="{GLOW}" stroke-width="4"/>' + poly(star_points(50, 50, 30, 12, 4), WHITE, 3))
    sheet.icon("Fx_Arcane", 64, circle(50, 50, 40, "#7c4dff", 5) + poly(star_points(50, 50, 30, 12, 5), "#ea80fc", 3))
    sheet.icon("Fx_Shield", 128, '<circle cx="50" cy="50" r="44" fill="#64b5f6" fill-opacity="0.3" '
               'stroke="#1e88e5" stroke-width="5"/>')
    sheet.icon("Fx_Spark", 48, poly(star_points(50, 50, 44, 16, 4), WHITE, 4))
    sheet.icon("Squad_Circle", 128, '<circle cx="50" cy="50" r="42" fill="#ffffff" fill-opacity="0.25" '
               'stroke="#ffffff" stroke-width="6" stroke-dasharray="14 8"/>')
    sheet.add("Bar_Back", 64, 10, rect(1, 1, 62, 8, "#3a3a44", 3, 2))
    sheet.add("Bar_Green", 64, 10, rect(1, 1, 62, 8, "#66bb6a", 3, 0))
    sheet.add("Bar_Blue", 64, 10, rect(1, 1, 62, 8, "#42a5f5", 3, 0))

# ---- the battle field and its HUD ---------------------------------------------------------------

def battle_art(sheet):
    castle = (rect(14, 44, 72, 50, "#b0b7c3", 2, 4) + rect(6, 26, 22, 68, "#9aa3ad", 2, 4)
              + rect(72, 26, 22, 68, "#9aa3ad", 2, 4) + rect(38, 18, 24, 30, "#9aa3ad", 2, 4)
              + path("M40 94 L40 68 C40 58 60 58 60 68 L60 94 Z", "#6d4c41")
              + poly([(4, 28), (17, 8), (30, 28)], "#4a78c8") + poly([(70, 28), (83, 8), (96, 28)], "#4a78c8")
              + poly([(36, 20), (50, 2), (64, 20)], "#4a78c8") + rect(22, 56, 8, 12, "#2d2a32", 1, 0)
              + rect(70, 56, 8, 12, "#2d2a32", 1, 0))
    sheet.icon("Battle_Castle", 256, castle)
    sheet.icon("Battle_WaveTip", 64, path("M50 6 L94 88 L6 88 Z", "#e53935", 6)
               + rect(44, 30, 12, 34, WHITE, 4, 0) + circle(50, 75, 7, WHITE, 0))
    beacon = (rect(30, 50, 40, 44, "#8a5a3c", 4, 4) + rect(22, 40, 56, 14, "#5a5f6b", 4, 4)
              + path("M50 8 C62 22 70 30 64 40 L36 40 C30 30 40 22 50 8 Z", "#ff7f27", 3))
    sheet.icon("Battle_Beacon", 96, beacon)
    for i, blobs in enumerate([[(50, 50, 30), (26, 40, 12), (74, 62, 10)],
                               [(46, 54, 26), (72, 40, 14), (30, 70, 9), (64, 74, 8)],
                               [(54, 48, 28), (28, 58, 13), (78, 30, 8)]], start=1):
        sheet.icon(f"Splat{i}", 96, "".join(circle(x, y, r, WHITE, 0) for x, y, r in blobs))
    sheet.icon("Battle_Pause", 96, circle(50, 50, 44, "#4a78c8", 5) + rect(34, 28, 10, 44, WHITE, 3, 0)
               + rect(56, 28, 10, 44, WHITE, 3, 0))
    sheet.icon("Battle_Wood", 96, rect(10, 40, 80, 22, "#8a5a3c", 10, 4) + rect(16, 62, 70, 22, "#a0703f", 10, 4)
               + circle(22, 51, 7, "#c8a26a", 3) + circle(80, 73, 7, "#c8a26a", 3))
    sheet.icon("Battle_Skill", 96, circle(50, 50, 44, "#9b59d0", 5) + poly(star_points(50, 54, 30, 13), "#ffd84a", 4))
    sheet.icon("Battle_Star", 128, poly(star_points(50, 54, 46, 20), "#ffd84a", 5))
    sheet.icon("Battle_StarEmpty", 128, poly(star_points(50, 54, 46, 20), "#6b6f8a", 5))
    sheet.icon("Battle_Music", 96, circle(50, 50, 44, "#4caf50", 5) + rect(56, 20, 8, 50, WHITE, 2, 0)
               + circle(48, 70, 12, WHITE, 0))
    sheet.icon("Battle_Sound", 96, circle(50, 50, 44, "#4caf50", 5)
               + poly([(24, 40), (40, 40), (58, 24), (58, 76), (40, 60), (24, 60)], WHITE, 0))
    sheet.icon("Battle_Off", 96, path("M18 18 L82 82", "none", 12).replace(OUTLINE, "#e53935"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=str(Path(__file__).resolve().parent.parent / "assets"))
    args = parser.parse_args()
    sprites_dir = Path(args.assets) / "sprites"
    out_dir = sprites_dir / SHEET
    out_dir.mkdir(parents=True, exist_ok=True)

    sheet = build()
    import battle_monster_art
    battle_monster_art.add(sheet)
    import library_wheel_art
    library_wheel_art.add(sheet)
    import settings_art
    settings_art.add(sheet)
    import task_art
    task_art.add(sheet)
    for old in out_dir.glob("*.svg"):
        if old.stem not in sheet.sprites:
            old.unlink()
    listing = []
    for name in sorted(sheet.sprites):
        w, h, svg = sheet.sprites[name]
        (out_dir / f"{name}.svg").write_text(svg, encoding="utf-8")
        listing.append({"name": name, "file": f"{SHEET}/{name}.svg", "width": w, "height": h, "pivot": [0.5, 0.5]})
    doc = {"name": SHEET, "sprites": listing}
    (sprites_dir / f"{SHEET}.json").write_text(json.dumps(doc, indent=1) + "\n", encoding="utf-8")
    print(f"{len(listing)} sprites written to {out_dir}")


if __name__ == "__main__":
    main()
