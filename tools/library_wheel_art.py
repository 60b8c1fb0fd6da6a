"""Art of the library (cell backgrounds, icon plates, lock, selection frame, kill bar) and the
prize wheel (reel, hub, pointer, advert mark). Called by make_common_atlas.py."""

import math

from make_common_atlas import OUTLINE, WHITE, GLOW, card, circle, rect, poly, path, shade, symbol, greyed

SECTORS = 8
REEL_COLOURS = ["#f5c542", "#4fd1ff", "#f59a23", "#9aa3ad", "#f5c542", "#7a7a86", "#3f8fe0", "#e0513b"]


def wedge(cx, cy, r, a0, a1, fill):
    # Angles in degrees clockwise from the top, as the sectors are numbered.
    def at(a):
        t = math.radians(a - 90)
        return cx + r * math.cos(t), cy + r * math.sin(t)
    x0, y0 = at(a0)
    x1, y1 = at(a1)
    return (f'<path d="M{cx} {cy} L{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f} Z" fill="{fill}" '
            f'stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')


def add(sheet):
    # Library cells: unseen, soldier and monster backgrounds; icon plates; lock; selection frame.
    sheet.add("Library_CellGray", 100, 132, card(100, 132, "#8c8c96"))
    sheet.add("Library_CellSoldier", 100, 132, card(100, 132, "#4a78c8"))
    sheet.add("Library_CellMonster", 100, 132, card(100, 132, "#5b8f3a"))
    sheet.icon("Library_IconBg", 96, circle(50, 50, 44, "#5a5f6b", 4))
    sheet.icon("Library_IconBgUnlocked", 96, circle(50, 50, 44, "#ffd873", 4) + circle(50, 50, 36, "#fff1bf", 0))
    sheet.icon("Library_Lock", 64, symbol("lock", "#f5c542"))
    sheet.add("Library_Select", 108, 140, f'<rect x="4" y="4" width="100" height="132" rx="16" fill="none" '
              f'stroke="{GLOW}" stroke-width="8"/>')
    sheet.add("Library_BarBack", 320, 44, rect(2, 2, 316, 40, "#3a3a44", 18, 3))
    sheet.add("Library_BarFill", 308, 32, rect(0, 0, 308, 32, "#66bb6a", 14, 0)
              + rect(8, 4, 292, 8, shade("#66bb6a", 1.3), 4, 0))

    # The wheel: sector i is centred i sector angles clockwise of the top.
    step = 360 / SECTORS
    wedges = "".join(wedge(220, 220, 206, i * step - step / 2, i * step + step / 2, REEL_COLOURS[i])
                     for i in range(SECTORS))
    inner = "".join(wedge(220, 220, 150, i * step - step / 2, i * step + step / 2,
                          shade(REEL_COLOURS[i], 1.18)) for i in range(SECTORS))
    studs = "".join(circle(220 + 212 * math.cos(math.radians(i * step - 90 + step / 2)),
                           220 + 212 * math.sin(math.radians(i * step - 90 + step / 2)), 6, GLOW, 2)
                    for i in range(SECTORS))
    sheet.add("Wheel_Reel", 440, 440, circle(220, 220, 216, "#6d4c41", 4) + wedges + inner + studs)
    sheet.icon("Wheel_Hub", 84, circle(50, 50, 44, "#6d4c41", 4) + circle(50, 50, 28, GLOW, 3))
    sheet.add("Wheel_Pointer", 56, 76, poly([(6, 6), (50, 6), (28, 72)], "#e53935", 4)
              + circle(28, 22, 8, WHITE, 2))
    sheet.icon("Wheel_Ad", 56, rect(8, 20, 84, 60, "#2d2a32", 10, 3) + poly([(42, 34), (66, 50), (42, 66)], WHITE, 0))
