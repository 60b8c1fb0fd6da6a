"""Art of the idle reward, the top-up, the settings and the language list. Called by make_common_atlas.py."""

from make_common_atlas import OUTLINE, WHITE, circle, rect, poly, path, shade


def switch(on):
    track = "#4caf50" if on else "#9e9e9e"
    # On: the knob right and a tick on the left; off: the knob left and a cross on the right.
    mark = (path("M22 40 L32 50 L48 32", "none", 6) if on else path("M76 32 L92 48 M92 32 L76 48", "none", 6))
    return (rect(4, 14, 112, 52, shade(track, 0.8), 26, 4) + rect(10, 20, 100, 40, track, 20, 0)
            + mark.replace(OUTLINE, WHITE) + circle(84 if on else 36, 40, 20, WHITE, 4))


def add(sheet):
    # Settings: the two switch looks, the language button's globe.
    sheet.add("Setting_SwitchOn", 120, 80, switch(True))
    sheet.add("Setting_SwitchOff", 120, 80, switch(False))
    globe = (circle(50, 50, 38, "#4fa3e0", 5) + path("M50 12 C30 30 30 70 50 88 C70 70 70 30 50 12 Z", "none", 4)
             + path("M14 50 L86 50 M20 32 L80 32 M20 68 L80 68", "none", 4))
    sheet.icon("Setting_Language", 96, globe)

    # Language rows: plain and chosen.
    sheet.add("Language_Row", 520, 72, rect(3, 3, 514, 66, "#fff6e4", 16, 4))
    sheet.add("Language_RowOn", 520, 72, rect(3, 3, 514, 66, "#c8ecc0", 16, 4)
              + rect(10, 10, 500, 52, "none", 12, 3).replace(OUTLINE, "#4caf50"))

    # The advert mark on the buttons that play one.
    sheet.icon("Ad_Video", 64, rect(10, 24, 60, 52, WHITE, 10, 5) + poly([(70, 42), (92, 30), (92, 70), (70, 58)], WHITE, 5)
               + poly([(32, 38), (52, 50), (32, 62)], "#e0513b", 0))

    # The idle reward's pot of gold, larger than the home screen's.
    pot = (path("M18 50 C18 92 82 92 82 50 Z", "#4a4f58") + rect(12, 44, 76, 10, "#5a5f6b", 4, 3)
           + circle(34, 40, 9, "#f5c542") + circle(50, 32, 11, "#f5c542") + circle(66, 40, 9, "#f5c542")
           + circle(42, 24, 7, "#f5c542") + circle(60, 22, 6, "#f5c542"))
    sheet.icon("Idle_Pot", 256, pot)
