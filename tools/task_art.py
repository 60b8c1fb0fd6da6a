"""Art of the task board and the seven-day calendar: rows, chests, tabs and day cards. Called by
make_common_atlas.py."""

from make_common_atlas import GLOW, WHITE, circle, path, poly, rect, shade, star_points


def chest(lid, body, glow=False, open_=False):
    halo = circle(50, 52, 46, GLOW, 0).replace("<circle", '<circle fill-opacity="0.45"') if glow else ""
    top = (path("M14 40 L22 20 L78 20 L86 40 Z", lid) if not open_
           else path("M16 30 L10 8 L90 8 L84 30 Z", lid))
    return (halo + rect(14, 40, 72, 46, body, 6, 4) + top + rect(14, 50, 72, 8, shade(body, 0.7), 0, 0)
            + rect(44, 44, 12, 18, "#f5c542", 3, 3)
            + ("".join(circle(x, y, 5, "#f5c542", 0) for x, y in ((38, 36), (52, 30), (64, 37))) if open_ else ""))


def add(sheet):
    # Task rows: plain, and the warmer face of a reached or claimed task.
    # Drawn at the size the rows use, so the corners keep their shape.
    sheet.add("Task_Row", 1060, 96, rect(4, 4, 1052, 88, "#fff6e4", 16, 4) + rect(16, 14, 6, 68, "#c9b48a", 3, 0))
    sheet.add("Task_RowDone", 1060, 96, rect(4, 4, 1052, 88, "#ffe9a8", 16, 4) + rect(16, 14, 6, 68, "#f39c2b", 3, 0))
    sheet.icon("Task_ChestLight", 128, '<circle cx="50" cy="50" r="46" fill="#ffd84a" fill-opacity="0.35"/>'
               '<circle cx="50" cy="50" r="32" fill="#fff3b0" fill-opacity="0.5"/>')
    sheet.add("Task_BarBack", 200, 24, rect(2, 2, 196, 20, "#5a5f6b", 10, 2))
    sheet.add("Task_BarFill", 200, 24, rect(2, 2, 196, 20, "#66bb6a", 10, 0))
    sheet.add("Task_PointFill", 200, 24, rect(2, 2, 196, 20, "#f5a623", 10, 0))
    sheet.add("Task_Tab", 220, 76, rect(4, 4, 212, 68, "#b8a98a", 18, 4))
    sheet.add("Task_TabSelected", 220, 76, rect(4, 4, 212, 68, "#f59a23", 18, 4)
              + rect(20, 12, 180, 6, shade("#f59a23", 1.45), 3, 0))
    sheet.icon("Task_Point", 64, poly(star_points(50, 54, 44, 20), "#f5a623", 5) + circle(50, 52, 10, WHITE, 0))
    sheet.icon("Task_Chest", 96, chest("#8a5a3c", "#a0703f"))
    sheet.icon("Task_ChestOpen", 96, chest("#b77c3f", "#d0913f", glow=True, open_=True))
    sheet.icon("Task_ChestDone", 96, chest("#9e9e9e", "#bdbdbd", open_=True))
    sheet.icon("Task_Check", 64, circle(50, 50, 42, "#4caf50", 5) + path("M28 52 L44 68 L74 34", "none", 10))

    # Day cards: the face the card's state tints, the today frame, the claimed stamp and the
    # advert mark on the doubled claim.
    sheet.add("SevenDay_Card", 200, 210, rect(4, 4, 192, 202, "#fdf1d6", 18, 4) + rect(4, 4, 192, 44, "#e0513b", 18, 4)
              + rect(14, 58, 172, 136, "#fff9ec", 12, 0))
    sheet.add("SevenDay_Select", 200, 210, '<rect x="5" y="5" width="190" height="200" rx="18" fill="none" '
              f'stroke="{GLOW}" stroke-width="10"/>')
    sheet.icon("SevenDay_Stamp", 96, circle(50, 50, 40, "#4caf50", 6).replace("<circle", '<circle fill-opacity="0.85"')
               + path("M28 52 L44 68 L74 34", "none", 10))
    sheet.icon("SevenDay_Ad", 64, rect(8, 20, 84, 60, "#3a3a44", 12, 4) + poly([(40, 34), (66, 50), (40, 66)], WHITE, 0))
