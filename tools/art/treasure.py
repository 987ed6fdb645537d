"""Chips, coins, cups and chests, each drawn around the origin."""

from draw import *

CHIP_COLOURS = [CORAL, TURQUOISE, COBALT, CORAL, PLUM, LEAF]
# (x, y, height) of the stacks of each pile, back row first.
PILES = [
    [(0, 34, 3)],
    [(-26, 28, 5), (28, 44, 2)],
    [(0, 22, 7), (-44, 44, 4), (42, 50, 3)],
    [(-28, 22, 8), (32, 24, 6), (-54, 50, 3), (6, 56, 4)],
    [(0, 14, 9), (-54, 28, 6), (54, 28, 7), (-28, 56, 4), (34, 58, 3)],
    [(-28, 12, 9), (30, 10, 10), (-64, 34, 7), (64, 34, 7), (0, 40, 7), (-40, 62, 3), (40, 62, 4)],
]


def chip_face(colour=CORAL):
    return (circle(0, 0, 44, lit(colour), dark(colour, 0.45), 2) + around(path("M-7.5 -42.5Q0 -44 7.5 -42.5L6 -31H-6Z", IVORY), 8)
            + circle(0, 0, 26, dark(colour, 0.15), light(BRASS), 2.5) + path(star(0, 0, 17), IVORY) + circle(0, 0, 6, colour))


def coin_face():
    return (circle(0, 0, 44, metal(), dark(BRASS, 0.5), 2) + circle(0, 0, 35, linear(dark(BRASS, 0.3), light(BRASS, 0.2)))
            + solid(star(0, 0, 31), TURQUOISE, 1.5) + path(star(0, 0, 17, 8, 0.54), light(BRASS, 0.7)))


def chip(colour=CORAL):
    return circle(0, 4, 44, dark(colour, 0.5)) + chip_face(colour)


def coin():
    return circle(0, 4, 44, dark(BRASS, 0.5)) + coin_face()


def stack(height, colour, face, notch):
    side = path("M-31 0V8A31 14 0 0 0 31 8V0Z", linear(dark(colour, 0.3), light(colour, 0.1), dark(colour, 0.45), to=(1, 0)), dark(colour, 0.6), 1)
    layers = []
    for level in range(height):
        notches = line("M-30 6A31 14 0 0 0 30 6", notch, 5.5, dash="7 12" if level % 2 else "3 9 7 12 7 12 7 12")
        layers.append(put(side + put(notches, 0, 1), (level * 7 % 3) - 1, -8 * level))
    return shadow(0, 14, 42, 16) + "".join(layers) + put(face, 0, 8 - 8 * height, 0.705, scale_y=0.32)


def chip_pile(size):
    return "".join(put(stack(height, colour, chip_face(colour), IVORY), x, y)
                   for (x, y, height), colour in zip(PILES[size], CHIP_COLOURS * 2))


def coin_pile(size):
    stacks = "".join(put(stack(height, BRASS, coin_face(), light(BRASS, 0.35)), x, y) for x, y, height in PILES[size])
    return stacks + put(coin(), 58 if size > 2 else 38, 50, 0.56, 12) + sparkle(-44, -6, 10)


def cup(colour=BRASS):
    handle = line("M-26 -32H-42Q-44 -4 -18 0", dark(colour, 0.5), 9) + line("M-26 -32H-42Q-44 -4 -18 0", colour, 5.5)
    return (mirrored(handle) + gilt("M-5 6H5Q4 24 17 30H-17Q-4 24 -5 6Z", colour) + gilt("M-29 -42H29C31 -8 20 12 0 12S-31 -8 -29 -42Z", colour)
            + box(-32, -46, 64, 7, 3, colour, 1.5) + box(-25, 30, 50, 15, 3, WALNUT) + rect(-12, 34, 24, 6, 1, colour)
            + path(star(0, -17, 13), dark(colour, 0.35)) + line("M-21 -33Q-21 -12 -14 -3", WHITE, 3, opacity=0.6))


def gold_star(colour=BRASS):
    facets = around(path(outline([(0, 0), polar(46, 0), polar(25, 36)]), dark(colour, 0.5), opacity=0.25), 5)
    return put(gilt(star(0, 0, 47, 5, 0.54), colour, 3) + facets, 0, 4)


def chest(colour=OAK, trim=BRASS, is_open=False):
    body = (box(-70, 4, 140, 64, 6, colour) + line("M-68 26H68M-68 46H68", dark(colour, 0.35), 1.5)
            + mirrored(rect(40, 4, 16, 64, 1, metal(trim), dark(trim, 0.5), 1.5) + circle(48, 28, 2.4, dark(trim)) + circle(48, 48, 2.4, dark(trim)))
            + box(-74, 60, 148, 11, 4, trim, 1.5) + box(-74, 0, 148, 11, 4, trim, 1.5))
    clasp = gilt(star(0, 14, 21), trim) + circle(0, 11, 5, INK) + path("M-2 12H2L4 23H-4Z", INK)
    if is_open:
        lid = gilt("M-68 2L-76 -54Q0 -78 76 -54L68 2Z", trim) + path("M-59 2L-66 -48Q0 -68 66 -48L59 2Z", dark(colour, 0.5))
        spots = [(-20, -22), (14, -26), (-46, -6), (44, -8), (-14, -4), (18, -2)]
        hoard = "".join(put(coin() if index % 2 else chip(), x, y, 0.42, index * 25) for index, (x, y) in enumerate(spots))
        top = lid + glow(0, -20, 88, 62, "#FFE89A", 0.95) + hoard + sparkle(-44, -44, 12) + sparkle(50, -36, 9)
    else:
        top = (solid("M-70 2C-72 -34 -60 -48 -40 -48H40C60 -48 72 -34 70 2Z", colour) + line("M-67 -18H67M-60 -35H60", dark(colour, 0.35), 1.5)
               + mirrored(gilt("M40 2Q42 -32 32 -49H47Q58 -32 56 2Z", trim, 1.5)))
    return shadow(0, 72, 94, 14) + top + body + clasp


def sprites():
    yield "items/chip", centred(100, 100, chip())
    yield "items/money", centred(100, 100, coin())
    yield "items/cup", centred(100, 100, cup())
    yield "items/cup_silver", centred(100, 100, cup(SILVER))
    yield "items/cup_bronze", centred(100, 100, cup(BRONZE))
    yield "items/star", centred(100, 100, gold_star())
    yield "items/star_empty", centred(100, 100, gold_star("#55665F"))
    yield "items/level", centred(100, 100, gilt(star(0, 0, 48)), solid(star(0, 0, 39), dark(TURQUOISE, 0.25), 1))
    for name, colour in {"turquoise": TURQUOISE, "blue": COBALT, "plum": PLUM, "green": LEAF, "black": INK}.items():
        yield f"items/chip_{name}", centred(100, 100, chip(colour))
    for size in range(len(PILES)):
        zoom = [1.5, 1.3, 1.15, 1.08, 1, 1][size]
        yield f"items/chips_{size + 1}", centred(200, 180, put(chip_pile(size), 0, (1 - zoom) * 50, zoom))
        yield f"items/money_{size + 1}", centred(200, 180, put(coin_pile(size), 0, (1 - zoom) * 60, zoom))
    for name, (colour, trim) in {"chest": (OAK, BRASS), "chest_silver": (COBALT, SILVER), "chest_gold": (RED, BRASS),
                                 "chest_royal": (PLUM, BRASS)}.items():
        yield f"items/{name}", centred(200, 180, chest(colour, trim))
        yield f"items/{name}_open", centred(200, 180, chest(colour, trim, True))
