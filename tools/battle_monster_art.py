"""Field art of the monster side of the battle: goblins and bosses seen from the side, their effects,
resource spots, cannon and bomb, and the battle cursor's looks. Called by make_common_atlas.py."""

import math

import make_common_atlas as kit
from make_common_atlas import OUTLINE, WHITE, GLOW, circle, rect, poly, path, shade, star_points

# What each kind carries, drawn over its body (100 x 100 view, facing left toward the castle).
GEAR = {
    "Goblin": lambda c: poly([(14, 40), (20, 36), (34, 70), (28, 74)], "#a0704a"),  # club
    "RedGoblin": lambda c: circle(22, 70, 10, "#3a3a44") + path("M24 60 C24 54 28 50 32 52", "none", 3),
    "ArcherGoblin": lambda c: path("M20 30 C4 48 4 70 20 88", "none", 4) + path("M20 30 L20 88", "none", 1.5),
    "HeavyGoblin": lambda c: path("M30 34 C30 12 70 12 70 34 Z", "#9aa3ad")
    + path("M10 50 L30 44 L30 80 C30 86 22 90 10 92 Z", "#9aa3ad"),
    "WarriorGoblin": lambda c: poly([(8, 26), (14, 22), (30, 70), (24, 74)], "#dfe6ee"),
    "WizardGoblin": lambda c: poly([(50, 0), (70, 26), (30, 26)], "#283593")
    + rect(14, 30, 5, 60, "#a0704a", 2, 2) + circle(16, 28, 7, "#b388ff"),
    "Boss1": lambda c: poly([(30, 22), (34, 4), (42, 16), (50, 0), (58, 16), (66, 4), (70, 22)], GLOW)
    + poly([(6, 30), (14, 26), (30, 80), (22, 84)], "#5d4037"),
    "Boss2": lambda c: poly([(24, 26), (14, 2), (36, 20)], "#eeeeee") + poly([(76, 26), (86, 2), (64, 20)], "#eeeeee"),
    "Boss3": lambda c: poly([(30, 22), (34, 4), (42, 16), (50, 0), (58, 16), (66, 4), (70, 22)], "#b0bec5")
    + rect(10, 24, 6, 66, "#455a64", 2, 2) + poly(star_points(13, 22, 10, 4, 4), "#80deea", 2),
}


def field_goblin(name, colour):
    boss = name.startswith("Boss")
    legs = rect(36, 76, 10, 20, shade(colour, 0.55), 3) + rect(54, 76, 10, 20, shade(colour, 0.55), 3)
    body = path("M26 84 C22 50 78 50 74 84 Z", shade(colour, 0.8))
    ears = poly([(34, 34), (8, 22), (34, 44)], colour) + poly([(66, 34), (92, 22), (66, 44)], colour)
    head = circle(50, 36, 19 if not boss else 21, colour)
    eyes = circle(42, 34, 5, WHITE, 2) + circle(58, 34, 5, WHITE, 2) + circle(41, 35, 2, OUTLINE, 0) + circle(
        57, 35, 2, OUTLINE, 0)
    mouth = path("M42 46 C46 50 54 50 58 46", "none", 2.5)
    belt = rect(30, 70, 40, 5, shade(colour, 0.45), 1, 0)
    return legs + body + belt + ears + head + eyes + mouth + GEAR[name](colour)


def ring(r, colour, width, fill="none", opacity=1.0):
    return (f'<circle cx="50" cy="50" r="{r}" fill="{fill}" fill-opacity="{opacity}" stroke="{colour}" '
            f'stroke-width="{width}"/>')


def flame(cx, cy, s, colour="#ff7043"):
    return (path(f"M{cx} {cy - 30 * s} C{cx + 18 * s} {cy - 8 * s} {cx + 14 * s} {cy + 12 * s} {cx} {cy + 14 * s} "
                 f"C{cx - 14 * s} {cy + 12 * s} {cx - 18 * s} {cy - 8 * s} {cx} {cy - 30 * s} Z", colour, 2)
            + path(f"M{cx} {cy - 12 * s} C{cx + 8 * s} {cy} {cx + 6 * s} {cy + 10 * s} {cx} {cy + 10 * s} "
                   f"C{cx - 6 * s} {cy + 10 * s} {cx - 8 * s} {cy} {cx} {cy - 12 * s} Z", GLOW, 0))


def cursor(look):
    hand = poly([(20, 10), (20, 74), (36, 60), (48, 88), (60, 82), (48, 56), (70, 56)], WHITE, 4)
    if look == "Idle":
        return hand
    if look == "Ready":
        return ring(40, GLOW, 6) + hand
    if look == "Fire":
        return flame(50, 56, 1.5) + flame(30, 70, 0.8, "#ff9800")
    if look == "Hold":
        return poly([(28, 30), (72, 30), (78, 70), (22, 70)], WHITE, 4) + rect(34, 14, 32, 20, WHITE, 8, 4)
    if look == "FlickReady":
        return ring(40, "#4fc3f7", 6) + hand
    return path("M20 80 C40 40 60 30 86 20", "none", 8) + poly([(86, 20), (70, 18), (78, 32)], WHITE, 4)


def add(sheet):
    for name, colour in kit.MONSTERS.items():
        size = 160 if name.startswith("Boss") else 96
        sheet.icon(f"Field_{name}", size, field_goblin(name, colour))
    sheet.icon("Bar_EnemyBack", 64, rect(0, 38, 100, 24, "#2d2a32", 4, 0))
    sheet.icon("Bar_Enemy", 64, rect(0, 38, 100, 24, "#e53935", 4, 0))
    sheet.icon("Shot_Goblin", 48, path("M50 10 L50 86", "none", 5) + poly([(50, 4), (40, 24), (60, 24)], "#7cb342")
               + poly([(50, 80), (40, 96), (50, 90), (60, 96)], "#6d4c41"))
    sheet.icon("Shot_Hex", 48, circle(50, 50, 32, "#7e57c2", 5) + poly(star_points(50, 50, 22, 9, 5), "#d1c4e9", 2))
    sheet.icon("Shot_Shell", 32, circle(50, 50, 34, "#37474f", 6) + circle(40, 40, 10, "#90a4ae", 0))
    sheet.icon("Fx_Stun", 48, "".join(poly(star_points(50 + 30 * math.cos(a), 50 + 20 * math.sin(a), 16, 7), GLOW, 2)
                                      for a in (0.3, 2.4, 4.5)))
    sheet.icon("Fx_Flame", 64, flame(50, 60, 1.6))
    sheet.icon("Fx_Puff", 64, "".join(circle(50 + 22 * math.cos(a), 50 + 22 * math.sin(a), 16, "#cfd8dc", 2)
                                      for a in (0, 1.3, 2.5, 3.8, 5.0)))
    sheet.icon("Fx_Splash", 128, ring(44, "#ff8a65", 6, "#ffccbc", 0.35))
    sheet.icon("Fx_FirePit", 192, ring(46, "#bf360c", 4, "#ff7043", 0.45) + flame(34, 56, 0.7) + flame(62, 50, 0.9)
               + flame(50, 70, 0.6))
    sheet.icon("Fx_Charge", 128, '<path d="M6 30 L94 44 L94 56 L6 70 Z" fill="#ce93d8" fill-opacity="0.6" '
               f'stroke="{OUTLINE}" stroke-width="3"/>')
    sheet.icon("Fx_ShockWave", 256, ring(46, "#4dd0e1", 7, "#b2ebf2", 0.25) + ring(32, "#80deea", 3))
    sheet.icon("Spot_Gold", 96, poly([(14, 84), (30, 52), (50, 62), (66, 40), (88, 84)], "#8d6e63")
               + circle(36, 70, 9, "#f5c542") + circle(60, 64, 11, "#f5c542") + circle(72, 78, 7, "#f5c542"))
    sheet.icon("Spot_Wood", 96, rect(12, 60, 76, 16, "#8d5a2b", 8) + rect(20, 44, 60, 16, "#a0703a", 8)
               + circle(88, 68, 7, "#d7a86e") + circle(80, 52, 7, "#d7a86e"))
    sheet.icon("Field_Cannon", 128, kit.cannon())
    sheet.icon("Field_Bomb", 96, kit.bomb())
    sheet.icon("Fx_Boom", 128, poly(star_points(50, 50, 46, 24, 10), "#ff7043", 4)
               + poly(star_points(50, 50, 26, 12, 8), GLOW, 0))
    for look in ("Idle", "Fire", "Flick", "Ready", "Hold", "FlickReady"):
        sheet.icon(f"Cursor_{look}", 64, cursor(look))
