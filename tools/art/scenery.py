"""Wide pictures: the race course in strips that repeat sideways, the knockout map, and the signs of the zodiac."""

import random

from draw import *
from people import DEEP, FAIR, OLIVE, TAN

# Aries to Pisces, as strokes on a 48 grid.
ZODIAC = [
    "M24 42C24 2 4 2 7 19M24 42C24 2 44 2 41 19",
    ring(24, 31, 11) + "M8 7C14 7 14 20 24 20S34 7 40 7",
    "M8 7Q24 15 40 7M8 41Q24 33 40 41M17 11V37M31 11V37",
    ring(13, 19, 6) + ring(35, 29, 6) + "M9 14Q24 4 42 14M39 34Q24 44 6 34",
    ring(13, 28, 6) + "M19 27C8 2 42 0 33 24S36 44 41 37",
    "M5 10Q9 10 9 16V36M9 16C9 7 19 7 19 16V36M19 16C19 7 29 7 29 16V32Q29 41 38 43M29 22C44 10 47 34 25 42",
    "M6 39H42M6 30H17C4 6 44 6 31 30H42",
    "M4 10Q8 10 8 16V36M8 16C8 7 18 7 18 16V36M18 16C18 7 28 7 28 16V31Q28 38 42 37M38 32L43 37L38 42",
    "M8 40L40 8M25 8H40V23M12 23L25 36",
    "M5 11Q11 8 14 30C17 4 26 4 27 22C28 44 46 36 40 27C34 19 28 44 18 42",
    "M5 20L14 13L18 20L27 13L31 20L40 13L43 19M5 35L14 28L18 35L27 28L31 35L40 28L43 34",
    "M10 7Q25 24 10 41M38 7Q23 24 38 41M10 24H38",
]


def _cloud(x, y, size):
    return put(path("M-60 14C-70 -6 -44 -16 -32 -10C-26 -36 14 -38 22 -12C44 -22 70 -4 60 14Z", WHITE, opacity=0.75), x, y, size)


def _cypress(x, y, size):
    return put(line("M0 0V-12", WALNUT, 5) + solid("M0 -78C16 -50 20 -8 0 -8S-16 -50 0 -78Z", FELT_LIGHT, 1), x, y, size)


def sky():
    return sprite(960, 240, rect(0, 0, 960, 240, 0, linear("#4E9FD8", "#BFE3F0", "#FBE9C0")), _cloud(130, 60, 1), _cloud(470, 42, 0.7), _cloud(760, 80, 1.2),
                  path("M0 190Q120 190 240 150T480 170T720 160T960 190V240H0Z", "#7FB59A"),
                  path("M0 215Q160 215 300 192T620 205T960 215V240H0Z", "#4E9A62"), *(_cypress(x, 232, 0.7) for x in (70, 100, 390, 640, 668, 850)))


def stands():
    chance = random.Random(7)
    parts = [rect(0, 24, 480, 116, 0, linear(dark(WALNUT, 0.4), OAK))]
    for row in range(4):
        for x in range(10 + row % 2 * 5, 475, 20):
            y = 54 + row * 21 + chance.randint(-2, 2)
            parts += [rect(x - 8, y + 5, 16, 16, 6, chance.choice([CORAL, TURQUOISE, IVORY, COBALT, BRASS, PLUM])),
                      circle(x, y, 5.5, chance.choice([FAIR, OLIVE, TAN, DEEP]))]
    parts += [rect(x, 24, 7, 116, 0, IVORY) for x in (116, 356)]
    parts += [path(f"M{x} 0h40v24a20 14 0 0 1 -40 0Z", lit(IVORY if x % 80 else CORAL)) for x in range(0, 480, 40)]
    return sprite(480, 160, *parts, rect(0, 132, 480, 28, 0, lit(FELT_LIGHT)), path("".join(star(x, 146, 9) for x in range(30, 480, 60)), BRASS))


def fence():
    return sprite(240, 48, *(box(x, 8, 8, 40, 1, IVORY, 1) for x in (36, 116, 196)), rect(0, 6, 240, 8, 0, lit(WHITE)), rect(0, 25, 240, 5, 0, lit(IVORY)))


def track():
    chance = random.Random(3)
    marks = "".join(f"M{chance.randint(4, 440)} {chance.randint(4, 316)}h{chance.randint(4, 34)}" for _ in range(90))
    return sprite(480, 320, rect(0, 0, 480, 320, 0, linear("#D2A066", "#B07A42")), line(marks, WALNUT, 2, opacity=0.16))


def finish_line():
    squares = "".join(f"M{row % 2 * 16} {row * 16}h16v16h-16Z" for row in range(20))
    return sprite(32, 320, rect(0, 0, 32, 320, 0, WHITE), path(squares, INK))


def _tower(x, height):
    return f"M{x - 9} 0V{-height}H{x - 14}L{x} {-height - 46}L{x + 14} {-height}H{x + 9}V0Z"


def _dome(x, radius):
    return f"M{x - radius} 0V-50A{radius} {radius * 0.9} 0 0 1 {x + radius} -50V0Z"


def harbour():
    """The old city across the water at night."""
    chance = random.Random(11)
    stars = "".join(star(chance.randint(10, 1430), chance.randint(10, 280), chance.uniform(2, 6), 4, 0.3) for _ in range(70))
    houses = [f"M{x} 0V{-chance.randint(26, 60)}l24 -12l24 12V0Z" for x in range(0, 1440, 48)]
    landmarks = [_dome(330, 70), _dome(246, 34), _dome(414, 34), _tower(190, 150), _tower(470, 150), _dome(1090, 52), _tower(1010, 120), _tower(1170, 120)]
    windows = "".join(f"M{chance.randrange(12, 1430, 16)} {-chance.choice([12, 24])}h5v8h-5Z" for _ in range(80))
    ripples = "".join(f"M{chance.randint(0, 1400)} {chance.randint(412, 700)}h{chance.randint(16, 70)}" for _ in range(110))
    city = "".join(path(shape, "#101B38") for shape in houses + landmarks) + path(windows, BRASS)
    return sprite(1440, 720, rect(0, 0, 1440, 400, 0, linear("#0A1230", "#22386E", "#A05F6E")), path(stars, IVORY, opacity=0.8),
                  glow(900, 130, 130, colour=IVORY, strength=0.3), circle(900, 130, 40, lit(IVORY)), put(city, 0, 400),
                  rect(0, 400, 1440, 320, 0, linear("#24487A", "#081428")), line(ripples, light(BRASS), 2, opacity=0.18))


def sprites():
    for name, drawing in {"sky": sky, "stands": stands, "fence": fence, "track": track, "finish": finish_line}.items():
        yield f"race/{name}", drawing()
    yield "room/harbour", harbour()
    for number, sign in enumerate(ZODIAC, 1):
        yield f"zodiac/{number}", centred(100, 100, gilt(star(0, 0, 48)), solid(star(0, 0, 41), COBALT, 1), put(line(sign, IVORY, 4), -24, -24))
