"""The mini games' furniture: the slot machine's cabinet and button, scratch cards with their foil, and the football board."""

from draw import *


def _bulbs(x0, x1, y, count, colour=AMBER):
    step = (x1 - x0) / (count - 1)
    return "".join(glow(x0 + i * step, y, 11, colour=colour, strength=0.7) + ball(x0 + i * step, y, 6, light(colour, 0.3), 1)
                   for i in range(count))


def cabinet():
    """700 x 420, the reel window at 50..650 by 46..374, three reels of 200."""
    body = rect(6, 6, 688, 408, 46, lit(RED), dark(RED, 0.55), 4)
    trim = rect(20, 20, 660, 380, 36, None, metal(), 6)
    window = rect(50, 46, 600, 328, 14, linear("#FFFDF4", IVORY, "#E4D8BC"), dark(BRASS, 0.4), 5)
    shade = rect(50, 46, 600, 48, 14, linear((0, BLACK, 0.28), (1, BLACK, 0))) + rect(50, 326, 600, 48, 14, linear((0, BLACK, 0), (1, BLACK, 0.28)))
    dividers = "".join(rect(x - 3, 48, 6, 324, 2, metal()) for x in (250, 450))
    arrows = path("M30 190L48 210L30 230Z", metal(), dark(BRASS, 0.5)) + path("M670 190L652 210L670 230Z", metal(), dark(BRASS, 0.5))
    lights = _bulbs(60, 640, 33, 16) + _bulbs(60, 640, 388, 16)
    sides = _bulbs(32, 32, 80, 2) + "".join(ball(x, y, 6, light(AMBER, 0.3), 1) for x in (33, 667) for y in (90, 140, 280, 330))
    return sprite(700, 420, shadow(350, 412, 330, 14), body, trim, window, shade, dividers, arrows, lights, sides)


def spin(pressed):
    """240 x 240, a round arcade button seen from above."""
    dome = RED if not pressed else dark(RED, 0.2)
    lift = 0 if pressed else -8
    return centred(240, 240, shadow(0, 96, 100, 18), circle(0, 8, 112, metal(), dark(BRASS, 0.5), 4),
                   circle(0, 8, 96, dark(RED, 0.5)), ball(0, lift + 4, 92, dome, 3),
                   ellipse(-26, lift - 42, 44, 20, WHITE, opacity=0.28 if not pressed else 0.14))


def _tiling(x0, y0, w, h, size, colour, opacity):
    """Stars in staggered rows, each whole inside the box: the odd rows' last star would stick out past the card."""
    stars = ""
    for row in range(int(h // size) + 1):
        for column in range(int(w // size) + 1):
            x = x0 + column * size + (size / 2 if row % 2 else 0)
            if x <= x0 + w:
                stars += path(star(x, y0 + row * size, size * 0.34), colour)
    return tag("g", stars, opacity=opacity)


def card(colour, plated=True):
    """360 x 500: the printed card. The top band is left bare for the card's title. On offer it shows the plate that
    its spots lie on; dealt, the card draws its plate under the spots itself, as wide and tall as their rows."""
    body = rect(4, 4, 352, 492, 26, lit(colour), dark(colour, 0.5), 4)
    pattern = _tiling(26, 26, 308, 448, 44, light(colour, 0.4), 0.25)
    frame = rect(16, 16, 328, 468, 18, None, metal(), 5)
    plate = rect(36, 96, 288, 376, 16, linear((0, BLACK, 0.18), (1, BLACK, 0.3)), light(colour, 0.35), 2) if plated else ""
    return sprite(360, 500, shadow(180, 494, 170, 10), body, pattern, frame, plate, sparkle(300, 50, 14), sparkle(62, 60, 10))


def card_back(colour):
    """360 x 500, face down in the fan."""
    body = rect(4, 4, 352, 492, 26, lit(dark(colour, 0.1)), dark(colour, 0.55), 4)
    pattern = _tiling(22, 22, 316, 456, 52, light(colour, 0.5), 0.35)
    frame = rect(16, 16, 328, 468, 18, None, metal(), 5)
    medal = circle(180, 250, 66, metal(), dark(BRASS, 0.5), 3) + path(star(180, 250, 50), lit(colour), dark(colour, 0.5))
    return sprite(360, 500, body, pattern, frame, medal, sparkle(180, 250, 18))


def foil(colour):
    """120 x 120, the silver that the player rubs off, with a hint of the card's colour."""
    disc = circle(60, 60, 56, linear("#F4F6F8", SILVER, "#8E99A6", to=(1, 1)), dark(SILVER, 0.45), 3)
    sheen = "".join(line(f"M{20 + i * 18} 18L{i * 18 - 6} 104", WHITE, 4, opacity=0.22) for i in range(6))
    mark = path(star(60, 60, 28), light(colour, 0.2), dark(colour, 0.3), 2) + circle(60, 60, 9, metal())
    return sprite(120, 120, disc, tag("g", sheen, opacity=0.8), mark)


def spot():
    """120 x 120, what lies under the foil."""
    return sprite(120, 120, circle(60, 60, 56, radial("#FFFDF2", IVORY, "#E8DCC0"), dark(BRASS, 0.35), 3))


def pitch():
    """960 x 200: a strip of turf with its markings, for the head of the bet board."""
    stripes = "".join(rect(i * 80, 0, 80, 200, 0, FELT_LIGHT if i % 2 else mix(FELT_LIGHT, LEAF, 0.4)) for i in range(12))
    marks = (line("M480 0V200", WHITE, 4, opacity=0.55) + circle(480, 100, 60, None, WHITE, 4, opacity=0.55)
             + rect(-4, 40, 110, 120, 0, None, WHITE, 4, opacity=0.55) + rect(854, 40, 110, 120, 0, None, WHITE, 4, opacity=0.55))
    return sprite(960, 200, stripes, marks, rect(0, 0, 960, 200, 0, linear((0, BLACK, 0), (1, BLACK, 0.35))))


def shirt():
    """100 x 100, white to tint with a team's colour."""
    body = path("M34 12L20 16L4 34L16 48L26 40V90H74V40L84 48L96 34L80 16L66 12Q50 26 34 12Z", WHITE, "#9AA3AD", 2.5)
    collar = line("M36 13Q50 24 64 13", "#9AA3AD", 3)
    return sprite(100, 100, body, collar, line("M30 46V86", BLACK, 2, opacity=0.08))


def kit(colour, second, stripes):
    """100 x 100, a club's shirt in its colours."""
    outline = "M34 12L20 16L4 34L16 48L26 40V90H74V40L84 48L96 34L80 16L66 12Q50 26 34 12Z"
    body = path(outline, lit(colour), dark(colour, 0.5), 2.5)
    bands = ""
    if stripes == "vertical":
        bands = "".join(rect(x, 14, 8, 76, 0, second, opacity=0.9) for x in (34, 50, 66))
    elif stripes == "sleeves":
        bands = path("M20 16L4 34L16 48L26 40V22Z", second) + path("M80 16L96 34L84 48L74 40V22Z", second)
    elif stripes == "sash":
        bands = path("M28 16L40 14L74 78V90H66L26 26Z", second, opacity=0.9)
    collar = line("M36 13Q50 24 64 13", second, 4)
    return sprite(100, 100, body, bands, collar, line("M30 46V86", BLACK, 2, opacity=0.1))


def bet_face(colour, edge):
    """112 x 96, the face of one bet button."""
    return sprite(112, 96, rect(3, 6, 106, 88, 16, dark(colour, 0.45)), rect(3, 2, 106, 86, 16, lit(colour), edge, 2.5),
                  rect(10, 6, 92, 10, 5, WHITE, opacity=0.25))


KITS = {"red": (RED, WHITE, "sleeves"), "blue": (COBALT, WHITE, "vertical"), "yellow": (AMBER, COBALT, "vertical"),
        "green": (LEAF, WHITE, "sash"), "black": (INK, WHITE, "vertical"), "purple": (PLUM, BRASS, "sleeves"),
        "turquoise": (TURQUOISE, IVORY, "sash"), "claret": ("#7A1F3D", "#4FA3D9", "sleeves")}


def sprites():
    yield "football/bet_open", bet_face(IVORY, dark(BRASS, 0.3))
    yield "football/bet_placed", bet_face(LEAF, light(LEAF, 0.5))
    yield "football/bet_closed", bet_face("#6E7378", "#55595D")
    for name, (colour, second, stripes) in KITS.items():
        yield f"football/kit_{name}", kit(colour, second, stripes)
    yield "slot/cabinet", cabinet()
    yield "slot/spin", spin(False)
    yield "slot/spin_pressed", spin(True)
    for name, colour in (("blue", COBALT), ("gold", AMBER)):
        yield f"scratch/card_{name}", card(colour)
        yield f"scratch/face_{name}", card(colour, plated=False)
        yield f"scratch/back_{name}", card_back(colour)
        yield f"scratch/foil_{name}", foil(colour)
    yield "scratch/spot", spot()
    yield "football/pitch", pitch()
    yield "football/shirt", shirt()
